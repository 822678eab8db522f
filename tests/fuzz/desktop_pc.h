#pragma once

#include "graphics/graphics_pc.h"
#include "pc/keyboard.h"

#include <deque>

namespace fuzz {

/// What an input is taken for, by its first byte. The second picks a variant, and the rest is the file or the tail.
enum class reader : std::uint8_t {
    picture,
    text_screen,
    name_list,
    configuration,
    configuration_changes, ///< to the default file, each a position in two bytes and the new value
    resident_help,
    main_help,
    command_tail,
    count,
};

/// A VGA machine that shows a text screen, with a printer, the default settings and a file of each kind. Its user
/// types `keys`, each when it is waited for, and Esc after them and when a box asks for it.
class desktop_pc final : public graphics::graphics_pc {
public:
    desktop_pc();

    /// Gives the settings what the installer adds to them.
    void install();

    /// Lets the main program find a resident part that has the present settings.
    void leave_resident_part();

    /// The characters and attributes on the screen.
    std::string text_page();

    std::deque<pc::key> keys;

private:
    void TestBody() override {}

    void add_dos_functions();
    void add_bios_services();
    void add_files();
    void show_text();
    void serve_keyboard(pc::registers& call);
    void find_next_file(pc::registers& call);

    bool key_is_down = false;
    unsigned polls = 0;  ///< of the keyboard's state, since the last key
    std::string written; ///< through the BIOS, since the last key
    pc::far_pointer transfer_area;
    std::string last_found;
};

template <typename Record> std::string bytes_of(const Record& record) {
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

} // namespace fuzz
