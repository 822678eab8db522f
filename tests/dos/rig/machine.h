#pragma once

#include "rig/display.h"
#include "rig/probe.h"
#include "rig/text_screen.h"
#include "rig/wait.h"

#include <concepts>

namespace rig {

struct chord;

struct command_result {
    int exit_code;
    std::string output; ///< as written, with CR LF
};

/// One link of the chain in which DOS keeps conventional memory.
struct memory_block {
    std::uint16_t segment; ///< of its first byte
    std::uint16_t owner;   ///< a program's PSP, or 0 when the block is free
    std::size_t size;      ///< in bytes
    std::string name;      ///< of the program, when the block starts with its PSP

    bool operator==(const memory_block&) const = default;
};

std::ostream& operator<<(std::ostream& out, const memory_block& block);

/// What a program must give back; equal before and after means that nothing leaked.
struct resources {
    std::size_t free_memory;
    int free_ems_pages;
    int ems_handles;
    int free_xms_kilobytes;
    vector_table vectors;

    bool operator==(const resources&) const = default;
};

std::ostream& operator<<(std::ostream& out, const resources& held);

/// A PC and all that a user can do with it. Drive C starts with the shipped files, A is empty, and Y, which is on the
/// PATH, has the guest programs. A step that cannot be done throws `failure`.
class machine {
public:
    machine();

    /// Starts DOS and waits for its prompt. Booting again keeps the disks and nothing else.
    void boot(const hardware& wanted = {});
    bool booted() const { return session_ != nullptr; }

    // Files, named as in DOS from the root of C: "CAT.PCX", "PICS\\CAT.PCX", "A:\\CAT.PCX". DOSBox remembers
    // directories, so after a change to a booted machine the next command is preceded by RESCAN.

    void put(std::string_view name, std::string_view text);
    void put(std::string_view name, const bytes& data) { put(name, as_text(data)); }
    void make_directory(std::string_view name);
    void remove_file(std::string_view name);
    bool exists(std::string_view name) const { return std::filesystem::exists(host_path(name)); }
    std::string file_text(std::string_view name) const { return read_host_file(host_path(name)); }
    bytes file_bytes(std::string_view name) const { return as_bytes(file_text(name)); }
    /// The sorted names in a directory.
    std::vector<std::string> files(std::string_view directory = "") const;
    std::filesystem::path host_path(std::string_view name) const;

    // Commands, typed at the prompt of the first shell or of one that a program has started.

    /// Waits for the command's end and gives its exit code.
    int run(std::string_view command);
    /// Runs a command with its standard output redirected.
    command_result capture(std::string_view command);
    void start(std::string_view command);
    /// Waits for the prompt and gives the exit code of the program that ended last.
    int wait_for_exit();

    // The keyboard. Keys are named in keys.cpp. Like a user, these let the guest `settle` before and after each key.

    /// "\n" is Enter and "\t" is Tab.
    void type(std::string_view text);
    void press(std::string_view key, int times = 1);
    template <std::convertible_to<std::string_view>... names>
    void press(std::string_view first, std::string_view second, const names&... rest) {
        press(first);
        press(second, rest...);
    }
    /// How long Shift, Ctrl and Alt stay down: for a moment, or no longer than the key, so that a program that looks
    /// for keys only now and then finds the key after they have been let go.
    enum class modifiers_held { a_moment, no_longer };
    /// Does not settle: for typing ahead, or interrupting a program at work.
    void press_at_once(std::string_view key, modifiers_held modifiers = modifiers_held::a_moment);
    /// Presses the second key as soon as a program has read the first, whose modifiers are let go then: for typing
    /// ahead of what the first key starts.
    void press_at_once(std::string_view key, std::string_view then);
    /// DOSBox has no Ctrl-Break. This does what a BIOS does for one, from the clock's interrupt for the keyboard's.
    void press_ctrl_break();

    // The mouse. A text stands for its first character, and is waited for. These also settle.

