/*
 * Types keys into forms and compares the variables, the screen text and the beeps with tables of
 * expected results. Most tests describe a field by a row of values and a function that builds it,
 * and check() runs each row on a form of its own. The last two tests use whole forms with buttons
 * to cover movement, endings and cancelling.
 */
#include "desk.h"
#include "forms/buttons.h"
#include "forms/choice_fields.h"
#include "forms/color_field.h"
#include "forms/number_fields.h"
#include "forms/switch_fields.h"

namespace {

using namespace forms;

// The variable's value and the keys typed, then the value, screen text and number of beeps
// expected once the form has ended.
template <typename Value> struct typing {
    Value before;
    const char* keys;
    Value after;
    const char* text;
    int beeps = 0;
};

class fields : public desk {
protected:
    /// Each case gets a new form with the one field that `make` puts on it.
    template <typename Value> void check(std::initializer_list<typing<Value>> cases, auto make) {
        for (const typing<Value>& each : cases) {
            SCOPED_TRACE(each.keys);
            // Declared before the form, so that it outlives the field that edits it.
            Value variable = each.before;
            form sheet(test_colors);
            auto field = make(sheet, variable);
            // The count belongs to the desk and would otherwise carry over from the case before.
            beeps = 0;
            fill_in(sheet, each.keys);
            EXPECT_EQ(variable, each.after);
            EXPECT_EQ(shown(sheet, field.place), each.text);
            EXPECT_EQ(beeps, each.beeps);
        }
    }
};

TEST_F(fields, numbers_enter_from_the_right_and_must_be_in_range) {
    // The first digit replaces the old number, while a minus or a backspace works on it: 12 with
    // "-3" becomes -12, then -123. A number out of range may be typed but not left: 132 exceeds
    // 131, so the first F3 beeps, the backspace makes it 13, and the F3 that fill_in adds ends the
    // form.
    check<std::int16_t>({{12, "53", 53, "  53"},
                         {12, "\b", 1, "   1"},
                         {-7, "\b", 0, "   0"},
                         {12, "-3", -123, "-123"},
                         {12, " -5-", 5, "   5"},
                         {0, "1234", 123, " 123", 1},
                         {0, "x", 0, "   0", 1},
                         {0, "132{F3}\b", 13, "  13", 1}},
                        [](form& sheet, auto& value) {
                            return number_field(sheet, {0, 0, 4}, value, {-131, 131});
                        });
    // The typed number has to be held in more than 16 bits: 65536 wrapped to 0 would pass the tab
    // without the expected beep.
    check<std::uint16_t>({{1, "65535", 65535, "65535"}, {1, "65536\t ", 0, "    0", 1}, {9, "-", 9, "    9", 1}},
                         [](form& sheet, auto& value) {
                             return number_field(sheet, {0, 0, 5}, value, {0, 65535});
                         });
    // In a field one digit wide a new digit pushes out the last, without a beep.
    check<std::uint8_t>({{1, "456", 6, "6"}}, [](form& sheet, auto& value) {
        return number_field(sheet, {0, 0, 1}, value, {0, 7});
    });
}

TEST_F(fields, an_offset_is_a_number_or_the_cursor) {
    constexpr std::int16_t cursor = offset_field::at_cursor;
    // The cursor is a special value of the same variable. A digit typed after "c" is refused, but
    // one typed first replaces a cursor that was there before, as does one after a backspace.
    check<std::int16_t>({{5, "c", cursor, "CURSOR"},
                         {5, "c7", cursor, "CURSOR", 1},
                         {cursor, "", cursor, "CURSOR"},
                         {cursor, "9-", -9, "    -9"},
                         {cursor, "\b4", 4, "     4"}},
                        [](form& sheet, auto& value) {
                            return offset_field(sheet, {0, 0, 6}, value, {-9, 9}, "");
                        });
}

TEST_F(fields, hexadecimal_digits_fill_the_field) {
    // A backspace drops the lowest digit: 0xFF becomes 0xF, and a 1 makes it 0xF1. The fifth digit
    // of "BEEF1" does not fit and beeps.
    check<std::uint16_t>({{0xFF, "a", 0xA, "000a"},
                          {0xFF, "\b1", 0xF1, "00f1"},
                          {0, "BEEF1", 0xBEEF, "beef", 1},
                          {0xFF, " ", 0xFF, "00ff", 1}},
                         [](form& sheet, auto& value) {
                             return hex_field(sheet, {0, 0, 4}, value);
                         });
}

TEST_F(fields, decimals_are_kept_in_hundredths) {
    // A third decimal is rounded: .255 becomes 26 hundredths. Letters and the minus are passed
    // over silently here, unlike in the number field.
    check<int>({{5000, "33.3", 3330, "33.30 "},
                {5000, ".255", 26, "0.26  "},
                {5000, "{Right}x5", 5500, "55.00 "},
                {5000, "-", 5000, "50.00 "},
                {5000, "101{F3}\b", 1000, "10.00 ", 1}},
               [](form& sheet, auto& value) {
                   return decimal_field(sheet, {0, 0, 6}, value, {0, 10000});
               });
}

TEST_F(fields, a_text_is_replaced_by_the_first_key_or_edited_within_its_buffer) {
    using text = runtime::fixed_text<7>;
    // The buffer of 7 takes six characters, so the last two of eight beep. In the final case Ins
    // starts inserting: 1 makes "a1bcde", which is full, 2 beeps, and after the second Ins 3
    // overwrites the b. The field shows capitals throughout but stores just the typed letters that
    // way.
    check<text>({{"abc", "x", "X", "X   "},
                 {"abc", "{Right}x", "aXc", "AXC "},
                 {"abc", "{End}\b{Home}{Del}", "b", "B   "},
                 {"", "12345678", "123456", "1234", 2},
                 {"abcde", "{Ins}{Right}12{Ins}3", "a13cde", "A13C", 1}},
                [](form& sheet, text& value) {
                    return text_field(sheet, {0, 0, 4}, value.buffer(), "", trait::upper_case);
                });
}

TEST_F(fields, colours_step_round_within_their_part) {
    // The background steps from 7 to 0 and the foreground from 15 to 0, neither touching the
    // other: 0x7F becomes 0x0F or 0x70. A space flips the top bit.
    check<attribute>({{0x7F, "b", 0x0F, "Aa"}, {0x7F, "F", 0x70, "Aa"}, {0x0F, " x", 0x8F, "Aa", 1}},
                     [](form& sheet, auto& value) {
                         return color_field(sheet, {0, 0, 2}, value, "Aa", "");
                     });
}

TEST_F(fields, choices_are_cycled_or_picked) {
    // Empty entries get no number: OFF is 0, TRY 1, REQD 2 and AUTO 3.
    static constexpr char list[] = ",,OFF,,TRY,REQD,AUTO,";
    check<int>(
        {{3, " ", 0, "OFF "}, {0, "r", 2, "REQD"}, {9, "", 9, "    "}, {9, " ", 0, "OFF "}, {-1, " ", 0, "OFF "}},
        [](form& sheet, int& value) {
            return choice_field(sheet, {0, 0, 4}, value, list);
        });
    // Enter takes the entry and Esc keeps the old one. From AUTO, one Down still yields 3 and the
    // second comes round to OFF.
    check<int>({{1, " {Down}\r", 2, "REQD"},
                {9, "x ", 0, "OFF "},
                {1, " {Down}{Esc}", 1, "TRY "},
                {3, " {Down}\r", 3, "AUTO"},
                {3, " {Down}{Down}\r", 0, "OFF "}},
               [](form& sheet, int& value) {
                   return pick_field(sheet, {0, 0, 4}, value, list);
               });
}

TEST_F(fields, keys_move_round_the_form_and_end_it) {
    struct walk {
        const char* keys;
        result reason;
        int current;
    };
    // The protected field is passed over, so a tab from the box lands on OK. Up from the box and a
    // tab from COPY wrap round. Alt-C goes to CANCEL first, whose leading space does not count,
    // and then on to COPY.
    for (const auto [keys, reason, current] : {walk{"\t", result::ok, 2},
                                               {"{Up}\r", result::copy, 4},
                                               {"{End}\t{Esc}", result::cancel, 0},
                                               {"{Alt-C}{Alt-C}\r", result::copy, 4},
                                               {"\r{Right}{Left}c", result::chosen, 3},
                                               {"{PgDn}", result::next, 0},
                                               {" ", result::toggled, 0}}) {
        SCOPED_TRACE(keys);
        bool on = false;
        form sheet(test_colors);
        check_exit_field box(sheet, {0, 0}, on);
        yes_no_field locked(sheet, {1, 0}, on);
        button ok(sheet, {2, 0}, "OK", result::ok);
        button cancel(sheet, {2, 4}, " CANCEL", result::cancel);
        button copy(sheet, {2, 14}, "COPY", result::copy);
        locked.protect();
        EXPECT_EQ(fill_in(sheet, keys), reason);
        // The index follows the order in which the fields were put on the form, from 0 for the box
        // to 4 for COPY.
        EXPECT_TRUE(sheet.is_on(*std::array<field*, 5>{&box, &locked, &ok, &cancel, &copy}[current]));
    }
}

TEST_F(fields, a_cancel_takes_what_would_pass_and_forgets_the_rest_without_a_word) {
    struct cancel {
        const char* keys;
        int after;
        bool is_lost;
    };
    // 99 lies within 0 to 9999 and is stored even on Esc. 12345 does not, so the variable stays 7
    // and the form reports the loss. Going to the cancel button by Alt-C must not beep about it
    // either.
    for (const auto [keys, after, is_lost] :
         {cancel{"{Esc}", 7, false}, {"99{Esc}", 99, false}, {"12345{Esc}", 7, true}, {"12345{Alt-C}\r", 7, true}}) {
        SCOPED_TRACE(keys);
        std::int16_t value = 7;
        form sheet(test_colors);
        number_field number(sheet, {0, 0, 5}, value, {0, 9999});
        button cancel(sheet, {1, 0}, "CANCEL", result::cancel);
        beeps = 0;
        EXPECT_EQ(fill_in(sheet, keys), result::cancel);
        EXPECT_EQ(value, after);
        EXPECT_EQ(sheet.has_lost_typing(), is_lost);
        EXPECT_EQ(beeps, 0);
    }
}

} // namespace
