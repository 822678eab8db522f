// What only LVRTL can suffer: its program file going bad.

#include "scenarios/resident/fixture.h"

namespace {

using namespace rig;
using overlays = resident_scenario;

constexpr std::string_view complaint = "Cannot read the program file C:\\LVRTL.EXE.";

TEST_F(overlays, a_cut_program_file_is_refused_at_the_start) {
    const std::string whole = file_text("LVRTL.EXE");
    put("LVRTL.EXE", whole.substr(0, whole.size() - 100));
    boot();
    EXPECT_EQ(run("LVRTL /INIT"), 1);
    EXPECT_TRUE(shows(complaint));
}

TEST_F(overlays, lend_the_cache_to_a_child_load_from_any_directory_and_end_in_order_when_the_file_is_gone) {
    make_directory("SUB");
    boot_and_install();
    const rig::resources before = resources();
    const std::uint16_t shape = cursor_shape();
    start("LVRTL");
    click("Utilities");
    const std::size_t held = memory_of("LVRTL");
    click("DOS shell");
    wait_for("Type EXIT");
    EXPECT_LT(memory_of("LVRTL"), held);
    // The shell can leave another directory current, so the program file must be found again by
    // its full path.
    run("CD SUB");
    start("EXIT");

    // The menu is still open after the first shell, so Utilities needs no second click.
    click("DOS shell");
    wait_for("Type EXIT");
    // On return the program needs its file again and it is gone: it has to end with 1, yet still
    // put back the cursor, the vectors and the resident part.
    run("DEL \\LVRTL.EXE");
    start("EXIT");
    wait_for(complaint);
    EXPECT_EQ(wait_for_exit(), 1);
    EXPECT_EQ(cursor_shape(), shape);
    EXPECT_EQ(resources(), before);
    EXPECT_TRUE(resident_block(*this)[records::keyboard_hook].active);
}

} // namespace
