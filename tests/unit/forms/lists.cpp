/*
 * Drives a scrolling list of rows and a wrapping text window by keys, then checks the rows, the
 * visible text and the memory blocks. The table form joins a list editor, two fields that edit its
 * current row and a button. Since lists take their memory from the fake DOS, tests can look for
 * leaks and make memory run out.
 */
#include "desk.h"
#include "forms/buttons.h"
#include "forms/choice_fields.h"
#include "forms/list_editor.h"
#include "forms/text_field.h"
#include "forms/text_window.h"

namespace {

using namespace forms;
using lists = desk;

struct suffix_row {
    runtime::fixed_text<4> letters;
    std::uint8_t kind;
};

/// Three rows in view over a button.
struct table_form : form {
    explicit table_form(std::string_view initials) : form(test_colors) {
        for (const char& initial : initials)
            EXPECT_TRUE(rows.append({runtime::fixed_text<4>({&initial, 1}), 0}));
    }

    // Rows end in a comma, with a plus before it where the kind is not 0: "x+,y,".
    std::string contents() {
        std::string all;
        for (int index = 0; index < rows.row_count(); ++index) {
            const suffix_row row = rows[index];
            all += std::string(row.letters.view()) + (row.kind != 0 ? "+," : ",");
        }
        return all;
    }

    // Must come before the two fields, which are built on it and bound to its current row.
    list_editor<suffix_row> rows{*this, {0, 0, 8, 3}, ""};
    text_field letters{rows, {0, 0, 3}, rows.row.letters.buffer()};
    choice_field kind{rows, {0, 4, 4}, rows.row.kind, "no,yes"};
    button ok{*this, {3, 0}, "OK", result::ok};
};

TEST_F(lists, the_editor_changes_inserts_and_deletes_rows) {
    struct editing {
        const char* before;
        const char* keys;
        const char* after;
        const char* top_row;
    };
    // Plus inserts before the current row, or after it if Down precedes Enter; Esc gives up the
    // insertion. Deleting the last row moves to the one above, and deleting from an empty list
    // does nothing. In the final case Up leaves the list, so x reaches no row, and Down comes back
    // to the first.
    for (const auto [before, keys, after, top_row] : {editing{"", "", "", "    no "},
                                                      {"abcde", "x\t \ty", "x+,y,c,d,e,", "x   yes"},
                                                      {"abcde", "{Down}{Down}{Down}x{Back} ", "a,b,c+,x,e,", "b   no "},
                                                      {"abcde", "{PgDn}{PgDn}x", "a,b,c,d,x,", "c   no "},
                                                      {"abc", "{Down}{Down}{Plus}{Down}\rx", "a,b,c,x,", "b   no "},
                                                      {"ab", "x{Plus}\ry{Plus}{Esc}", "y,x,b,", "y   no "},
                                                      {"abcd", "{PgDn}{Minus}{Minus}x", "a,x,", "a   no "},
                                                      {"ab", "{Minus}{Minus}{Minus}", "", "    no "},
                                                      {"ab", "{Up}x{Down}y", "y,b,", "y   no "}}) {
        SCOPED_TRACE(keys);
        table_form sheet(before);
        fill_in(sheet, keys);
        EXPECT_EQ(sheet.contents(), after);
        EXPECT_EQ(shown(sheet, {0, 0, 7}), top_row);
    }
    // The forms are gone by now, so a block still listed here has leaked.
    EXPECT_THAT(machine.blocks, testing::IsEmpty());
}

TEST_F(lists, a_list_that_cannot_grow_keeps_its_rows) {
    table_form sheet("a");
    // Further allocations find 0 paragraphs free; the loop then uses up the room that the list
    // already holds.
    machine.end_of_memory = 0;
    while (sheet.rows.append({"b", 1})) {
    }
    const std::string full = sheet.contents();
    fill_in(sheet, "{Plus}\r");
    EXPECT_EQ(sheet.contents(), full);
    EXPECT_EQ(beeps, 1);
}

TEST_F(lists, a_text_wraps_between_words_and_scrolls_when_the_screen_is_too_short) {
    // "one two" fills the width of 7 exactly. The word without spaces is cut after 7 characters,
    // and the line breaks bring the text to 35 lines, more than the screen has.
    const std::string text = "one two three\n\nC:\\@#%[LONG]" + std::string(30, '\n') + "end";
    text_window box(test_colors, text, 7);
    button ok(box, {}, "OK", result::ok);
    // Comes after the button is added, so that the layout can place it.
    box.lay_out();
    fill_in(box, "");
    std::string lines;
    for (int row = 0; row < 5; ++row)
        lines += shown(box, {row, 1, 7}) + '|';
    EXPECT_EQ(lines, "one two|three  |       |C:\\@#%[|LONG]  |");
    EXPECT_EQ(box.frame().height, 25);
    fill_in(box, "{End}");
    EXPECT_EQ(shown(box, {box.height() - 3, 1, 3}), "end");
}

} // namespace
