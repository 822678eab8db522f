#include "records/text_screen.h"

#include "fake/dos.h"
#include "pc/file.h"

#include <gtest/gtest.h>

namespace {

using records::text_screen_header;

class text_screen : public testing::Test {
protected:
    /// A screen whose every cell holds the letter of its row, from A, in the colour of its column.
    static std::string grab(int columns, int rows, bool has_header = true) {
        const text_screen_header header{.cursor_column = 5,
                                        .cursor_row = 2,
                                        .last_column = std::int16_t(1 - columns),
                                        .last_row = std::int16_t(1 - rows)};
        std::string file = has_header ? std::string(reinterpret_cast<const char*>(&header), sizeof header) : "";
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                file += {char('A' + row), char(column)};
        return file;
    }

    /// The shape that the reader tells, or nothing.
    std::optional<std::tuple<int, int, int>> shape_of(const std::string& contents) {
        machine.files["SCREEN.LVT"] = contents;
        const pc::file file("SCREEN.LVT");
        text_screen_header header;
        if (!records::read_text_screen_header(file, header))
            return std::nullopt;
        return std::tuple(header.columns(), header.rows(), header.cursor_column);
    }

    /// Each row of an 80 x 25 page that was all dots, as its letters.
    std::vector<std::string> page_after(const std::string& contents) {
        constexpr int columns = 80, rows = 25;
        const pc::far_pointer page = pc::far_at(0xB800);
        for (int cell = 0; cell < columns * rows; ++cell)
            pc::poke16(page + 2 * cell, '.');
        machine.files["SCREEN.LVT"] = contents;
        const pc::file file("SCREEN.LVT");
        text_screen_header header;
        EXPECT_TRUE(records::read_text_screen_header(file, header));
        records::read_text_screen_cells(file, header, page, columns, rows);
        std::vector<std::string> shown(rows);
        for (int cell = 0; cell < columns * rows; ++cell)
            shown[cell / columns] += char(pc::peek8(page + 2 * cell));
        return shown;
    }

    fake::dos machine;
};

TEST_F(text_screen, takes_its_shape_from_the_header_or_else_from_its_size) {
    using shape = std::tuple<int, int, int>;
    EXPECT_EQ(shape_of(grab(40, 25)), shape(40, 25, 5));
    EXPECT_EQ(shape_of(grab(132, 50)), shape(132, 50, 5));
    EXPECT_EQ(shape_of(grab(80, 25, false)), shape(80, 25, 0));
    EXPECT_EQ(shape_of(grab(10, 5, false)), shape(80, 1, 0)) << "bare cells lie 80 to a row";
    EXPECT_EQ(shape_of(grab(40, 25).substr(0, 10)), std::nullopt) << "a header cut short";
    EXPECT_EQ(shape_of(""), std::nullopt);
}

TEST_F(text_screen, keeps_each_stored_row_on_a_row_of_the_page) {
    const std::vector<std::string> narrow = page_after(grab(40, 25));
    EXPECT_EQ(narrow[1], std::string(40, 'B') + std::string(40, '.'));
    EXPECT_EQ(narrow[24], std::string(40, 'Y') + std::string(40, '.'));

    const std::vector<std::string> wide = page_after(grab(132, 50));
    EXPECT_EQ(wide[1], std::string(80, 'B'));
    EXPECT_EQ(wide[24], std::string(80, 'Y'));

    const std::vector<std::string> bare = page_after(grab(80, 25, false));
    EXPECT_EQ(bare[0], std::string(80, 'A'));
    EXPECT_EQ(bare[24], std::string(80, 'Y'));
}

} // namespace
