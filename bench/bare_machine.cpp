// What the machine costs without Lumivant: the floor under the other figures.

#include "bench.h"
#include "timed_machine.h"

namespace bench {
namespace {

figures measure() {
    timed_machine pc;
    pc.boot();
    return {{"a program that makes 70,000 BIOS calls", pc.time_command("EXERCISE P"), "ms"},
            {"an INT 21h call", pc.instructions_per_call(0x21, 0x3000), "instructions"},
            {"an INT 16h status call", pc.instructions_per_call(0x16, 0x0100), "instructions"}};
}

const topic bare_machine("bare machine", measure);

} // namespace
} // namespace bench
