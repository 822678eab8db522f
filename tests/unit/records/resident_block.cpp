#include "records/resident_block.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace records;

/// The interrupts of the switched hooks that the settings want.
std::vector<int> wanted_by(runtime::flags<hot_key_source> sources, runtime::flags<poll_method> pacing) {
    std::vector<int> interrupts;
    for (const hook which : switched_hooks)
        if (is_hook_wanted(which, sources, pacing))
            interrupts.push_back(which.interrupt);
    return interrupts;
}

TEST(resident_block, hooks_what_the_hot_keys_and_the_watch_pacing_need) {
    using enum hot_key_source;
    const struct {
        runtime::flags<hot_key_source> sources;
        runtime::flags<poll_method> pacing;
        std::vector<int> interrupts;
    } cases[] = {
        {{}, {}, {0x28}},
        {print_screen, {}, {0x05, 0x28}},
        {keyboard, poll_method::timer, {0x16, 0x1C, 0x28}},
        {{}, poll_method::keyboard, {0x16, 0x28}},
        {{}, poll_method::idle, {0x28}},
        {{keyboard, print_screen}, poll_method::keyboard, {0x05, 0x16, 0x28}},
    };
    for (const auto& expected : cases)
        EXPECT_EQ(wanted_by(expected.sources, expected.pacing), expected.interrupts)
            << int(expected.sources.bits) << " " << int(expected.pacing.bits);
}

TEST(resident_block, tells_a_vector_that_leads_to_us_from_one_that_another_program_took) {
    constexpr std::uint16_t block_segment = 0x0900;
    constexpr pc::far_pointer saved = pc::far_at(0xF000, 0x1234);
    const struct {
        const char* why;
        bool hooked;
        pc::far_pointer vector;
        bool leads_to_resident, is_taken_over;
    } cases[] = {
        {"at our handler", true, pc::far_at(block_segment, 0x0123), true, false},
        {"elsewhere in our segment", true, pc::far_at(block_segment, 0x0456), true, false},
        {"hooked after us", true, pc::far_at(0x0C00, 0x0100), false, true},
        {"put back to what we saved", true, saved, false, false},
        {"not hooked yet", false, saved, false, false},
        {"taken since we saved it", false, pc::far_at(0x0C00, 0x0100), false, true},
    };
    for (const auto& expected : cases) {
        const vector_record record{saved, 0x0123, expected.hooked, expected.hooked};
        EXPECT_EQ(record.leads_to_resident(expected.vector, block_segment), expected.leads_to_resident) << expected.why;
        EXPECT_EQ(record.is_taken_over(expected.vector, block_segment), expected.is_taken_over) << expected.why;
    }
}

} // namespace
