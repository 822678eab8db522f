/*
 * Plays the resident part for the code that finds, installs, updates and removes it. The block at
 * block_segment and the settings at 0x0700 are real records in the fake memory, and a map of
 * vectors stands behind functions 0x25 and 0x35. A run goes through tsr_find, an edit of Data,
 * tsr_install_or_remove and tsr_resume, and the tests then look at which interrupts are hooked and
 * active. Requests arrive through function 0x2B, where on_request acts as the viewer.
 */
#include "core/fixture.h"
#include "core/view_requests.h"
#include "pc/process.h"

namespace core {
namespace {

using namespace records;
using testing::ElementsAre;

constexpr std::uint16_t block_segment = 0x0900;
constexpr std::uint16_t resident_psp = 0x0600;
constexpr std::uint16_t resident_environment = 0x0500;
constexpr pc::far_pointer bios_handler = pc::far_at(0xF000, 0x1234);
constexpr pc::far_pointer foreign_handler = pc::far_at(0x0C00, 0x0100);
constexpr std::array all_hooks{print_screen_hook, keyboard_hook, timer_hook, dos_hook, idle_hook};

/// LVTSR as it waits for LVMAIN's verdict.
class resident_link : public main_program {
protected:
    resident_link() {
        block = {};
        block.interface_version = current_interface_version;
        block.data_segment = 0x0700;
        block.psp = resident_psp;
        for (const hook which : all_hooks) {
            // The DOS and idle interrupts, 0x21 and 0x28, are hooked from the start, and the other
            // three still lead to the BIOS. The block and the vectors have to agree on this.
            const bool is_hooked = which.interrupt >= dos_hook.interrupt;
            block[which] = {bios_handler, which.interrupt, is_hooked, is_hooked};
            vectors[which.interrupt] = is_hooked ? pc::far_at(block_segment, which.interrupt) : bios_handler;
        }
        // The program and its environment are two blocks of memory, and a removal has to free
        // both.
        blocks[resident_psp] = 0x400;
        blocks[resident_environment] = 0x10;
        pc::poke16(pc::far_at(resident_psp, pc::psp_environment), resident_environment);
        functions[0x25] = [this](pc::registers& call) {
            vectors[pc::low_byte(call.ax)] = pc::far_at(call.ds, call.dx);
        };
        functions[0x35] = [this](pc::registers& call) {
            call.bx = vectors[pc::low_byte(call.ax)].offset;
            call.es = vectors[pc::low_byte(call.ax)].segment;
        };
        functions[0x2B] = [this](pc::registers& call) {
            // The flag is cleared as it is read, so a pending action runs once however often the
            // request comes. Without the flag the request does nothing.
            if (request{call.bx} == request::run_pending_action && std::exchange(block.pending, false))
                on_request();
            call = {.ax = 2, .es = block_segment};
        };
    }

    /// One whole run of LVMAIN that ends as the screens do.
    void run(const std::function<void()>& edit) {
        // The order matters: the edit runs after the search, when the resident part is already
        // suspended, and what was hooked becomes active again only with tsr_resume.
        tsr_find();
        edit();
        EXPECT_TRUE(tsr_install_or_remove());
        tsr_resume();
    }

    void install() {
        run([] {
            set_defaults();
            Data.install_state = install_state::requested;
        });
        EXPECT_EQ(printed(), "Installing TSR...\n");
    }

    // Takes the flag to look at, hooked or active. The numbers come in the order of all_hooks,
    // which is ascending, so tests can list them that way.
    std::vector<int> interrupts_that_are(bool vector_record::*state) {
        std::vector<int> numbers;
        for (const hook which : all_hooks)
            if (block[which].*state)
                numbers.push_back(which.interrupt);
        return numbers;
    }

