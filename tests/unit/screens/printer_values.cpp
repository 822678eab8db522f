/*
 * Checks the conversion between printer options in dots and form values in hundredths of an inch.
 * The resolution follows from printer type and quality, so storing the same values after a change
 * gives other dot counts, and a page that cannot be used is refused.
 */
#include "screens/settings/printer_values.h"

#include <gtest/gtest.h>

namespace screens {
namespace {

using namespace records;

// At 300 dots per inch, a page of 2550 dots is 8.50 inches wide. The left margin of 75 and the
// print width of 2400 leave 75 dots, or 0.25 inch, on the right.
constexpr printer_options letter_page{75,
                                      75,
                                      2400,
                                      3150,
                                      2550,
                                      3300,
                                      printer_kind::laserjet,
                                      0,
                                      1,
                                      print_quality::quality,
                                      print_scale::full,
                                      scale_mode::best_fit};

TEST(printer_values, keep_their_inches_when_the_resolution_changes) {
    printer_values values = values_of(letter_page);
    EXPECT_EQ(std::tuple(values.page_width, values.left, values.right, values.bottom), std::tuple(850, 25, 25, 25));

    printer_options options = letter_page;
    values.quality = print_quality::draft;
    ASSERT_EQ(store_printer_values(values, options), page_fault::none);
    // At 150 dots per inch 0.25 inch is 37.5 dots, cut to 37, while the width of 8.00 inches gives
    // 1200.
    EXPECT_EQ(std::tuple(options.page_width, options.left_margin, options.print_width), std::tuple(1275, 37, 1200));

    values.type = printer_kind::dot_matrix;
    values.scale = scaling::three_quarters;
    ASSERT_EQ(store_printer_values(values, options), page_fault::none);
    // 510 dots for 8.50 inches means 60 per inch. The single scaling value fills two fields of the
    // record.
    EXPECT_EQ(std::tuple(options.page_width, options.print_scale, options.scale_mode),
              std::tuple(510, print_scale::three_quarters, scale_mode::fixed));
    EXPECT_EQ(values_of(options), values);
}

TEST(printer_values, that_describe_no_usable_page_are_refused) {
    // A left margin of 8.25 inches and the right one of 0.25 use up the whole width. A height of
    // 21846 hundredths is 65538 dots, past the 16-bit limit of 65535.
    const struct {
        int printer_values::*length;
        int hundredths;
        page_fault fault;
    } cases[] = {
        {&printer_values::left, 825, page_fault::no_printable_area},
        {&printer_values::bottom, 5000, page_fault::no_printable_area},
        {&printer_values::page_height, 21846, page_fault::too_large},
    };
    for (const auto& [length, hundredths, fault] : cases) {
        printer_values values = values_of(letter_page);
        values.*length = hundredths;
        printer_options options = letter_page;
        EXPECT_EQ(store_printer_values(values, options), fault);
        // A refusal must leave the options as they were.
        EXPECT_EQ(values_of(options), values_of(letter_page));
    }
}

} // namespace
} // namespace screens
