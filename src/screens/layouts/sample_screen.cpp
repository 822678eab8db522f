/*
 * Puts a grabbed text screen straight into the active text page, either for a viewer that waits
 * for Escape or as the backdrop on which the resident part tries out a layout.
 */
#include "screens/layouts/sample_screen.h"

#include "core/resident_link.h"
#include "core/view_requests.h"
#include "forms/display.h"
#include "forms/event.h"
#include "pc/file.h"
#include "records/text_screen.h"
#include "screens/messages.h"

namespace screens {
namespace {

bool read_onto_display(const char* name) {
    const pc::file grabbed(name);
    if (!grabbed)
        return false;
    records::text_screen_header header;
    // A file that opens but has no readable header fails too, before any cell reaches the display.
    if (!records::read_text_screen_header(grabbed, header))
        return false;
    records::read_text_screen_cells(grabbed, header, pc::active_text_page(), forms::display_columns(),
                                    forms::display_rows());
    return true;
}

void wait_for_escape() {
    forms::hide_cursor();
    while (forms::read_event().code != forms::key::escape)
        forms::beep();
}

} // namespace

bool show_sample_screen(const char* name, sample_wait wait) {
    if (!read_onto_display(name))
        return false;
    if (wait == sample_wait::until_escape)
        wait_for_escape();
    return true;
}

void test_layout(records::layout_record& layout) {
    if (!core::tsr_present())
        return error_message("VIEW requires the Lumivant TSR to be installed.\n");
    // Declared before the sample is drawn and alive until the function returns, so the hand-over
    // covers the resident part's work as well.
    const forms::display_hand_over lent;
    show_sample_screen(core::layout_test_file(layout, "lvt").c_str(), sample_wait::none);
    core::tsr_test_layout(layout);
}

} // namespace screens
