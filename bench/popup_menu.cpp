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
    return {{"from hot key to drawn menu", menu, "ms", 60}};
}

const topic popup_menu("pop-up menu", measure);

} // namespace
} // namespace bench
