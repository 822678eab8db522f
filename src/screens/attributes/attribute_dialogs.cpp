#include "screens/attributes/attribute_dialogs.h"

#include "forms/glyphs.h"
#include "screens/attributes/attribute_parts.h"
#include "screens/dialog.h"

namespace screens {
namespace {

constexpr int field_column = 42;
constexpr forms::area color_samples(3, 2, 2, 8);

consteval auto labels_for(int width, int heading_column) {
    // clang-format off
    return std::to_array<forms::label>({
        {1, 3, "Color Choices"},
                                  {2, 30, "Blink     :"},
        {3, 6, "0 - black"},      {3, 30, "Bright    :"},
        {4, 6, "1 - blue"},
        {5, 6, "2 - green"},      {5, 29, "Foreground"},
        {6, 6, "3 - cyan"},       {6, 32, "Option  :"},
        {7, 6, "4 - red"},        {7, 32, "Color   :"},
        {8, 6, "5 - magenta"},
        {9, 6, "6 - brown"},      {9, 29, "Background"},
        {10, 6, "7 - white"},     {10, 32, "Option  :"},
                                  {11, 32, "Color   :"},
        {13, heading_column, "Current setting:"},
        forms::rule(15, 0, width),
    });
    // clang-format on
}

/// What sets the two dialogs apart.
struct dialog_style {
    const char* title;
    int help_chapter;
    decltype(labels_for(0, 0)) labels;
    int ok_column;
    const char* switch_options;
    int switch_width;
    const char* color_options;
    int color_width;

    constexpr int width() const { return labels.back().place.width; }
};

constexpr dialog_style select_style{
    .title = "Text Select Attributes",
    .help_chapter = chapter::select_attributes,
    .labels = labels_for(55, 20),
    .ok_column = 15,
    .switch_options = "On,Off,Don't care",
    .switch_width = 10,
    .color_options = "Find,Exclude,Don't care",
    .color_width = 10,
};

constexpr dialog_style change_style{
    .title = "Text Display Attributes",
    .help_chapter = chapter::change_attributes,
    .labels = labels_for(52, 19),
    .ok_column = 14,
    .switch_options = "On,Off,Leave",
    .switch_width = 5,
    .color_options = "Force,Leave",
    .color_width = 7,
};

/// A colour's number. It is empty and out of reach while the option above it takes no colour.
class color_number_field final : public forms::number_field {
public:
    color_number_field(forms::form& owner, int row, std::int8_t& color)
        : number_field(owner, {row, field_column, 1}, color, {0, color_samples.height - 1},
                       "Enter attribute number (0-7)") {}

    forms::field_text text() const override { return takes_cursor() ? number_field::text() : forms::field_text(); }
    void follow_option() { protect(variable.get() == part_choice::no_color); }
};

/// All of `attribute_dialog` that does not depend on the type of its record.
class basic_attribute_dialog : public dialog {
protected:
    explicit basic_attribute_dialog(const dialog_style& style)
        : dialog(style.title, style.help_chapter, style.labels, panel::second), style(style) {}

    virtual part_choice read(attribute_part part) const = 0;
    virtual void write(attribute_part part, part_choice choice) = 0;
    virtual attribute_words describe() const = 0;

    void load();

private:
    void paint(forms::pen ink) override;
    void handled(forms::field& /*current*/) override { store(); }

    bool may_leave(forms::field& /*current*/, result /*reason*/) override {
        store();
        return true;
    }

    void store();

    const dialog_style& style;
    std::array<part_choice, attribute_parts.size()> choices{};
    attribute_words words;

    forms::pick_field blink{*this, {2, field_column, style.switch_width}, choices[0].option, style.switch_options};
    forms::pick_field bright{*this, {3, field_column, style.switch_width}, choices[1].option, style.switch_options};
    forms::pick_field fg_option{*this, {6, field_column, style.color_width}, choices[2].option, style.color_options};
    color_number_field fg_color{*this, 7, choices[2].color};
    forms::pick_field bg_option{*this, {10, field_column, style.color_width}, choices[3].option, style.color_options};
    color_number_field bg_color{*this, 11, choices[3].color};
    forms::button ok{*this, {16, style.ok_column}, "  OK  ", result::ok};
    forms::button cancel{*this, {16, style.ok_column + 19}, "CANCEL", result::cancel};
    forms::caption setting{*this, {14, 0, style.width()}, words.c_str(), forms::trait::centered};
};

void basic_attribute_dialog::load() {
    for (std::size_t index = 0; index < choices.size(); ++index)
        choices[index] = read(attribute_parts[index]);
    fg_color.follow_option();
    bg_color.follow_option();
    words = describe();
}

/// A part that the user has not changed keeps its bits, and another option starts with black.
void basic_attribute_dialog::store() {
    for (std::size_t index = 0; index < choices.size(); ++index) {
        const part_choice wanted = choices[index];
        const part_choice held = read(attribute_parts[index]);
        if (wanted != held)
            write(attribute_parts[index], wanted.option == held.option ? wanted : part_choice{wanted.option, 0});
    }
    load();
}

void basic_attribute_dialog::paint(forms::pen ink) {
    dialog::paint(ink);
    if (!color_samples.has_row(ink.row()))
        return;
    const int color = ink.row() - color_samples.row;
    const int blink = colors.text & forms::blinking;
    // Each sample stands on black, so that the one of the window's own colour shows too.
    ink.set_color(blink);
    ink.fill(color_samples.column - 1, color_samples.width + 2, ' ');
    ink.set_color(color | blink);
    // A monochrome screen makes black on black readable, so black is shown by its background.
    ink.fill(color_samples.column, color_samples.width, color == 0 ? ' ' : forms::glyph::block);
}

template <typename Record> class attribute_dialog final : public basic_attribute_dialog {
public:
    attribute_dialog(const dialog_style& style, const Record& original)
        : basic_attribute_dialog(style), working(original) {
        load();
    }

    Record working;

private:
    part_choice read(attribute_part part) const override { return choice_in(working, part); }
    void write(attribute_part part, part_choice choice) override { choose(working, part, choice); }
    attribute_words describe() const override { return describe_attributes(working); }
};

} // namespace

void edit_attributes(records::select_attributes& test) {
    attribute_dialog form(select_style, test);
    if (!form.edit(form.working, test))
        return;
    test = form.working;
    close_empty_exclusion(test);
}

void edit_attributes(records::change_attributes& change) {
    attribute_dialog form(change_style, change);
    if (form.edit(form.working, change))
        change = form.working;
}

} // namespace screens
