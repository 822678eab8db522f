/*
 * Translates the names that tests give to keys into X key symbols, and writes the mapper file that
 * binds the same keys in DOSBox. Both come from the one table that `make_keyboard` builds, so a
 * key added there can be pressed and is also mapped. `parse_chord` takes the modifiers off the
 * front of a name and looks up what is left, working out Shift for single characters.
 */
#include "rig/keys.h"

#include "rig/wait.h"

#include <X11/keysym.h>
#include <algorithm>
#include <cctype>

namespace rig {
namespace {

// One key under its four identities: the name used in tests, the symbol sent through X, and the
// name and key code that go into DOSBox's mapper file.
struct key {
    std::string name;
    key_symbol symbol;
    std::string dosbox_name;
    int sdl_code;
};

// Signs are listed by their unshifted character only; `add_character` finds the shifted ones.
// Modifiers are ordinary entries, which lets "Ctrl" be looked up like any other key.
std::vector<key> named_keys() {
    // clang-format off
    return {
        {"Esc", XK_Escape, "esc", 27},              {"Enter", XK_Return, "enter", 13},
        {"Tab", XK_Tab, "tab", 9},                  {"Backspace", XK_BackSpace, "bspace", 8},
        {"Space", XK_space, "space", ' '},          {"Shift", XK_Shift_L, "lshift", 304},
        {"Ctrl", XK_Control_L, "lctrl", 306},       {"Alt", XK_Alt_L, "lalt", 308},
        {"RightShift", XK_Shift_R, "rshift", 303},  {"ScrollLock", XK_Scroll_Lock, "scrolllock", 302},
        {"Up", XK_Up, "up", 273},                   {"Down", XK_Down, "down", 274},
        {"Right", XK_Right, "right", 275},          {"Left", XK_Left, "left", 276},
        {"Ins", XK_Insert, "insert", 277},          {"Del", XK_Delete, "delete", 127},
        {"Home", XK_Home, "home", 278},             {"End", XK_End, "end", 279},
        {"PgUp", XK_Prior, "pageup", 280},          {"PgDn", XK_Next, "pagedown", 281},
        {"GrayPlus", XK_KP_Add, "kp_plus", 270},    {"GrayMinus", XK_KP_Subtract, "kp_minus", 269},
        {"GrayStar", XK_KP_Multiply, "kp_multiply", 268}, {"GraySlash", XK_KP_Divide, "kp_divide", 267},
        {"GrayEnter", XK_KP_Enter, "kp_enter", 271}, {"PadDel", XK_KP_Decimal, "kp_period", 266},
        {"`", '`', "grave", '`'},                   {"-", '-', "minus", '-'},
        {"=", '=', "equals", '='},                  {"[", '[', "lbracket", '['},
        {"]", ']', "rbracket", ']'},                {"\\", '\\', "backslash", '\\'},
        {";", ';', "semicolon", ';'},               {"'", '\'', "quote", '\''},
        {",", ',', "comma", ','},                   {".", '.', "period", '.'},
        {"/", '/', "slash", '/'},
        {"PrintScreen", XK_Print, "lessthan", 316}, // a spare key, which the probe turns into the real thing
    };
    // clang-format on
}

std::vector<key> make_keyboard() {
    constexpr int sdl_pad_0 = 256;
    constexpr int sdl_f1 = 282;
    std::vector<key> keys = named_keys();
    // For these characters the X symbol and the SDL code both equal the ASCII code, so one value
    // serves for all four fields.
    for (const char plain : std::string_view("abcdefghijklmnopqrstuvwxyz0123456789"))
        keys.push_back({{plain}, static_cast<key_symbol>(plain), {plain}, plain});
    // The pad's digits are consecutive in both numberings: Pad7 gets code 256 + 7 = 263.
    for (int digit = 0; digit <= 9; ++digit) {
        const std::string number = std::to_string(digit);
        keys.push_back({"Pad" + number, static_cast<key_symbol>(XK_KP_0 + digit), "kp_" + number, sdl_pad_0 + digit});
    }
    // The index starts at 0 but the names at 1: F3 has index 2 and code 284.
    for (int index = 0; index < 12; ++index) {
        const std::string number = std::to_string(index + 1);
        keys.push_back({"F" + number, static_cast<key_symbol>(XK_F1 + index), "f" + number, sdl_f1 + index});
    }
    return keys;
}

// The match is exact and minds case, so "ctrl" throws. The table is built once, at the first call.
key_symbol symbol_of(std::string_view name) {
    static const std::vector<key> keyboard = make_keyboard();
    const auto found = std::ranges::find(keyboard, name, &key::name);
    if (found == keyboard.end())
        throw failure("no key is named \"" + std::string(name) + '"');
    return found->symbol;
}

// The two strings pair up by position and must stay equally long: "?" is at index 20 of the first,
// where the second has "/".
void add_character(chord& keys, char character) {
    constexpr std::string_view shifted = "~!@#$%^&*()_+{}|:\"<>?";
    constexpr std::string_view unshifted = "`1234567890-=[]\\;',./";
    const std::size_t sign = shifted.find(character);
    const bool is_sign = sign != std::string_view::npos;
    // A sign needs Shift even after another modifier, so "Ctrl-?" holds Ctrl and Shift. A capital
    // gets it only when it stands alone: "V" is Shift and v, "Alt-V" just Alt and v.
    if (is_sign || (std::isupper(character) && keys.modifiers.empty()))
        keys.modifiers.push_back(symbol_of("Shift"));
    switch (character) {
    case ' ': keys.key = symbol_of("Space"); break;
    case '\t': keys.key = symbol_of("Tab"); break;
    case '\n': keys.key = symbol_of("Enter"); break;
    default: keys.key = symbol_of(std::string{is_sign ? unshifted[sign] : static_cast<char>(std::tolower(character))});
    }
}

} // namespace

chord parse_chord(std::string_view name) {
    chord keys{};
    // The search skips the first character, so that a dash can itself be the key: "Ctrl--" gives
    // Ctrl, then "-" remains.
    for (std::size_t dash = 0; (dash = name.find('-', 1)) != std::string_view::npos; name.remove_prefix(dash + 1)) {
        keys.modifiers.push_back(symbol_of(name.substr(0, dash)));
    }
    // Only a single character may imply Shift. Anything longer must be a name from the table, and
    // an empty name throws.
    if (name.size() == 1)
        add_character(keys, name.front());
    else
        keys.key = symbol_of(name);
    return keys;
}

// Gives one line for each key, such as key_esc "key 27".
std::string key_mapping() {
    std::string mapping;
    for (const key& each : make_keyboard())
        mapping += "key_" + each.dosbox_name + " \"key " + std::to_string(each.sdl_code) + "\"\n";
    return mapping;
}

} // namespace rig
