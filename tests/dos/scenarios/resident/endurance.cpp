#include "fixture.h"
#include "rig/bios_data.h"
#include "rig/stack_gauge.h"

#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <map>
#include <random>
#include <span>
#include <sstream>

// A long run of pop-ups over a program that keeps checking itself, with the watch looking at its screen on every other
// clock tick. The steps come from a fixed seed, so a failure can be had again. `make test` does a short run;
// LV_ENDURANCE=1000 asks for a thousand pop-ups.

namespace {

using namespace rig;

constexpr unsigned seed = 20'061'230;
constexpr int short_run = 30;

int pop_ups_wanted() {
    const char* const asked = std::getenv("LV_ENDURANCE");
    return asked ? std::stoi(asked) : short_run;
}

const image pictures[] = {
    image(64, 40, [](int x, int y) { return standard_colour((x ^ y) % 16); }),
    image(48, 56, [](int x, int y) { return standard_colour((x / 8 + y / 4) % 16); }),
};

/// Keys that leave the viewer, or the menu, where it is.
constexpr std::string_view viewer_keys[] = {"Right", "Left", "Down", "Up", "F9", "F10", "b", "GrayPlus"};
constexpr std::string_view menu_keys[] = {"Down", "Up", "PgDn", "PgUp", "Home", "End"};
constexpr std::string_view ordinary_keys = "abcdefghijklmnopqrstuvwxyz ,.;";

constexpr std::string_view menu_item = "Grab screen image";
constexpr std::string_view grab_notice = "Screen grabbed to file";
constexpr std::string_view first_listed = "fractal .pcx";
constexpr std::string_view chosen_picture = "►p1      .pcx";
constexpr std::string_view box_side = "║";
constexpr std::string_view help_end = "Press ESC key to continue...";

/// What ENDURE shares at the start of its program.
struct [[gnu::packed]] endure_variables {
    std::uint8_t harm;
    std::uint8_t unused;
    std::uint16_t keys;
};

/// The handle tables of every program in memory, by their PSPs.
using handle_tables = std::map<std::uint16_t, bytes>;

class endurance : public resident_scenario {
protected:
    endurance() {
        for (std::size_t number = 0; number < std::size(pictures); ++number)
            put("P" + std::to_string(number + 1) + ".PCX", to_pcx(pictures[number], {"-planes=4"}));
    }

    /// Free blocks are left out, since DOS joins them only when it needs to.
    std::vector<memory_block> allocated_blocks() {
        std::vector<memory_block> blocks = memory_blocks();
        std::erase_if(blocks, [](const memory_block& block) { return block.owner == 0; });
        return blocks;
    }

    handle_tables open_handles() {
        // A program's own PSP starts its first block.
        constexpr address table_size = 0x32, table_place = 0x34;
        handle_tables tables;
        for (const memory_block& block : memory_blocks()) {
            if (block.owner != block.segment)
                continue;
            const auto size = guest().peek<std::uint16_t>(linear(block.segment, table_size));
            const auto place = guest().peek<far_pointer>(linear(block.segment, table_place));
            tables[block.segment] = guest().read(place.target(), size);
        }
        return tables;
    }

    endure_variables endure() { return guest().peek<endure_variables>(endure_); }

    /// From 0 to `most`, evenly.
    int draw(std::size_t most) { return std::uniform_int_distribution(0, int(most))(random_); }

    void press_some(std::span<const std::string_view> keys, int most) {
        for (int count = draw(most); count > 0; --count)
            press(keys[draw(keys.size() - 1)]);
    }

    void wait_for_text() {
        wait_for_mode(3);
        wait_for_idle();
    }

    /// The viewer puts a small picture in the middle of the screen.
    void wait_for_shown_picture(const image& picture) {
        wait_until([&] { return video_mode() > 7; }, "a picture");
        const image screen = pixels();
        wait_for_picture(picture, (screen.width() - picture.width()) / 2, (screen.height() - picture.height()) / 2);
    }

    void view() {
        press("Alt-V");
        wait_for_shown_picture(pictures[shown_]);
        press_some(viewer_keys, 2);
        press("Esc");
        wait_for_text();
    }

    /// The program writes a new name on its screen, and the watch shows that picture in a passive viewer. A key for
    /// the program ends it there, Esc ends it for nothing, and Alt-E makes it take commands.
    void change_name() {
        shown_ = (shown_ + 1) % std::size(pictures);
        ++keys_;
        press(std::to_string(shown_ + 1));
        wait_for_shown_picture(pictures[shown_]);
        switch (draw(2)) {
        case 0: type_ordinary_key(); break;
        case 1: press("Esc"); break;
        default:
            press("Alt-E");
            press_some(viewer_keys, 2);
            press("Esc");
        }
        wait_for_text();
    }