    // Both refer straight into the fake memory, so a test sees at once what the code writes there
    // and can change it as the resident part would.
    resident_block& block = *reinterpret_cast<resident_block*>(at(pc::far_at(block_segment)));
    settings& resident = *reinterpret_cast<settings*>(at(pc::far_at(0x0700)));
    std::map<int, pc::far_pointer> vectors;
    std::function<void()> on_request;
};

TEST_F(resident_link, hooks_what_the_settings_call_for_and_suspends_it_meanwhile) {
    install();
    EXPECT_EQ(resident.install_state, install_state::installed);
    EXPECT_THAT(interrupts_that_are(&vector_record::active), ElementsAre(0x16, 0x21, 0x28));
    EXPECT_EQ(vectors[0x16], pc::far_at(block_segment, 0x16));

    run([&] {
        // During the edit the keyboard and idle hooks rest, and only 0x21 stays active.
        EXPECT_THAT(interrupts_that_are(&vector_record::active), ElementsAre(0x21));
        Data.hot_key_table.hot_key_method = hot_key_source::print_screen;
        Data.watch_options.int_no = poll_method::timer;
    });
    EXPECT_THAT(interrupts_that_are(&vector_record::active), ElementsAre(0x05, 0x1C, 0x21, 0x28));
    EXPECT_EQ(vectors[0x16], bios_handler);
    EXPECT_EQ(block.watch_method, poll_method::timer);
    EXPECT_TRUE(resident.live_flags.has(option::watch));

    // Another program has taken both vectors. 0x05 cannot be given back without cutting that
    // program off, so it stays hooked but inactive. 0x16, which the defaults call for, is not
    // hooked, and the problem is reported.
    vectors[0x05] = vectors[0x16] = foreign_handler;
    run(set_defaults);
    EXPECT_EQ(printed(), "Problem vectoring interrupt number 0x16\n\n");
    EXPECT_THAT(interrupts_that_are(&vector_record::hooked), ElementsAre(0x05, 0x21, 0x28));
    EXPECT_THAT(interrupts_that_are(&vector_record::active), ElementsAre(0x21, 0x28));
    EXPECT_EQ(vectors[0x05], foreign_handler);
}

TEST_F(resident_link, keeps_the_edited_settings_whether_or_not_a_removal_succeeds) {
    install();
    tsr_find();
    Data.max_ems = 123;
    // The part's own handler is kept aside, so that the vector can be restored and the removal
    // tried again.
    const pc::far_pointer own_handler = std::exchange(vectors[0x16], foreign_handler);
    EXPECT_EQ(tsr_remove(), vector_taken_over);
    // A removal that is refused leaves everything in place, including the memory, as the other
    // handler may still call into it.
    EXPECT_TRUE(tsr_present() && blocks.contains(resident_psp));
    EXPECT_EQ(Data.install_state, install_state::installed);

    vectors[0x16] = own_handler;
    EXPECT_EQ(tsr_remove(), 0);
    EXPECT_FALSE(tsr_present() || blocks.contains(resident_psp) || blocks.contains(resident_environment));
    EXPECT_THAT(vectors, testing::Each(testing::Pair(testing::_, bios_handler)));
    EXPECT_EQ(Data.install_state, install_state::not_installed);
    EXPECT_EQ(Data.max_ems, 123);
    // write_config refuses settings without a revision, so this shows that Data is still complete
    // after the removal.
    EXPECT_TRUE(write_config(""));
}

TEST_F(resident_link, leaves_the_memory_of_an_unwanted_part_to_its_own_program) {
    // The settings do not ask for an installation, so the two early hooks are undone. The memory
    // is not freed from here, unlike after tsr_remove.
    run(set_defaults);
    EXPECT_THAT(vectors, testing::Each(testing::Pair(testing::_, bios_handler)));
    EXPECT_TRUE(blocks.contains(resident_psp));
}

TEST_F(resident_link, does_not_trust_another_version) {
    // Shown in hexadecimal in the message, hence the f.
    block.interface_version = 15;
    tsr_find();
    EXPECT_FALSE(tsr_present());
    EXPECT_EQ(printed(), "Wrong version of TSR is installed (f 10)!\n\n");
}

TEST_F(resident_link, tests_a_layout_alone_and_takes_back_what_the_viewer_stored) {
    install();
    tsr_find();
    // Three layouts, so that the single one seen during the test cannot be mistaken for the usual
    // table.
    Data.global_options.video.mode_map_count = 3;
    layout_record layout{.match = {640, 480, 4, 0}, .mode_options = {}, .id_name = "Mine", .filler = 0};
    video_options& video = resident.global_options.video;
    // Runs inside tsr_test_layout, while the resident table holds nothing but the layout under
    // test.
    on_request = [&] {
        EXPECT_EQ(video.mode_map_count, 1);
        EXPECT_EQ(resident.view_file.view(), "test16.pcx");
        EXPECT_EQ(resident.view_layout.view(), "Mine");
        // Does what a user does who moves the picture. The layout started at 0, so 100 must come
        // back in the caller's record, and the resident table must afterwards equal that of Data
        // again.
        video.mode_map[0].mode_options.viewport.lower_left.x += 100;
    };
    tsr_test_layout(layout);
    EXPECT_EQ(layout.mode_options.viewport.left(), 100);
    EXPECT_EQ(bytes_of(video), bytes_of(Data.global_options.video));

    // This time the full table is in use and the third entry is changed. The new position must
    // outlast tsr_update.
    on_request = [&] { video.mode_map[2].mode_options.viewport.lower_left.x = 200; };
    tsr_view_image("CAT", "");
    tsr_update();
    EXPECT_EQ(video.mode_map[2].mode_options.viewport.left(), 200);
}

} // namespace
} // namespace core
