// Calls the graphics kit as its command line says: each word of `commands` below, followed by its arguments.
// The exit code is 0, or the place of the first command that failed.

#include "graphics/display.h"
#include "graphics/display_types.h"
#include "graphics/drawing.h"
#include "graphics/kept_screen.h"
#include "graphics/palette.h"
#include "graphics/pcx.h"
#include "graphics/picture.h"
#include "graphics/printing.h"
#include "graphics/text.h"
#include "graphics/vga_registers.h"
#include "graphics/video_memory.h"
#include "graphics/workspace.h"
#include "pc/keyboard.h"
#include "pc/ports.h"
#include "pc/process.h"

#include <algorithm>

namespace {

using namespace graphics;

// The pointer `rest` leads into this object's own `line`, so a script has to stay where it was
// made. The line starts filled with zeros, and the zero after the copied text ends the last word.
struct script {
    std::array<char, 128> line = {};
    char* rest = line.data();
    picture original;
    picture zoomed;
    kept_screen kept;

    // Cuts the line up in place: it skips spaces, then puts a zero over the character that ends
    // the word. From "draw A.PCX 0 0" successive calls return "draw", "A.PCX", "0" and "0".
    const char* word() {
        while (*rest == ' ')
            ++rest;
        const char* start = rest;
        while (*rest > ' ')
            ++rest;
        // At the end of the line `rest` stays on the final zero, so further calls keep returning
        // an empty word.
        if (*rest)
            *rest++ = '\0';
        return start;
    }

    // Digits are not checked. "480" goes through 4 and 48 to 480, a missing argument gives 0, and
    // the result is cut to 16 bits.
    std::uint16_t number() {
        unsigned value = 0;
        for (const char digit : std::string_view(word()))
            value = value * 10 + digit - '0';
        return value;
    }