    void move_mouse(cell place);
    /// In pixels of the window, which the mouse driver stretches over its own range.
    void move_mouse_to_pixel(point place);
    /// Motion counts only while the pointer stays within the window.
    void move_mouse_by(int right, int down);
    void hold_button(button which = button::left);
    void release_button(button which = button::left);
    void click(button which = button::left);
    void click(cell place, button which = button::left);
    void click(std::string_view text, button which = button::left) { click(wait_for(text), which); }
    void double_click(cell place);
    void double_click(std::string_view text) { double_click(wait_for(text)); }
    void drag(cell from, cell to);

    // Waiting. For any other condition there is `wait_until`.

    /// Gives the text's place once it is there and the guest has settled.
    cell wait_for(std::string_view text);
    void wait_for_absence(std::string_view text);
    void wait_for_mode(int mode);
    /// Waits until the screen is exactly this one, attributes included.
    void wait_for_screen(const text_screen& expected);
    /// Waits until `pixels` shows the picture with its top left corner there.
    void wait_for_picture(const image& expected, int left = 0, int top = 0);
    /// Waits until every key has been read and a program is asking the BIOS for another.
    void wait_for_idle();
    /// Waits for the same, but carries on after three seconds of guest time.
    void settle();
    /// Lets the guest's clock tick (18.2 a second): the way to show that something does not happen.
    void wait_ticks(unsigned count);

    // The screen.

    int video_mode();
    /// The page on display; no rows in a graphics mode.
    text_screen screen();
    text_screen screen(int page);
    bool shows(std::string_view text) { return screen().contains(text); }
    cell cursor();
    /// As the BIOS has it: the first scan line in the high byte, the last in the low one.
    std::uint16_t cursor_shape();
    /// Asks the adaptor itself.
    bool cursor_visible();
    /// The emulator's window at the mode's own size, without doubled rows or columns.
    image pixels();
    /// Saves the window as build/screenshots/NAME.png and gives that path.
    std::filesystem::path screenshot(std::string_view name);
    void set_video_mode(std::uint8_t mode);
    /// Loads the 8x8 font, which gives 43 lines on an EGA and 50 on a VGA.
    void use_small_font();

    // Memory.

    /// Reads and writes memory and ports, and calls interrupts.
    probe& guest() { return session().guest; }
    vector_table vectors() { return guest().peek<vector_table>(0); }
    std::vector<memory_block> memory_blocks();
    /// The PSP of a loaded program, by its name without extension.
    std::uint16_t program_segment(std::string_view name);
    /// The bytes in all of its blocks; 0 when it is not loaded.
    std::size_t memory_of(std::string_view name);
    std::uint16_t current_psp();
    std::size_t free_memory();
    /// Allocates conventional memory for the program at the prompt until at most `left` bytes are free, and gives the
    /// blocks' segments, for `free_blocks`.
    std::vector<std::uint16_t> take_memory(std::size_t left);
    void free_blocks(const std::vector<std::uint16_t>& segments);
    int free_ems_pages();
    int ems_handles();
    int free_xms_kilobytes();
    rig::resources resources();

private:
    struct running {
        running(const hardware& wanted, const std::filesystem::path& directory);

        hardware parts;
        display console;
        emulator dosbox;
        probe guest;
    };

    running& session();
    display& console() { return session().console; }
    void note_disk_change() { disk_changed_ = booted(); }
    bool at_prompt();
    int keys_waiting();
    condition becomes_idle();
    void wait_at_most(unsigned ticks, const condition& holds);
    std::uint32_t strike(const chord& keys);
    void release_keys(const std::vector<key_symbol>& keys, std::uint32_t releases_then);
    void let_window_follow();
    void deliver_mouse_events();
    text_screen screen_at(address offset);

    scratch_directory directory_;
    std::unique_ptr<running> session_;
    int settled_mode_ = 0;
    bool disk_changed_ = false;
};

} // namespace rig
