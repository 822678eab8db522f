// The installer works on the resident stack, so it holds the busy bit except while it waits for LVMAIN.

#include "resident/installer/installer.h"

#include "pc/far_block.h"
#include "pc/process.h"
#include "pc/residency.h"
#include "records/settings.h"
#include "resident/installer/configuration.h"
#include "resident/installer/hooks.h"
#include "resident/kernel/apart_code.h"
#include "resident/kernel/block.h"
#include "resident/kernel/borrowed_dos.h"
#include "resident/kernel/ems_mapping.h"
#include "resident/kernel/handlers.h"
#include "resident/program_files.h"
#include "resident/screen/screen_buffer.h"
#include "runtime/fixed_text.h"

// The linker's labels, in the order of memory.
extern "C" {
extern const char stack_top;
void graphics_text_start();
void zooming_start();
void printing_start();
void installer_start();
void installer_end();
}

namespace resident {
namespace {

using records::area_kind;
using records::busy_flag;
using records::install_state;
using records::resident_feature;

enum exit_code : std::uint8_t { installed = 0, not_installed = 1, out_of_memory = 2 };

constexpr std::uint8_t every_bit = 0xFF;
constexpr std::uint8_t configuring_status = 0x0F;
constexpr std::uint8_t white_on_black = 0x07;

constexpr unsigned paragraphs_per_size_unit = 4;
constexpr std::uint8_t spare_driver_size = 128;

/// What starting LVMAIN, and an interrupt on the way, put on the stack.
constexpr unsigned child_frames = 256;

/// Lets DOS take us off the resident stack before the timer's first scan claims it.
constexpr std::uint16_t first_countdown = 2;

unsigned paragraph_of(void (*label)()) { return pc::address_of_code(label).segment; }

/// The size of the code between two labels, in the units of `driver_size`.
std::uint8_t size_units(void (*start)(), void (*end)()) {
    return (paragraph_of(end) - paragraph_of(start) + paragraphs_per_size_unit - 1) / paragraphs_per_size_unit;
}

bool own_memory_up_to(unsigned top) { return pc::resize_memory(block.psp, top - block.psp); }

void prepare_block() {
    const pc::far_pointer settings = pc::address_of(&Data);
    block.interface_version = records::current_interface_version;
    block.data_offset = settings.offset;
    block.data_segment = own_stack.segment = settings.segment;
    block.busy_flags = busy_flag::action;
    block.psp = pc::current_psp();
    block.indos = pc::indos_address();
}

/// What LVMAIN and our own boxes need before any configuration arrives.
[[gnu::noinline]] void prepare_settings() {
    Data.system_version = pc::running_dos_version();
    Data.ems_areas.bits = every_bit;
    Data.color_scheme.errors.text = white_on_black;
    Data.general_options = records::option::warnings;
    Data.driver_size[0] = size_units(graphics_text_start, zooming_start);
    Data.driver_size[2] = spare_driver_size;
    Data.driver_size[3] = size_units(printing_start, installer_start);
    Data.resident_status.bits = configuring_status;
    if (runtime::path program; pc::own_program_path(program))
        find_program_dir(program);
}

/// Takes our EMS pages: the first for the saved screen, the rest for the code that lies apart. True when the code has
/// them; where EMS has too few pages for it, the code goes to conventional memory and the screen keeps its page.
bool init_ems() {
    const auto frame = pc::ems_driver_present() ? pc::ems_page_frame() : std::nullopt;
    const auto with_code = frame ? pc::ems_allocate(1 + apart_code_pages()) : std::nullopt;
    const auto handle = with_code || !frame ? with_code : pc::ems_allocate(1);
    if (!handle)
        return false;
    Data.ems_present = true;
    Data.ems_handle = *handle;
    Data.screen_save_buffer = {std::uint16_t(*handle), *frame, 0, area_kind::ems, 0};
    return with_code.has_value();
}

/// Places the screen buffer at paragraph `top` unless our EMS page is to hold the screen, and answers where our memory
/// then ends.
unsigned place_screen_buffer(unsigned top) {
    if (Data.ems_present && Data.ems_areas.has(records::ems_area::application_text))
        return top;
    Data.screen_save_buffer = {0, std::uint16_t(top), screen_buffer_paragraphs, area_kind::conventional, 0};
    return top + screen_buffer_paragraphs;
}

/// LVMAIN may have pictures shown meanwhile, for which the rest of the stack serves.
[[gnu::noinline]] pc::dos_error execute_with_own_tail(const char* program, abort_traps& traps) {
    own_stack.pointer = static_cast<const char*>(__builtin_frame_address(0)) - child_frames;
    block.busy_flags.clear(busy_flag::action);
    // LVMAIN inherits the handlers in place, and asks the user about its critical errors through the one it inherits.
    // Our Ctrl-C trap stays, for DOS looks for Ctrl-C as it starts LVMAIN: LVMAIN answers Ctrl-C itself from its first
    // instructions on, and DOS puts our trap back as LVMAIN ends.
    traps.lift(trapped::all_but_ctrl_c);
    const pc::far_pointer psp = pc::far_at(block.psp);
    const pc::dos_error error =
        pc::execute(program, psp + pc::psp_command_tail, psp + pc::psp_first_fcb, psp + pc::psp_second_fcb);
    traps.take_back(trapped::all_but_ctrl_c);
    block.busy_flags.set(busy_flag::action);
    return error;
}

[[gnu::noinline]] void run_main_program(abort_traps& traps) {
    runtime::path program;
    program_file_path("LVMAIN.EXE", program);
    if (execute_with_own_tail(program.c_str(), traps) != pc::dos_error::none)
        say("Error running configuration program: ", program.c_str());
}

/// False when the command tail is for LVMAIN, which also tells of a line that DOS has cut.
[[gnu::noinline]] bool process_command_line() {
    const std::optional<pc::command_tail> tail = pc::own_command_tail();
    if (!tail)
        return false;
    const auto name = config_file_in(*tail);
    if (name && load_config_file(*name))
        Data.install_state = install_state::installed;
    return name.has_value();
}

/// Answers the first paragraph behind the code that stays. A part that may go stays when one behind it does.
unsigned choose_features() {
    const bool keeps_text = Data.driver_options.has(records::driver::fast_text);
    const bool keeps_printing = Data.driver_options.has(records::driver::print);
    Data.resident_status = {};
    Data.resident_status.set(resident_feature::printing_off, !keeps_printing);
    Data.resident_status.set(resident_feature::graphics_text, keeps_text);
    Data.live_flags = Data.general_options;
    if (keeps_printing)
        return paragraph_of(installer_start);
    // Without our EMS page neither a picture, to be zoomed, nor a graphics screen underneath ever goes to EMS.
    if (Data.ems_present)
        return paragraph_of(printing_start);
    return paragraph_of(keeps_text ? zooming_start : graphics_text_start);
}

/// DOS puts back its own two handlers from the PSP for a program that ends, and for one that stays, but not the
/// BIOS's. Until that last call, the traps keep Ctrl-C and Abort from ending us with our hooks in place.
void leave_traps_to_dos(abort_traps& traps) { traps.lift(trapped::ctrl_break_alone); }

/// Keeps memory up to paragraph `top`. Only a part that works lets go of the busy bit and of its environment.
[[noreturn]] void stay(unsigned top, exit_code code, abort_traps& traps) {
    // DOS closes no file of a program that stays.
    pc::undo_redirection();
    if (code == installed && !Data.install_options.has(records::install_option::keep_environment)) {
        pc::free_memory(pc::environment_segment());
        pc::poke16(pc::far_at(block.psp, pc::psp_environment), 0);
    }
    block.resident_size = top - block.data_segment;
    block.watch_countdown = first_countdown;
    own_stack.pointer = &stack_top;
    // LVMAIN finds a part that does nothing all the same, and must not take it for one that works.
    if (code != installed)
        Data.install_state = install_state::inactive;
    leave_traps_to_dos(traps);
    stay_with_apart_code(top - block.psp, code, code == installed);
}

exit_code refuse_for_memory() {
    say("Error allocating memory");
    return out_of_memory;
}

/// DOS 2 does not name our file: then it is looked for as LVMAIN is.
bool find_own_file(runtime::path& program) {
    return pc::own_program_path(program) || program_file_path("LVTSR.EXE", program);
}

exit_code refuse_for_program_file(const char* name) {
    say("Error reading program file: ", name);
    return not_installed;
}

exit_code refuse_for_ctrl_c() {
    say(records::not_installed_notice);
    return not_installed;
}

/// While LVMAIN runs, code in conventional memory lies behind the installer; then it moves down behind the code that
/// stays. Without our EMS page no picture ever goes to EMS, and the code for them stays behind.
exit_code configure_and_stay(unsigned& top, abort_traps& traps) {
    const bool code_in_ems = init_ems();
    const unsigned code_segment = paragraph_of(installer_end);
    top = place_screen_buffer(code_segment + (code_in_ems ? 0 : apart_code_paragraphs()));
    if (!own_memory_up_to(top))
        return refuse_for_memory();
    if (runtime::path program; !find_own_file(program) || !load_apart_code(program.c_str(), code_in_ems, code_segment))
        return refuse_for_program_file(program.c_str());
    // Ctrl-C while we load means that the user wants nothing of us, not even LVMAIN's screens.
    if (!ctrl_c_noted && !process_command_line())
        run_main_program(traps);
    if (ctrl_c_noted)
        return refuse_for_ctrl_c();
    if (Data.install_state == install_state::not_installed)
        return not_installed;

    const unsigned provisional_top = top;
    const unsigned code_kept = choose_features();
    const unsigned code_paragraphs_kept = code_in_ems ? 0 : apart_code_paragraphs_kept(Data.ems_present);
    top = place_screen_buffer(code_kept + code_paragraphs_kept);
    // Shrinking is left to the last call: DOS writes a block header at the new end, which lies in this very code.
    if (top > provisional_top && !own_memory_up_to(top)) {
        top = provisional_top;
        return refuse_for_memory();
    }
    hook_as_configured();
    say("Lumivant TSR installation complete.");
    aim_apart_code_at(code_kept, code_paragraphs_kept);
    stay(top, installed, traps);
}

} // namespace

int install_resident() {
    // DOS looks for Ctrl-C at its calls, and would end us with an exit code of its own choice. From here on the
    // traps answer, and were DOS to end us, our hooks would lead into free memory.
    abort_traps traps;
    if (records::find_resident_block()) {
        say("Error: Lumivant TSR already installed.");
        // Nothing that the user asked for is done, whether or not it was understood.
        const pc::command_tail tail = pc::own_command_tail().value_or(pc::command_tail{});
        if (const pc::command_tail words(without_outer_blanks(tail)); !words.empty())
            say("Ignored: ", words.c_str());
        return not_installed;
    }
    prepare_block();
    prepare_settings();
    hook_provisionally();
    unsigned top = 0;
    const exit_code code = configure_and_stay(top, traps);
    const std::optional<std::uint8_t> taken_over = unhook_all();
    release_ems_page();
    if (taken_over) {
        say(runtime::formatted<64>("Error: a program loaded later has hooked INT %02Xh.", *taken_over).c_str());
        say("Lumivant TSR stays in memory, inactive.");
        stay(top, code, traps);
    }
    leave_traps_to_dos(traps);
    pc::exit_program(code);
}

} // namespace resident
