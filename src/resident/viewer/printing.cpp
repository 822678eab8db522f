/*
 * Prints a picture file, or the graphics screen as it stands. print_picture and
 * print_graphics_screen check that the printing code is still there and then enter the two extern
 * "C" functions, which build a job from the printer settings and hand it to the graphics code.
 * Printing a file reports through boxes, printing the screen through sounds alone, so it puts no
 * box over what it sends.
 */
#include "resident/viewer/printing.h"

#include "graphics/display.h"
#include "graphics/printing.h"
#include "records/settings.h"
#include "resident/actions.h"
#include "resident/text/sounds.h"
#include "resident/viewer/notices.h"

#include <iterator>

// The printing code leaves memory with the installer when the settings switch printing off, so it is entered only
// through the two functions below, and only while it stays.

namespace resident {

using graphics::print_result;
using records::print_scale;

namespace {

bool printing_stays() { return !Data.resident_status.has(records::resident_feature::printing_off); }

} // namespace

namespace viewer {

print_scale scale_for(const records::printer_options& printer, const extent& picture) {
    struct candidate {
        print_scale scale;
        // The size on paper in halves of the picture's own, so that whole numbers can express one
        // half too.
        std::uint8_t halves;
    };
    static constexpr candidate candidates[] = {
        {print_scale::doubled, 4}, {print_scale::full, 2}, {print_scale::half, 1}};

    // A fixed scale is taken as it is, even if the picture then exceeds the page.
    if (printer.scale_mode == records::scale_mode::fixed)
        return printer.print_scale;
    // The largest comes first, so the first that fits wins. With 960 by 720 to print on, a picture
    // of 640 by 400 fails doubled, at 1280 across, and fits at full scale.
    for (const auto& [scale, halves] : candidates)
        if (picture[across] * halves / 2 <= printer.print_width && picture[down] * halves / 2 <= printer.print_height)
            return scale;
    // Not tested against the page: a picture too large even for this gets it all the same.
    return print_scale::quarter;
}

// Inlining would make this body a part of print_picture, which has to remain when the printing
// code goes.
extern "C" [[gnu::used, gnu::noinline]] void print_picture_file(const char* name, const extent& size) {
    // By `print_result`.
    static constexpr const char* failures[] = {nullptr,
                                               "Cannot print this file",
                                               "Only two-color pictures print",
                                               "Printer port not present",
                                               "Printer not ready",
                                               "Cannot print this file"};
    // This guards the length of the table only; the order of the texts has to be kept in step with
    // the enumeration by hand.
    static_assert(std::size(failures) == unsigned(print_result::cancelled) + 1);

    const records::printer_options& printer = Data.printer_options;
    const graphics::print_job job{.port = printer.printer_port,
                                  .printer = printer.printer_type,
                                  .quality = printer.print_quality,
                                  .scale = scale_for(printer, size),
                                  .margin = {printer.left_margin, printer.top_margin},
                                  .eject = printer.printer_mode != 0};
    show_notice("Printing file - Please wait", notice_place::centred);
    if (const char* failure = failures[unsigned(graphics::send_pcx_to_printer(name, job))])
        show_failure(failure, nullptr, notice_place::centred); // in the notice's place, which it covers
}

void print_picture(const char* name, const extent& size) {
    if (!printing_stays())
        return show_failure("Image print is switched off");
    print_picture_file(name, size);
}

} // namespace viewer

/// The screen in the display type chosen.
extern "C" [[gnu::used, gnu::noinline]] void print_screen_contents() {
    play_sound(sound::opening);
    // Only the port and the printer type come from the settings here.
    const print_result result = graphics::send_screen_to_printer({.port = Data.printer_options.printer_port,
                                                                  .printer = Data.printer_options.printer_type,
                                                                  .quality = records::print_quality::quality,
                                                                  .scale = print_scale::full,
                                                                  .margin = {},
                                                                  .eject = true});
    play_sound(sound::closing);
    // Any result but done, a cancelled job included, adds the error sound after the closing one.
    if (result != print_result::done)
        play_sound(sound::error);
}

void print_graphics_screen(const records::video_mode_info& mode) {
    // The order matters: the display type is chosen only once printing is known to stay and the
    // mode to have one bit per pixel. print_screen_contents is not told the mode and relies on
    // that choice.
    if (!printing_stays() || mode.pixel_bits > 1 || !graphics::choose_display_type(mode.pcx_mode))
        return play_sound(sound::error);
    print_screen_contents();
}

} // namespace resident
