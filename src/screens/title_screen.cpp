#include "screens/title_screen.h"

#include "core/status.h"
#include "forms/display.h"
#include "forms/glyphs.h"
#include "records/settings.h"
#include "screens/palettes.h"

namespace screens {
namespace {

constexpr int title_line_width = 80;
constexpr std::string_view key_hints = "F1=Help  F3=OK  ESC=Cancel";

constexpr int about_width = 32;
constexpr int about_height = 15;

consteval forms::label centered(int row, std::string_view text) {
    return {row, (about_width - int(text.size())) / 2, text.data()};
}

constexpr forms::label about_text[] = {
    centered(0, "Lumivant"),
    centered(1, "Pictures over any DOS program"),
    forms::rule(2, 0, about_width),
    centered(5, "Revision"),
    centered(6, core::product_version),
    centered(11, "Enter opens a menu."),
    centered(12, "F1 explains what it does."),
};

} // namespace

title_screen::title_screen()
    : window(forms::palette::plain(forms::light_gray_on_black, forms::light_gray_on_black), edge::none) {
    resize(forms::display_columns(), forms::display_rows());
}

void title_screen::paint(forms::pen ink) {
    if (ink.row() < height() - 1)
        return ink.fill(0, width(), forms::glyph::light_shade);
    ink.set_color(Data.color_scheme.menus.text);
    ink.fill(0, width(), ' ');
    ink.write(0, "Lumivant  -  ");
    ink.write(title_line_width - int(key_hints.size()), key_hints);
}

about_box::about_box() : form(palette_of(Data.color_scheme.help), about_text) { resize(about_width, about_height); }

} // namespace screens
