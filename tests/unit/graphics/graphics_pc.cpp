/*
 * Implements the fake PC on which the graphics tests run, and the bitmaps and PCX files that they
 * compare. Port accesses end in register_at, and after a write to anything but an index port the
 * plane or bank that the registers now select is copied into the memory at A0000. The other parts
 * wait in video_memory, so a part's current bytes are in one place or the other depending on
 * shown_part. Tests bypass the ports with screen() and fill_screen(), which put the selected part
 * back when they are done. Video and EMS interrupts are served from the same object's public
 * fields, which tests set to steer the answers.
 */
#include "graphics_pc.h"

#include "graphics/display.h"
#include "graphics/picture.h"
#include "pc/bios_data.h"
#include "pc/video.h"
#include "records/pcx_header.h"

#include <cstring>
#include <random>

namespace graphics {
namespace {

// The unit in which video memory is swapped: one plane or one bank of 64 KB.
constexpr unsigned part_size = 0x10000;
constexpr std::uint16_t page_frame = 0xD000;
constexpr std::uint16_t ati_port = 0x1CE;

// Set by the constructor and not reset by the destructor, so current() may be used only while a
// fixture lives.
graphics_pc* running = nullptr;

// The port one above each of these is its data port, which register_at relies on.
bool is_index_port(std::uint16_t port) { return port == 0x3C4 || port == 0x3CE || port == 0x3B4 || port == ati_port; }

// A run is a byte of 0xC0 plus its length, then the value; six bits hold the length, hence the
// limit of 63. A single byte from 0xC0 up needs a run of one, or a reader would take it for a
// length. The bytes 05 05 05 C3 become C3 05 C1 C3.
std::string run_length_coded(const std::string& plain) {
    std::string coded;
    for (std::size_t at = 0, count = 0; at < plain.size(); at += count) {
        for (count = 1; count < 63 && at + count < plain.size() && plain[at + count] == plain[at];)
            ++count;
        if (count > 1 || std::uint8_t(plain[at]) >= 0xC0)
            coded += char(0xC0 + count);
        coded += plain[at];
    }
    return coded;
}

} // namespace

bitmap test_bitmap(int width, int height, int depth) {
    // Seeded with the width, so equal arguments give equal pictures and a failure can be repeated.
    // In blocks of 90 columns by 3 rows, noise alternates with a value that falls by one every six
    // rows: at depth 4, row 3 begins with 255 % 16 = 15 and row 9 with 254 % 16 = 14.
    std::minstd_rand random(width);
    bitmap pixels(height, std::vector<std::uint8_t>(width));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[y][x] = ((x / 90 + y / 3) % 2 ? 255 - y / 6 : random()) % (1 << depth);
    return pixels;
}

// Both edges of the area are inclusive, so columns 1 to 3 give three pixels. The area must lie
// within the bitmap, as nothing is clipped here.
bitmap cropped(const bitmap& pixels, const rectangle& area) {
    bitmap part;
    for (int y = area.top; y <= area.bottom; ++y)
        part.emplace_back(&pixels[y][area.left], &pixels[y][area.right] + 1);
    return part;
}

// Clips at the right and bottom edges as a screen does; a corner beyond them leaves the background
// as it was.
bitmap overlaid(bitmap under, const bitmap& over, point corner) {
    for (std::size_t y = 0; y < over.size() && corner.y + y < under.size(); ++y)
        for (std::size_t x = 0; x < over[y].size() && corner.x + x < under[0].size(); ++x)
            under[corner.y + y][corner.x + x] = over[y][x];
    return under;
}

std::string pcx_file(const bitmap& pixels, const pcx_format& format) {
    const int width = pixels[0].size();
    records::pcx_header header = {0x0A, 5, 1, std::uint8_t(format.bits)};
    header.x_min = header.y_min = format.origin;
    header.x_max = format.origin + width - 1;
    header.y_max = format.origin + pixels.size() - 1;
    header.planes = format.planes;
    header.bytes_per_line = bytes_for(width, format.bits) + format.padding;

    std::string lines;
    for (const auto& row : pixels) {
        for (int plane = 0; plane < format.planes; ++plane) {
            std::string line(header.bytes_per_line, '\0');
            // Pixels are packed from the high bits down, and each plane takes the pixel's bits
            // from its own number up. At one bit to a pixel, x = 9 goes to byte 1, shifted left by
            // 8 - 1 - 1 = 6.
            for (int x = 0, bit = 0; x < width; ++x, bit += format.bits)
                line[bit / 8] |= (row[x] >> plane) % (1 << format.bits) << (8 - format.bits - bit % 8);
            lines += line;
        }
    }
    return std::string(reinterpret_cast<const char*>(&header), sizeof header) + run_length_coded(lines);
}

graphics_pc::graphics_pc() {
    running = this;
    pc::poke16(pc::far_at(0xC000, 0x10), ati_port);
    services[pc::service::video] = [this](pc::registers& call) { serve_video(call); };
    services[pc::service::ems] = [this](pc::registers& call) { serve_ems(call); };
    on_port_read = [this](std::uint16_t port) { return register_at(port); };
    on_port_write = [this](fake::port_write write) {
        register_at(write.port) = write.value;
        // Before the first use_display there is no video memory to swap. A write to an index port
        // only names a register, so it cannot change the selected part.
        if (!video_memory.empty() && !is_index_port(write.port))
            show_part(selected_part());
    };
    // Above the 9600 KB of the 600 free pages, so that only tests that set a limit of their own
    // meet one.
    set_ems_limit(9999);
}

graphics_pc::~graphics_pc() {
    // A test's own pictures are destroyed before the fixture, so whatever is still allocated or
    // open here has leaked.
    EXPECT_TRUE(ems_blocks.empty());
    EXPECT_TRUE(handles.empty());
}

graphics_pc& graphics_pc::current() { return *running; }

void graphics_pc::use_display(unsigned type) {
    // A failed ASSERT leaves only this function, not the test that called it.
    ASSERT_TRUE(choose_display_type(type));
    video_memory.assign(8 * part_size, 0);
    pc::far_fill8(pc::far_at(0xA000), 0, part_size);
    pc::far_fill8(pc::far_at(0xB000), 0, part_size);
    registers.clear();
    shown_part = 0;
    // Comes after the reset because its port writes already go through the fake and may swap
    // parts. The log is emptied last, so that a test sees only its own port accesses.
    enter_graphics_mode();
    port_log.clear();
}

// Serves reads and writes alike through one reference, creating a register as zero at first use.
// After 4 is written to 0x3CE, port 0x3CF stands for the entry {0x3CE, 4}. The miscellaneous
// register is written at 0x3C2 but read at 0x3CC, and both lead to one entry.
std::uint8_t& graphics_pc::register_at(std::uint16_t port) {
    constexpr std::uint16_t miscellaneous_as_read = 0x3CC;
    if (is_index_port(port))
        return indexes[port];
    if (is_index_port(port - 1))
        return registers[{port - 1, indexes[port - 1]}];
    return registers[{port == miscellaneous_as_read ? 0x3C2 : port, 0}];
}

/// The plane or the bank.
unsigned graphics_pc::selected_part() {
    if (display.type.layout != memory_layout::linear)
        return registers[{0x3CE, 4}] % 4;
    switch (display.type.chip) {
    case records::vga_chip::paradise: return registers[{0x3CE, 9}] / 16;
    case records::vga_chip::tseng: return registers[{0x3CD, 0}] % 8;
    case records::vga_chip::ati: return registers[{ati_port, 0xB2}] / 2 % 8;
    case records::vga_chip::video7:
        // The bank's three bits are spread over three registers: 0, 0xE3 and 0xC5 give 0 + 2 + 4 =
        // bank 6.
        return registers[{0x3C4, 0xF9}] % 2 + (registers[{0x3C2, 0}] >> 4 & 2) + (registers[{0x3C4, 0xF6}] & 4);
    default: return 0;
    }
}

void graphics_pc::show_part(unsigned part) {
    if (part == shown_part)
        return;
    // The memory at A0000 holds the newest bytes of the shown part, so they must be saved before
    // another part overwrites them.
    std::memcpy(&video_memory[shown_part * part_size], &memory[0xA0000], part_size);
    std::memcpy(&memory[0xA0000], &video_memory[part * part_size], part_size);
    shown_part = part;
}

// Copies the whole screen in one direction. Reading ORs one plane after another into the pixels,
// so they must start as zeros.
void graphics_pc::exchange_pixels(bitmap& pixels, bool to_screen) {
    const auto [width, height] = display.type.size;
    const int planes = display.screen.planes;
    const int bits = display.screen.bits;
    const int groups = display.type.layout == memory_layout::cga        ? 2
                       : display.type.layout == memory_layout::hercules ? 4
                                                                        : 1;
    for (int plane = 0; plane < planes; ++plane) {
        for (int y = 0; y < height; ++y) {
            std::uint8_t* row = pixels[y].data();
            for (int x = 0; x < width; ++x) {
                // Interlaced layouts keep every second or fourth row in its own block of 0x2000
                // bytes. With two blocks, width 320 and two bits to a pixel, x = 5 in row 3 is at
                // 0x2000 + 325 * 2 / 8 = 0x2000 + 81, shifted by 4.
                const unsigned distance = y % groups * 0x2000 + (y / groups * width + x) * bits / 8;
                // Planes and banks share one numbering, which holds as long as a screen with
                // several planes needs at most 64 KB in each.
                show_part(plane + distance / part_size);
                std::uint8_t& byte = memory[display.segment * 16 + distance % part_size];
                const int shift = 8 - bits - x * bits % 8;
                const int mask = (1 << bits) - 1;
                if (to_screen)
                    byte = (byte & ~(mask << shift)) | (row[x] >> plane & mask) << shift;
                else
                    row[x] |= (byte >> shift & mask) << plane;
            }
        }
    }
    // Gives the kit back the part that its registers select.
    show_part(selected_part());
}

bitmap graphics_pc::screen() {
    bitmap pixels(display.type.size.height, std::vector<std::uint8_t>(display.type.size.width));
    exchange_pixels(pixels, false);
    return pixels;
}

// The bitmap must cover the whole screen, since every screen pixel is read from it without a
// check.
void graphics_pc::fill_screen(const bitmap& pixels) {
    bitmap copy = pixels;
    exchange_pixels(copy, true);
}

void graphics_pc::serve_video(pc::registers& call) {
    const auto table = [&](std::size_t bytes) { return at(pc::far_at(call.es, call.dx), bytes); };
    const std::uint8_t cga_colors = pc::peek8(pc::bios_data::cga_colors);
    if (call.ax < 0x100 || call.ax == 0x6F05) {
        pc::poke8(pc::bios_data::video_mode, call.ax < 0x100 ? call.ax : call.bx);
        if (call.ax <= pc::mono_text_mode)
            pc::poke8(pc::bios_data::cga_colors, 0x30);
    }
    switch (call.ax) {
    case 0x0B00:
        // With a high byte of zero, bx replaces the low five bits; otherwise its lowest bit goes
        // to bit 5. From 0x30, bx = 0x0004 gives 0x24 and bx = 0x0100 gives 0x10.
        pc::poke8(pc::bios_data::cga_colors,
                  call.bx < 0x100 ? (cga_colors & 0xE0) | call.bx : (cga_colors & 0xDF) | call.bx % 2 << 5);
        break;
    case 0x1002: std::memcpy(&palette_registers, table(17), 17); break;
    case 0x1009: std::memcpy(table(17), &palette_registers, 17); break;
    // Both DAC calls copy from entry 0 on, so cx may be at most 256.
    case 0x1012: std::memcpy(&dac, table(3 * call.cx), 3 * call.cx); break;
    case 0x1017: std::memcpy(table(3 * call.cx), &dac, 3 * call.cx); break;
    case 0x1200: call.bx = bios == pc::video_bios::cga ? call.bx : 3; break;
    case 0x1A00:
        // The other adaptors leave ax as it was, and its low byte of 0 instead of 0x1A tells the
        // caller that the call is unknown.
        if (bios == pc::video_bios::vga)
            call = {.ax = 0x1A, .bx = 8};
        break;
    case 0x6F04: call.ax = pc::video_mode(); break;
    }
}

void graphics_pc::serve_ems(pc::registers& call) {
    bool done = true;
    switch (pc::high_byte(call.ax)) {
    case 0x41: call.bx = page_frame; break;
    case 0x43:
        // Each request is compared with free_ems_pages on its own; allocation does not reduce it.
        // The filling of 0x5A exposes code that expects zeros. Handles count up from 1 and are not
        // reused, so a window left on a freed block cannot match a new one.
        if ((done = call.bx <= free_ems_pages))
            ems_blocks[call.dx = ++last_handle].resize(call.bx * pc::ems_page_size, 0x5A);
        break;
    case 0x44:
        if ((done = ems_maps))
            map_page(pc::low_byte(call.ax), {call.dx, call.bx});
        break;
    // Freeing an unknown handle, or one handle twice, fails the test.
    case 0x45: EXPECT_EQ(ems_blocks.erase(call.dx), 1U); break;
    }
    call.ax = done ? 0 : 0x8000;
}

/// A page is in one window at most: mapping it again takes it out of the other.
void graphics_pc::map_page(unsigned number, window wanted) {
    const auto frame = [&](unsigned n) { return &memory[page_frame * 16 + n * pc::ems_page_size]; };
    const auto page = [&](window w) { return &ems_blocks.at(w.handle).at(w.page * pc::ems_page_size); };
    // The frame holds copies, so a window's bytes go back to their block before it is given up;
    // otherwise a page mapped again would return with old contents. Empty windows and those of
    // freed blocks have nothing to save. The wanted page is loaded only after this loop, because
    // its newest bytes may have been in another window.
    for (unsigned n = 0; n < windows.size(); ++n) {
        if (n != number && (windows[n].handle != wanted.handle || windows[n].page != wanted.page))
            continue;
        if (ems_blocks.contains(windows[n].handle))
            std::memcpy(page(windows[n]), frame(n), pc::ems_page_size);
        windows[n] = {};
    }
    windows.at(number) = wanted;
    std::memcpy(frame(number), page(wanted), pc::ems_page_size);
}

} // namespace graphics
