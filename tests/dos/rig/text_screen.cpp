/*
 * Turns the character and attribute bytes of a text screen into UTF-8, so that tests can search
 * and print it. Characters are mapped to Unicode glyphs one cell at a time, and searches turn byte
 * positions back into columns.
 */
#include "rig/text_screen.h"

#include "rig/wait.h"

#include <ostream>

namespace rig {
namespace {

// Codes 0 to 1Fh and those from 7Fh up have tables of their own; 80h is entry 1 of the second, Ç.
// Code 0 shows as a space.
char32_t glyph(std::uint8_t character) {
    constexpr std::u32string_view controls = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
    constexpr std::u32string_view upper = U"⌂ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
                                          U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■ ";
    if (character < controls.size())
        return controls[character];
    return character < 0x7f ? character : upper[character - 0x7f];
}

// Three bytes are enough for the glyphs above. U+00E9 becomes C3h A9h.
std::string to_utf8(char32_t code) {
    const auto unit = [code](unsigned prefix, int shift) { return static_cast<char>(prefix | (code >> shift & 0x3f)); };
    if (code < 0x80)
        return {static_cast<char>(code)};
    if (code < 0x800)
        return {unit(0xc0, 6), unit(0x80, 0)};
    return {unit(0xe0, 12), unit(0x80, 6), unit(0x80, 0)};
}

int character_count(std::string_view utf8) {
    int count = 0;
    // Continuation bytes have the form 10xxxxxx, so counting the others counts characters.
    for (const char unit : utf8)
        count += (unit & 0xc0) != 0x80;
    return count;
}

} // namespace

std::uint8_t text_screen::byte_of(cell place, int which) const {
    if (place.column < 0 || place.column >= columns_ || place.row < 0 || place.row >= rows())
        throw failure("no cell " + std::to_string(place.column) + "," + std::to_string(place.row) + " on the screen");
    // With 80 columns, column 3 of row 2 starts at byte 326.
    return cells_[static_cast<std::size_t>((place.row * columns_ + place.column) * 2 + which)];
}

std::string text_screen::text_at(cell start, int length) const {
    std::string text;
    for (int index = 0; index < length; ++index)
        text += to_utf8(glyph(character(start.moved(index, 0))));
    return text;
}

std::string text_screen::line(int row) const {
    std::string text = text_at({0, row}, columns_);
    // In a blank row nothing is found, and npos + 1 wraps to 0, which erases the whole line.
    return text.erase(text.find_last_not_of(' ') + 1);
}

std::string text_screen::text() const {
    std::string text;
    for (int row = 0; row < rows(); ++row)
        text += line(row) + '\n';
    return text;
}

std::optional<cell> text_screen::find(std::string_view text, int first_row) const {
    for (int row = first_row; row < rows(); ++row) {
        // Rows are searched one by one and untrimmed, so trailing spaces can match but text that
        // runs over two rows cannot.
        const std::string whole = text_at({0, row}, columns_);
        // In "║ OK" the text "OK" is at byte 4 but in column 2.
        if (const std::size_t found = whole.find(text); found != std::string::npos)
            return cell{character_count(whole.substr(0, found)), row};
    }
    return std::nullopt;
}

cell text_screen::locate(std::string_view text, int first_row) const {
    if (const auto place = find(text, first_row))
        return *place;
    throw failure("the screen does not show \"" + std::string(text) + '"');
}

std::ostream& operator<<(std::ostream& out, cell place) { return out << place.column << ',' << place.row; }

std::ostream& operator<<(std::ostream& out, const text_screen& screen) { return out << '\n' << screen.text(); }

} // namespace rig
