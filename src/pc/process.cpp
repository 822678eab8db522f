/*
 * Wraps the DOS calls by which a program learns about itself, redirects interrupts and runs other
 * programs. The PSP leads to the command tail and to the environment, a row of zero-terminated
 * texts through which `after_text` steps. `taken_vector` remembers the handler it replaces so that
 * it can be put back. To run a program, the caller prepares the tail and the file control blocks,
 * calls `execute`, and may then ask for `child_exit_code`.
 */
#include "pc/process.h"

#include "pc/directory.h"
#include "pc/interrupt.h"

#include <algorithm>

namespace pc {
namespace {

enum function : std::uint16_t {
    set_vector = 0x2500,
    parse_into_fcb = 0x2900,
    get_version = 0x3000,
    get_vector = 0x3500,
    load_and_execute = 0x4B00,
    terminate = 0x4C00,
    get_exit_code = 0x4D00,
    get_psp = 0x5100,
};

far_pointer after_text(far_pointer text) {
    while (peek8(text) != 0)
        text = text + 1;
    return text + 1;
}

/// False when the text had to be cut.
bool read_text(far_pointer text, std::span<char> buffer) {
    // `after_text` points past the zero, hence the 1 taken off: a text of 3 characters at offset
    // 10 leads to 14. The buffer must have room for at least the terminator, which the fill
    // supplies.
    const std::size_t length = after_text(text).offset - text.offset - 1;
    const std::size_t taken = std::min(length, buffer.size() - 1);
    std::ranges::fill(buffer, '\0');
    far_copy(address_of(buffer.data()), text, taken);
    return taken == length;
}

// The check for the equals sign keeps PATH from matching an entry such as PATHEXT=. Case matters.
bool defines(far_pointer entry, std::string_view name) {
    for (const char c : name) {
        if (char(peek8(entry)) != c)
            return false;
        entry = entry + 1;
    }
    return peek8(entry) == '=';
}

} // namespace

// The major version is in the low byte: 0x1E03 is DOS 3.30.
dos_version running_dos_version() {
    const unsigned version = call(service::dos, get_version).ax;
    return {low_byte(version), high_byte(version)};
}

std::uint16_t current_psp() { return call(service::dos, get_psp).bx; }

std::optional<command_tail> own_command_tail() {
    const far_pointer counted = far_at(current_psp(), psp_command_tail);
    const std::size_t count = peek8(counted);
    // Checked before the copy, which would otherwise run past the end of `tail`.
    if (count > command_tail::capacity)
        return std::nullopt;
    command_tail tail;
    far_copy(address_of(&tail), counted + 1, count);
    return tail;
}

std::uint16_t environment_segment() { return peek16(far_at(current_psp(), psp_environment)); }

bool environment_variable(std::string_view name, std::span<char> value) {
    // An empty text marks the end of the variables.
    for (far_pointer entry = far_at(environment_segment()); peek8(entry) != 0; entry = after_text(entry)) {
        if (defines(entry, name)) {
            // Skips the name and its equals sign. A value that had to be cut still counts as
            // found.
            read_text(entry + (name.size() + 1), value);
            return true;
        }
    }
    return false;
}

bool own_program_path(runtime::path& name) {
    if (running_dos_version().major < 3)
        return false;
    // The variables end with two zero bytes; a count word and the program's name follow.
    far_pointer at = far_at(environment_segment());
    // Moves by single bytes, as the pair of zeros may begin at an odd offset. The 4 added below
    // skips that pair and the count word.
    while (peek16(at) != 0)
        at = at + 1;
    runtime::path as_typed;
    if (!read_text(at + 4, as_typed.buffer()))
        return false;

    // That may count from the current directory, which will not stay the same.
    full_name_of_file(as_typed.c_str(), name);
    return true;
}

far_pointer interrupt_vector(std::uint8_t number) { return ask_dos_for_address(get_vector | number); }

void set_interrupt_vector(std::uint8_t number, far_pointer handler) { call_dos(set_vector | number, handler); }

// A second call must not record our own handler as the one to put back, so the old one is read
// just while nothing is kept, and before the vector changes.
void taken_vector::take(far_pointer handler) {
    if (!kept)
        kept = interrupt_vector(number);
    set_interrupt_vector(number, handler);
}

void taken_vector::give_back() {
    if (kept)
        set_interrupt_vector(number, *kept);
    // Lets the next `take` record whichever handler is in place by then.
    kept.reset();
}

void parse_file_name(const char* text, file_control_block& block) {
    const far_pointer from = address_of(text);
    const far_pointer to = address_of(&block);
    registers values{.ax = parse_into_fcb, .si = from.offset, .di = to.offset, .ds = from.segment, .es = to.segment};
    interrupt(service::dos, values);
}

dos_error execute(const char* program, far_pointer tail, far_pointer first_fcb, far_pointer second_fcb) {
    // DOS reads this block by position, a word followed by three far pointers, so the order of the
    // members must stay.
    const struct {
        std::uint16_t environment; ///< 0: a copy of ours
        far_pointer tail, first_fcb, second_fcb;
    } parameters{0, tail, first_fcb, second_fcb};
    const far_pointer name = address_of(program);
    const far_pointer block = address_of(&parameters);
    registers values{
        .ax = load_and_execute, .bx = block.offset, .dx = name.offset, .ds = name.segment, .es = block.segment};
    interrupt(service::dos, values);
    // AX is an error code only when the carry flag is set.
    return values.carry() ? dos_error{values.ax} : dos_error::none;
}

// The high byte, dropped here, tells how the program ended.
std::uint8_t child_exit_code() { return low_byte(call(service::dos, get_exit_code).ax); }

void exit_program(std::uint8_t code) {
    call(service::dos, terminate | code);
    __builtin_unreachable();
}

} // namespace pc
