/*
 * Gives names to single-byte codes of the PC's text font, written as hexadecimal escapes so that
 * the encoding of the source text cannot change the byte that is drawn.
 */
#pragma once

/// The drawing characters of the PC's text font.
namespace forms::glyph {

constexpr char arrow_up = '\x18';
constexpr char arrow_down = '\x19';
constexpr char light_shade = '\xB0';
constexpr char vertical = '\xB3';
constexpr char right_tee = '\xB4';
constexpr char top_right = '\xBF';
constexpr char bottom_left = '\xC0';
constexpr char left_tee = '\xC3';
constexpr char horizontal = '\xC4';
constexpr char bottom_right = '\xD9';
constexpr char top_left = '\xDA';
constexpr char block = '\xDB';
constexpr char check_mark = '\xFB';

} // namespace forms::glyph