    // Initializers in braces are evaluated from left to right, so the numbers are taken in the
    // order of the command line. As arguments in parentheses they would have no such order.
    point place() { return {number(), number()}; }
    extent size() { return {number(), number()}; }
    rectangle area() { return {number(), number(), number(), number()}; }
};

bool enter_mode(script& s) {
    if (!choose_display_type(s.number()))
        return false;
    enter_graphics_mode();
    return true;
}

bool draw(script& s) {
    // The name gets a statement of its own because the arguments of a call may be evaluated in any
    // order, and the place could then be read first.
    const char* name = s.word();
    return pcx_decode_to_screen(name, s.place());
}

bool grab(script& s) {
    const char* name = s.word();
    return pcx_encode_from_screen(name, s.area());
}

// The left side of && runs first, so the size comes before the name, as in "load 640 480 A.PCX".
bool load(script& s) { return s.original.create(s.size(), picture_colors::as_screen) && s.original.load_pcx(s.word()); }

bool zoom(script& s) {
    return s.zoomed.create(s.size(), picture_colors::as_screen) && s.zoomed.rescale_from(s.original);
}

bool show(script& s) {
    const point origin = s.place();
    // Once `zoomed` holds a picture it is preferred to the original.
    return (s.zoomed ? s.zoomed : s.original).show(origin, s.area());
}

// Takes the place, three numbers for the style, and then the text, which is a single word because
// a space ends it. Characters are 8 pixels apart: from x = 16 they stand at 16, 24, 32.
bool write_text(script& s) {
    point corner = s.place();
    text_style style{std::uint8_t(s.number()), std::uint8_t(s.number()), write_mode(s.number())};
    const screen_access access;
    for (const char character : std::string_view(s.word())) {
        text_draw_character(character, corner, style);
        corner.x += 8;
    }
    return true;
}

// Both edges belong to the area, so 0 to 7 covers eight pixels.
bool invert(script& s) {
    const rectangle area = s.area();
    const screen_access access;
    for (std::uint16_t y = area.top; y <= area.bottom; ++y)
        for (std::uint16_t x = area.left; x <= area.right; ++x)
            xor_pixel({x, y}, 0xFF);
    return true;
}

print_job job_for(script& s) {
    return {0, records::printer_kind(s.number()), records::print_quality(s.number()), records::print_scale(s.number())};
}

bool print_file(script& s) {
    const char* name = s.word();
    return send_pcx_to_printer(name, job_for(s)) == print_result::done;
}

/// Leaves the graphics controller as a program might in the middle of its own drawing.
bool upset_controller(script&) {
    // Without a graphics controller there is nothing to upset, and the command counts as done, so
    // the commands after it still run.
    if (!display.uses_graphics_controller())
        return true;
    const std::uint8_t mode = display.type.layout == memory_layout::linear ? 0x49 : 0x09;
    const std::array<std::uint8_t, 6> values{0x05, 0x0F, 0x03, 0x1B, 0x02, mode};
    // The position in `values` is the register's index, so the six entries go to registers 0 to 5
    // and their order matters.
    for (std::uint8_t index = 0; index < values.size(); ++index)
        pc::indexed_register{controller_port, index}.write(values[index]);
    // 0x3C leaves only the middle four bits of each byte writable, and 0x06 only planes 1 and 2.
    // Drawing code that takes full masks for granted will leave gaps after this.
    pc::indexed_register{controller_port, bit_mask_register}.write(0x3C);
    pc::indexed_register{sequencer_port, map_mask_register}.write(0x06);
    return true;
}

/// The least that showing a file can cost: reading it in the kit's blocks, and filling the screen with block moves.
bool read_and_fill(script& s) {
    static std::array<std::uint8_t, 4096> block;
    const pc::file file(s.word());
    while (file.read_some(block.data(), file_buffers::block_size) != 0) {
    }
    const screen_access access;
    const surface& screen = display.screen;
    // Each plane costs another pass over the same addresses, as only the amount of writing counts
    // here. The size is rounded up to whole blocks: 80 bytes by 480 rows is 38,400 bytes, which
    // takes ten copies of 4096.
    for (unsigned plane = 0; plane < screen.planes; ++plane)
        for (unsigned byte = 0; byte < screen.stride * screen.size.height; byte += block.size())
            pc::far_copy(screen_address(0, byte), pc::address_of(&block), block.size());
    return true;
}

struct command {
    std::string_view name;
    bool (*run)(script&);
};

// Declared ahead because `fails` needs it and is itself an entry in the table that it searches.
bool run_command(script& s, std::string_view name);

/// Succeeds where the command after it fails, as it should on a damaged file.
bool fails(script& s) { return !run_command(s, s.word()); }

// Where an entry ends in `, true`, the call's own result is not looked at and the command counts
// as a success.
constexpr auto commands = std::to_array<command>({
    {"mode", enter_mode},
    {"leave", [](script&) { return leave_graphics_mode(), true; }},
    {"key", [](script&) { return pc::read_key(), true; }},
    {"clear", [](script&) { return clear_screen(), true; }},
    {"colors", [](script& s) { return load_pcx_palette(s.word()), true; }},
    {"standard", [](script&) { return load_standard_palette(), true; }},
    {"grey", [](script&) { return sum_palette_to_grey(), true; }},
    {"draw", draw},
    {"grab", grab},
    {"load", load},
    {"zoom", zoom},
    {"show", show},
    {"keep", [](script& s) { return s.kept.keep_in_ems(); }},
    {"file", [](script& s) { return s.kept.keep_in_file(s.word()); }},
    {"restore", [](script& s) { return s.kept.restore(); }},
    {"text", write_text},
    {"xor", invert},
    {"print", print_file},
    {"prtsc", [](script& s) { return send_screen_to_printer(job_for(s)) == print_result::done; }},
    {"hercules", [](script&) { return hercules_shows_graphics(); }},
    {"upset", upset_controller},
    {"floor", read_and_fill},
    {"fails", fails},
});

// An unknown name gives false, just as a command that failed does.
bool run_command(script& s, std::string_view name) {
    const auto* found = std::ranges::find(commands, name, &command::name);
    return found != commands.end() && found->run(s);
}

// The place counts commands, not words: in "clear draw A.PCX 0 0 key" a failing draw gives 2.
// `fails` and the command it runs count as one.
int run(script& s) {
    for (int place = 1;; ++place) {
        const std::string_view name = s.word();
        if (name.empty())
            return 0;
        if (!run_command(s, name))
            return place;
    }
}

} // namespace

extern "C" [[gnu::used]] int program_main() {
    set_ems_limit(9999);
    script s;
    std::ranges::copy(std::string_view(pc::own_command_tail().value_or(pc::command_tail{})), s.line.begin());
    const int result = run(s);
    // This is reached after a failed command too. DOS does not take back expanded memory when a
    // program ends, so a screen kept there has to be given up here.
    s.kept.release();
    return result;
}
