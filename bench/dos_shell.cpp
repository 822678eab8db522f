// What the DOS shell of LVMAIN's screens costs its programs.

#include "bench.h"
#include "timed_machine.h"

namespace bench {
namespace {

figures measure() {
    timed_machine pc;
    pc.boot();
    pc.start("COMMAND");
    pc.wait_for_idle();
    const double free_in_plain_shell = pc.free_memory();
    pc.run("EXIT");

    pc.start("LVMAIN /INIT /SETUP");
    pc.click("Utilities");
    pc.click("DOS shell");
    pc.wait_for("Type EXIT");
    return {{"memory that LVMAIN keeps from a child", free_in_plain_shell - pc.free_memory(), "bytes", 3072}};
}

const topic dos_shell("DOS shell", measure);

} // namespace
} // namespace bench
