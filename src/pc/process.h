#pragma once

#include "pc/far_memory.h"
#include "pc/file.h"
#include "runtime/fixed_text.h"
#include "runtime/path.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace pc {

struct dos_version {
    std::uint8_t major;
    std::uint8_t minor;
};

dos_version running_dos_version();

/// The segment of the program segment prefix, the record by which DOS knows the running process.
std::uint16_t current_psp();

/// What the user typed after the program's name.
using command_tail = runtime::fixed_text<127>;

/// None when DOS has cut the line. DOS passes no more than 126 characters of a line; of a longer one it passes a part
/// with the count 127, and leaves the whole line to a variable that the programs do not read.
std::optional<command_tail> own_command_tail();

std::uint16_t environment_segment();

/// Puts the variable's value, cut to fit and terminated, into `value`. False when there is no such variable.
bool environment_variable(std::string_view name, std::span<char> value);

/// The full name of the running program's file. False when DOS does not tell it or it does not fit.
[[nodiscard]] bool own_program_path(runtime::path& name);

far_pointer interrupt_vector(std::uint8_t number);
void set_interrupt_vector(std::uint8_t number, far_pointer handler);

/// An interrupt vector that the program may point at a handler of its own, and then owes back.
class taken_vector {
public:
    explicit constexpr taken_vector(std::uint8_t number) : number(number) {}

    /// Points the vector at the handler. The handler that was in place is kept, unless the vector is taken already.
    void take(far_pointer handler);
    /// Puts back the kept handler when the vector is taken, and else leaves the vector as it is.
    void give_back();

private:
    std::uint8_t number;
    std::optional<far_pointer> kept;
};

/// The BIOS calls it when Ctrl-Break is pressed.
constexpr std::uint8_t ctrl_break_interrupt = 0x1B;
/// Through these DOS asks the program what to do about Ctrl-C and about a critical error.
constexpr std::uint8_t ctrl_c_interrupt = 0x23;
constexpr std::uint8_t critical_error_interrupt = 0x24;

/// The start of a file control block: how the oldest programs expect to be handed a file name.
using file_control_block = std::array<char, 16>;

/// Reads the file name with which the text begins. The text must end in a separator, such as a carriage return.
void parse_file_name(const char* text, file_control_block& block);

/// Loads and runs a program and waits for its end. `tail` leads to a length byte, the text and a carriage return.
dos_error execute(const char* program, far_pointer tail, far_pointer first_fcb, far_pointer second_fcb);

/// Of the program that `execute` ran last. DOS tells it once only.
std::uint8_t child_exit_code();

/// Ends the program without running any destructor.
[[noreturn]] void exit_program(std::uint8_t code);

/// Places in the program segment prefix.
enum psp_offset : std::uint16_t {
    psp_ctrl_c_handler = 0x0E,
    psp_critical_error_handler = 0x12,
    psp_environment = 0x2C,
    psp_first_fcb = 0x5C,
    psp_second_fcb = 0x6C,
    psp_command_tail = 0x80,
};

} // namespace pc
