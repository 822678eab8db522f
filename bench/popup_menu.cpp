#include "bench.h"
#include "timed_machine.h"

namespace bench {
namespace {

figures measure() {
    timed_machine pc;
    pc.boot();
    pc.run("LVTSR /INIT /Install");
    const double menu = pc.time_key("Alt-Q");
    pc.wait_for("Watch disable");

    constexpr rig::address text_page = 0xB8000;
    constexpr int rows = 25;
    pc.press("Esc");
    pc.guest().write(text_page, rig::bytes(rows * 80 * 2, 'x'));
    pc.press("Alt-Q", "k");
    pc.type("sunset\n");
    pc.wait_for_idle();
    // The keyboard is looked at before each row but the first, and once more for cursor keys typed ahead.
    const double text = pc.time_key("t", rows);
    return {{"from hot key to drawn menu", menu, "ms", 60}, {"a full screen of text over a picture", text, "ms"}};
}

const topic popup_menu("pop-up", measure);

} // namespace
} // namespace bench
