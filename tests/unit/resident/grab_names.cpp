#include "resident/grab/grab_names.h"
#include "fake/dos.h"
#include "records/settings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>

namespace {

using resident::grab_kind;

constexpr unsigned grab_numbers = 10000;

std::string grab_name(unsigned number) {
    char name[sizeof "GRAB0000.LVT"];
    std::snprintf(name, sizeof name, "GRAB%04u.LVT", number);
    return name;
}

struct grab_names : testing::Test {
    fake::dos dos;

    grab_names() {
        Data = {};
        Data.grab_dir.assign(".");
    }

    void take_all_names_but(std::initializer_list<unsigned> free) {
        for (unsigned number = 0; number < grab_numbers; ++number)
            dos.files[grab_name(number)] = "";
        for (const unsigned number : free)
            dos.files.erase(grab_name(number));
    }

    std::string next_name() {
        runtime::path name;
        return resident::next_grab_name(grab_kind::text_screen, name) ? std::string(name.view()) : "none";
    }

    /// Wherever the count stood, the last name handed out is this one afterwards.
    void hand_out(unsigned number) {
        take_all_names_but({number});
        ASSERT_EQ(next_name(), grab_name(number));
    }
};

TEST_F(grab_names, go_on_from_0000_after_9999_and_run_out_only_when_every_one_is_taken) {
    const struct {
        std::initializer_list<unsigned> free;
        std::string next;
    } cases[] = {
        {{9999, 3}, "GRAB9999.LVT"}, {{0, 3}, "GRAB0000.LVT"}, {{3, 9997}, "GRAB0003.LVT"},
        {{9997}, "GRAB9997.LVT"},    {{9998}, "GRAB9998.LVT"}, {{}, "none"},
    };
    for (const auto& [free, next] : cases) {
        hand_out(9998);
        take_all_names_but(free);
        EXPECT_EQ(next_name(), next) << free.size();
    }
    EXPECT_TRUE(dos.handles.empty());
}

TEST_F(grab_names, are_not_used_up_by_a_grab_that_fails) {
    hand_out(9999);
    dos.files.clear();
    runtime::path name;
    EXPECT_FALSE(resident::write_grab_file(grab_kind::text_screen, name, [](const char*) { return false; }));
    EXPECT_EQ(name.view(), "GRAB0000.LVT");
    EXPECT_EQ(next_name(), "GRAB0000.LVT");

    // Nor by one that finds no name.
    hand_out(41);
    take_all_names_but({});
    EXPECT_FALSE(resident::write_grab_file(grab_kind::text_screen, name, [](const char*) { return true; }));
    dos.files.clear();
    EXPECT_EQ(next_name(), "GRAB0042.LVT");
}

} // namespace
