/*
 * Imitates enough of a PC for the programs' own code to run on it: calls to DOS and the BIOS end
 * in handlers that read and change a set of registers. The constructor puts the handlers in place
 * first, because the core code it then runs relies on them, and makes the files last, because the
 * configuration file is a copy of the settings. The keyboard, idle and video services share the
 * state that decides when a key is handed over. `install` and `leave_resident_part` are further
 * steps for a caller that needs them.
 */
#include "desktop_pc.h"

#include "core/config_file.h"
#include "core/defaults.h"
#include "core/resident_link.h"
#include "pc/aborts.h"
#include "pc/bios_data.h"
#include "pc/disk_errors.h"
#include "records/config_file.h"
#include "records/text_screen.h"
#include "resident/kernel/handlers.h"
#include "resident/screen/screen_state.h"

#include <bit>
#include <cstring>

// In the programs, the interrupt handlers define these.
volatile bool resident::print_screen_wanted = false;
extern "C" {
pc::far_pointer next_disk_error_handler;
pc::disk_error last_disk_error;
}

namespace fuzz {
namespace {

constexpr std::uint16_t psp = 0x1000;
constexpr pc::far_pointer resident_block = pc::far_at(0x1100);
constexpr pc::far_pointer resident_settings = pc::far_at(0x1200);
constexpr std::uint16_t screen_buffer_segment = 0x1800;
constexpr std::uint16_t text_segment = 0xB800;
constexpr unsigned text_cells = 80 * 25;

void ignore(pc::registers&) {}

void answer_zero(pc::registers& call) { call = {}; }

} // namespace

desktop_pc::desktop_pc() {
    add_dos_functions();
    add_bios_services();
    show_text();
    // The settings are global and outlive the machine, so they are reset here, or one input would
    // colour the next.
    Data = {};
    pc::abort_requested = false;
    core::description.clear();
    core::tsr_find();
    core::restore_defaults();
    add_files();
}

void desktop_pc::install() {
    Data.general_options.clear(records::option::sound);
    // The live flags are a copy, so the sound has to be cleared before this line.
    Data.live_flags = Data.general_options;
    Data.resident_status.set(records::resident_feature::graphics_text,
                             Data.driver_options.has(records::driver::fast_text));
    Data.ems_present = true;
    Data.screen_save_buffer = {0, screen_buffer_segment, 0, records::area_kind::conventional};
    resident::read_screen_state(pc::color_text_mode);
}

void desktop_pc::leave_resident_part() {
    // The settings are copied as they are now, and later changes to `Data` do not reach the
    // resident part. The search comes last, since it needs both records in memory and the new
    // answer of function 0x2B.
    pc::far_write(resident_settings, Data);
    pc::far_write(resident_block, records::resident_block{.interface_version = records::current_interface_version,
                                                          .data_segment = resident_settings.segment});
    functions[0x2B] = [](pc::registers& call) { call = {.ax = 2, .es = resident_block.segment}; };
    core::tsr_find();
}

void desktop_pc::add_dos_functions() {
    pc::poke16(pc::far_at(psp, pc::psp_environment), psp + 0x10);
    functions[0x19] = functions[0x35] = functions[0x44] = answer_zero;
    functions[0x1A] = [this](pc::registers& call) { transfer_area = pc::far_at(call.ds, call.dx); };
    // This answer stands for a machine without a resident part, until `leave_resident_part`
    // replaces it.
    functions[0x2B] = [](pc::registers& call) { call.ax = 0xFF; };
    functions[0x25] = functions[0x2F] = functions[0x47] = ignore;
    // DOS returns the major number in AL and the minor in AH, so this is 6 and 0x16, which is 22.
    functions[0x30] = [](pc::registers& call) { call.ax = 0x1606; };
    functions[0x4E] = [this](pc::registers& call) {
        last_found.clear();
        find_next_file(call);
    };
    functions[0x4F] = [this](pc::registers& call) { find_next_file(call); };
    functions[0x51] = [](pc::registers& call) { call.bx = psp; };
    functions[0x60] = [this](pc::registers& call) {
        // The name comes back unchanged, cut to 127 characters so that it fits the 128 bytes DOS
        // asks for, with its closing zero.
        const std::string name = name_at(call.ds, call.si).substr(0, 127);
        std::memcpy(at(pc::far_at(call.es, call.di), name.size() + 1), name.c_str(), name.size() + 1);
    };
    // The disk has one directory, which every path leads to.
    for (const std::uint8_t opening : {0x3C, 0x3D})
        functions[opening] = [this, open = functions[opening]](pc::registers& call) {
            // Moves the pointer past the last backslash: for C:\PICS\ONE.PCX that is 7 + 1, which
            // leaves ONE.PCX. Without a backslash, `npos` + 1 wraps to 0 and the name stays whole.
            call.dx += name_at(call.ds, call.dx).rfind('\\') + 1;
            open(call);
        };
}

/// Every wildcard matches every file.
void desktop_pc::find_next_file(pc::registers& call) {
    constexpr unsigned name_offset = 30, name_size = 13;
    // The search keeps only the last name given and takes the next one in the map's order, so it
    // holds no iterator that a change to the files could spoil.
    const auto next = files.upper_bound(last_found);
    if (next == files.end())
        return fail(call, pc::dos_error::file_not_found);
    last_found = next->first;
    // Clearing 13 bytes and copying at most 12 leaves the name closed by a zero, however long it
    // is.
    pc::far_fill8(transfer_area, 0, name_offset + name_size);
    last_found.copy(reinterpret_cast<char*>(at(transfer_area + name_offset)), name_size - 1);
}

void desktop_pc::add_bios_services() {
    services[pc::service::video] = [this, serve = services[pc::service::video]](pc::registers& call) {
        // The characters are collected so that `serve_keyboard` can tell when a box asks for Esc.
        if (pc::high_byte(call.ax) == 0x09)
            written += char(call.ax);
        else if (call.ax == 0x1130) // Any pattern will do for a font.
            call.es = text_segment;
        serve(call);
    };
    services[pc::service::keyboard] = [this](pc::registers& call) { serve_keyboard(call); };
    services[pc::service::dos_idle] = [this](pc::registers&) { key_is_down = true; };
    services[pc::service::printer] = services[pc::service::fast_console] = answer_zero;
}

void desktop_pc::serve_keyboard(pc::registers& call) {
    const bool takes_key = call.ax == 0;
    // An Esc that a box asks for is not taken from `keys`, so the keys still queued are there for
    // whatever follows the box.
    const bool escapes = keys.empty() || written.find("Press ESC") != written.npos;
    call.ax = std::bit_cast<std::uint16_t>(escapes ? pc::key{pc::escape_character, pc::scan_code::escape} : keys[0]);
    // A program that never idles, such as a dialog's, gets its key after asking for a while.
    constexpr unsigned patience = 1000;
    // A clear zero flag means that a key is ready. That is so once the program has idled, or at
    // its 1000th question since the last key.
    call.flags = key_is_down || ++polls >= patience ? 0 : pc::registers::zero_flag;
    if (!takes_key)
        return;
    key_is_down = false;
    polls = 0;
    // Forgetting the text keeps an answered box from turning the next key into Esc as well.
    written.clear();
    if (!escapes)
        keys.pop_front();
}

std::string desktop_pc::text_page() {
    constexpr unsigned bytes = text_cells * sizeof(pc::text_cell);
    return {reinterpret_cast<const char*>(at(pc::far_at(text_segment), bytes)), bytes};
}

void desktop_pc::show_text() {
    pc::poke8(pc::bios_data::video_mode, pc::color_text_mode);
    pc::poke8(pc::bios_data::screen_columns, 80);
    pc::poke8(pc::bios_data::last_screen_row, 24);
    pc::poke16(pc::bios_data::crt_port, 0x3D4);
    constexpr std::string_view text = "Picture: FOUR, a_long_name.pcx (ONE.PCC)";
    pc::far_fill16(pc::far_at(text_segment), pc::word_of(0x07, ' '), text_cells);
    // The 40 characters are put in the first cells and again from cell 1960, so that names touch
    // both ends of the page. Only the even bytes are written, which leaves the attributes at 0x07.
    for (unsigned cell : {0U, unsigned(text_cells - text.size())})
        for (const char character : text)
            pc::poke8(pc::far_at(text_segment, 2 * cell++), character);
}

void desktop_pc::add_files() {
    using graphics::pcx_file, graphics::test_bitmap;
    files["ONE.PCX"] = pcx_file(test_bitmap(21, 5, 1), {1, 1});
    files["FOUR.PCX"] = pcx_file(test_bitmap(21, 5, 4), {1, 4});
    // A PCX file of 256 colours ends in a byte of 0x0C and 768 bytes of palette, three for each
    // colour.
    files["EIGHT.PCX"] = pcx_file(test_bitmap(21, 5, 8), {8, 1}) + '\x0C' + std::string(768, 'p');
    files["TEXT.LVT"] = bytes_of(records::text_screen_header{.last_column = -3, .last_row = -1}) + "t\7e\7x\7t\7";
    files["LIST.LVL"] = "ONE\r\nFOUR.PCX\r\nTEXT\r\n.\\EIGHT\r\n";
    files["LUMIVANT.CFG"] = bytes_of(records::config_header{records::current_revision, 0}) + bytes_of(Data.body());
}

} // namespace fuzz