    void open_menu() {
        press("Alt-Q");
        wait_for(menu_item);
        press_some(menu_keys, 3);
        press("Esc");
        wait_for_absence(menu_item);
    }

    /// Either views a picture from the list, which grabs make longer, or leaves it at once.
    void open_file_list() {
        press("Alt-Q", "f");
        wait_for(first_listed);
        if (draw(1)) {
            press("p");
            wait_for(chosen_picture);
            press("Enter");
            wait_for_shown_picture(pictures[0]);
            press("Esc");
            wait_for_mode(3);
            wait_for(chosen_picture);
        }
        press("Esc");
        wait_for_absence(box_side);
    }

    /// Reads the menu's help, from the help file.
    void open_help() {
        press("Alt-Q", "h");
        wait_for(help_end);
        press("Esc");
        wait_for(menu_item);
        press("Esc");
        wait_for_absence(menu_item);
    }

    void grab() {
        press("Alt-G");
        wait_for(grab_notice);
        press("Esc");
        wait_for_absence(grab_notice);
    }

    void type_ordinary_key() {
        press(std::string(1, ordinary_keys[draw(ordinary_keys.size() - 1)]));
        ++keys_;
    }

    /// One pop-up of a kind drawn at random, with keys for the program before it now and then.
    std::string_view pop_up() {
        for (int count = draw(2); count > 0; --count)
            type_ordinary_key();
        switch (draw(11)) {
        case 0:
        case 1:
        case 2: view(); return "view";
        case 3:
        case 4: change_name(); return "auto view";
        case 5:
        case 6: open_menu(); return "menu";
        case 7:
        case 8: open_file_list(); return "file list";
        case 9: open_help(); return "help";
        default: grab(); return "grab";
        }
    }

    void start_endure() {
        start("ENDURE");
        wait_for_idle();
        endure_ = linear(program_segment("ENDURE"), shared_variables_offset);
        change_name();
    }

    std::mt19937 random_{seed};
    address endure_ = 0;
    std::size_t shown_ = std::size(pictures) - 1;
    int keys_ = 0;
};

TEST_F(endurance, a_program_popped_up_over_again_and_again_stays_unharmed_and_nothing_leaks) {
    const int wanted = pop_ups_wanted();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    boot();
    strict_dos dos(*this);
    install(with_auto_view(records::poll_method::timer));
    stack_gauge stack(*this, "LVTSR", "stack_bottom");
    run("CLS");
    const auto resources_before = resources();
    const auto blocks_before = allocated_blocks();

    start_endure();
    const handle_tables handles_before = open_handles();
    std::map<std::string_view, int> done{{"auto view", 1}};
    for (int count = 1; count < wanted; ++count) {
        const std::string_view kind = pop_up();
        ++done[kind];
        const endure_variables now = endure();
        const auto step = [&] { return testing::Message() << "after pop-up " << count + 1 << ", " << kind; };
        ASSERT_EQ(int(now.harm), 0) << step();
        ASSERT_EQ(now.keys, keys_) << step();
        ASSERT_EQ(dos.reentries(), 0) << step();
    }
    EXPECT_EQ(open_handles(), handles_before);
    press("Esc");
    EXPECT_EQ(wait_for_exit(), 0);
    std::ostringstream keys_read;
    keys_read << "Keys: " << std::uppercase << std::hex << std::setw(4) << std::setfill('0') << keys_;
    EXPECT_TRUE(shows(keys_read.str()));

    EXPECT_EQ(guest().peek<std::uint8_t>(bios_data::shift_flags) & 0x0F, 0) << "a shift key is held";
    EXPECT_EQ(capture("ECHO typed").output, "typed\r\n");
    press("Alt-Q");
    wait_for(menu_item);
    press("Esc");
    wait_for_absence(menu_item);

    EXPECT_EQ(resources(), resources_before);
    EXPECT_EQ(allocated_blocks(), blocks_before);
    const std::size_t deepest = stack.deepest();
    EXPECT_LT(deepest, stack.size());
    std::cout << "Seed " << seed << ": " << wanted << " pop-ups (";
    for (const auto& [kind, count] : done)
        std::cout << count << ' ' << kind << (kind == done.rbegin()->first ? "" : ", ");
    std::cout << "), " << keys_ << " keys for the program; resident stack " << deepest << " of " << stack.size()
              << " bytes at most\n";
}

} // namespace
