/*
 * Reads what the guest displays, as text cells from video memory and as pixels from the emulator's
 * window, and waits for an expected state of it. The mode, page and cursor come from the BIOS data
 * area, which tells how to interpret the video memory. The waits poll these readers until they
 * match and then let the machine settle before the test goes on.
 */
#include "rig/bios_data.h"
#include "rig/machine.h"

namespace rig {
namespace {

constexpr int last_colour_text_mode = 3;
constexpr int monochrome_text_mode = 7;
constexpr std::uint8_t video_service = 0x10;

/// DOSBox resizes its window 50 ms after a change of mode, and then has to draw a whole frame.
constexpr unsigned ticks_to_draw = 4;

/// Undoes the doubling with which some adaptors show the 200-line modes.
image at_own_size(const image& window, int mode) {
    switch (mode) {
    case 0x04:
    case 0x05:
    case 0x0d:
    case 0x13: return window.resized(320, 200);
    case 0x06:
    case 0x0e: return window.resized(640, 200);
    default: return window;
    }
}

} // namespace

int machine::video_mode() { return guest().peek<std::uint8_t>(bios_data::video_mode); }

text_screen machine::screen() { return screen_at(guest().peek<std::uint16_t>(bios_data::page_start)); }

text_screen machine::screen(int page) {
    return screen_at(static_cast<address>(page * guest().peek<std::uint16_t>(bios_data::page_size)));
}

text_screen machine::screen_at(address offset) {
    const int mode = video_mode();
    const int columns = guest().peek<std::uint16_t>(bios_data::columns);
    // A graphics mode has no character cells to read, so its screen is empty but still tells its
    // columns.
    if (mode > last_colour_text_mode && mode != monochrome_text_mode)
        return {columns, {}};
    // The BIOS keeps the number of the last row only from EGA on; before that a text screen has 25
    // rows. An 80 by 25 screen takes 4000 bytes, two for each cell.
    const bool knows_rows = session().parts.adaptor >= adaptor::ega;
    const int rows = knows_rows ? guest().peek<std::uint8_t>(bios_data::last_row) + 1 : 25;
    const auto size = static_cast<std::size_t>(columns * rows * 2);
    return {columns, session().dosbox.read(emulator::bank::video, offset, size)};
}

cell machine::cursor() {
    const auto page = guest().peek<std::uint8_t>(bios_data::active_page);
    // Each page has two bytes, the column and then the row, so those of page 2 start at offset 4.
    const bytes place = guest().read(bios_data::cursor_places + page * 2U, 2);
    return {place[0], place[1]};
}

std::uint16_t machine::cursor_shape() { return guest().peek<std::uint16_t>(bios_data::cursor_shape); }

bool machine::cursor_visible() {
    constexpr std::uint8_t cursor_start_register = 0x0a;
    constexpr std::uint8_t cursor_off = 0x20;
    const auto index_port = guest().peek<std::uint16_t>(bios_data::crt_port);
    // The index port selects the register, whose value is then read from the port after it. A
    // cursor parked below the last row counts as hidden too, even with the off bit clear.
    guest().write_port(index_port, cursor_start_register);
    const std::uint8_t start = guest().read_port(static_cast<std::uint16_t>(index_port + 1));
    return (start & cursor_off) == 0 && cursor().row < screen().rows();
}

image machine::pixels() {
    wait_ticks(ticks_to_draw);
    return at_own_size(console().grab_window(), video_mode());
}

std::filesystem::path machine::screenshot(std::string_view name) {
    const std::filesystem::path file = SCREENSHOT_DIR "/" + std::string(name) + ".png";
    try {
        // The ticks are unsigned, so the difference stays right when the counter wraps round.
        wait_until(
            [&, first = guest().variables().ticks] { return guest().variables().ticks - first >= ticks_to_draw; },
            "a frame", std::chrono::seconds{5});
    } catch (const failure&) {
        // The screen of a guest that has hung is the one most worth seeing.
    }
    console().grab_window().save_png(file);
    return file;
}

// The mode is a single byte, so AH is 0, which selects the BIOS function that sets the mode.
void machine::set_video_mode(std::uint8_t mode) { guest().interrupt(video_service, {.ax = mode}); }

// Loads the 8 by 8 font from ROM, which gives 43 text rows on an EGA and 50 on a VGA.
void machine::use_small_font() { guest().interrupt(video_service, {.ax = 0x1112}); }

cell machine::wait_for(std::string_view text) {
    std::optional<cell> place;
    wait_until([&] { return (place = screen().find(text)).has_value(); }, '"' + std::string(text) + '"');
    settle();
    // The text may have moved while the machine settled, so it is looked up again; if it has gone,
    // the place seen first is returned.
    return screen().find(text).value_or(*place);
}

void machine::wait_for_absence(std::string_view text) {
    wait_until([&] { return !shows(text); }, '"' + std::string(text) + "\" to go");
    settle();
}

void machine::wait_for_mode(int mode) {
    wait_until([&] { return video_mode() == mode; }, "video mode " + std::to_string(mode));
    settle();
}

void machine::wait_for_screen(const text_screen& expected) {
    wait_until([&] { return screen() == expected; }, "this screen, with its attributes:\n" + expected.text());
    settle();
}

void machine::wait_for_picture(const image& expected, int left, int top) {
    std::string mismatch;
    // Each poll waits for a fresh frame and leaves its reason in `mismatch`, so that the failure
    // below can tell how the last picture differed. The size is checked first, as the crop must
    // lie within the window.
    const auto matches = [&] {
        const image shown = pixels();
        mismatch = "the screen is too small";
        if (left + expected.width() <= shown.width() && top + expected.height() <= shown.height())
            mismatch = difference(shown.cropped(left, top, expected.width(), expected.height()), expected);
        return mismatch.empty();
    };
    try {
        wait_until(matches, "a picture");
    } catch (const failure& timeout) {
        throw failure(timeout.what() + (": " + mismatch));
    }
    settle();
}

} // namespace rig
