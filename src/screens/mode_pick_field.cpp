/*
 * Shows a video mode's number in a form and lets the user replace it from the list of modes in the
 * settings. Unless that list is empty, an event handled by the field opens a second dialog, whose
 * rows are read directly from the stored mode table. The choice comes back as a pointer into that
 * table, and handle() copies its values into the caller's variables; without a choice they stay as
 * they are.
 */
#include "screens/mode_pick_field.h"

#include "forms/display.h"
#include "forms/list_field.h"
#include "screens/dialog.h"

#include <algorithm>
#include <array>

namespace screens {
namespace {

using records::adaptor_kind;

constexpr int list_width = 26;

/// The border, the headings and the footnote.
constexpr int rows_around_list = 7;

constexpr forms::label headings[] = {{2, 1, "Mode  Hres  Vres  Colors"}};

const records::video_options& video() { return Data.global_options.video; }

runtime::fixed_text<list_width + 1> adaptor_title() {
    static constexpr std::array kinds{"No Graphics Card Present", "CGA ", "EGA ", "VGA", "Hercules Color Card",
                                      "Hercules Plus Card",       "MDA"};
    static constexpr std::array chips{"", "Paradise", "TSENG", "Video 7"};
    const unsigned kind = unsigned(video().adaptor.kind());
    const unsigned chip = unsigned(video().adaptor.chip());
    // Both arrays are indexed by the stored numbers, so their order must match the enumerations. A
    // kind out of range falls back to entry 0; chip 0 or a chip out of range adds nothing. On a
    // VGA, chip 1 with 512 kilobytes appends " (Paradise) 512k".
    runtime::fixed_text<list_width + 1> title(kinds[kind < kinds.size() ? kind : 0]);
    if (video().adaptor.kind() == adaptor_kind::vga && chip > 0 && chip < chips.size())
        title.append_format(" (%s) %dk", chips[chip], video().vga_kilobytes());
    return title;
}

class mode_list : public forms::list_field {
public:
    // With 25 display rows the room is 25 - 7 = 18: 30 modes give 18 rows and a scroll bar, while
    // 18 modes give 18 rows and none.
    mode_list(forms::form& owner, int room)
        : list_field(owner, {3, 0, list_width, std::min<int>(video().mode_count, room)},
                     video().mode_count > room ? forms::list_frame::scroll_bar : forms::list_frame::none) {}

    int count() const override { return video().mode_count; }

    forms::field_text row_text(int index) const override {
        const records::video_mode_info& mode = video().mode_info[index];
        return runtime::formatted<sizeof(forms::field_text)>("%c %2x   %4d x%4d x%4d ",
                                                             mode.is_two_color_variant() ? '*' : ' ', mode.video_mode,
                                                             mode.x_pixels, mode.y_pixels, mode.color_count());
    }
};

const records::video_mode_info* pick_mode(std::uint8_t present) {
    const auto title = adaptor_title();
    dialog form("Supported Video Modes", chapter::none, headings, panel::second);
    forms::caption adaptor(form, {0, 0, list_width}, title.c_str(), forms::trait::centered);
    mode_list modes(form, forms::display_rows() - rows_around_list);
    forms::caption footnote(form, {modes.place.bottom() + 1, 0}, "* Lumivant specific mode");
    const records::video_mode_info* const first = video().mode_info.data();
    const records::video_mode_info* const start = video().find_mode_info(present);
    // A present mode that the table lacks starts the list at its first row.
    const std::optional<int> row = forms::choose_row(form, modes, start != nullptr ? int(start - first) : 0);
    return row ? first + *row : nullptr;
}

} // namespace

// The references in `target` are kept, so the variables must outlive the field.
mode_pick_field::mode_pick_field(forms::field_group& group, forms::area corner, const target& variables,
                                 const char* prompt)
    : field(group, corner.sized(2), prompt, forms::trait::steps_sideways), variables(variables) {}

forms::field_text mode_pick_field::text() const {
    return runtime::formatted<sizeof(forms::field_text)>("%02x", variables.video_mode);
}

void mode_pick_field::handle(forms::form& /*owner*/, const forms::event& /*input*/) {
    if (video().mode_count == 0)
        return info_message("Your graphics card does not support %d colors", variables.colors);
    if (const records::video_mode_info* mode = pick_mode(variables.video_mode)) {
        // All four are taken over together, so that the size and colours belong to the mode
        // number.
        variables.video_mode = mode->video_mode;
        variables.hres = mode->x_pixels;
        variables.vres = mode->y_pixels;
        variables.colors = mode->color_count();
    }
}

} // namespace screens
