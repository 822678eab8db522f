// What LVMAIN and LVRTL leave to the programs of their DOS shell.

#include "bench.h"
#include "timed_machine.h"

namespace bench {
namespace {

/// What DOS loads of a program: the part of the file that the header counts, and the memory that it asks for beyond.
double load_size(const timed_machine& pc, std::string_view program) {
    const rig::bytes file = pc.file_bytes(program);
    const auto word = [&](std::size_t at) { return file[at] + 256 * file[at + 1]; };
    const int pages = word(4), last_page = word(2), header_paragraphs = word(8), extra_paragraphs = word(10);
    return pages * 512 - (512 - last_page) % 512 + 16 * (extra_paragraphs - header_paragraphs);
}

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
    return {{"memory that LVMAIN keeps from a child", free_in_plain_shell - pc.free_memory(), "bytes", 3072},
            {"LVRTL's load image beside LVMAIN's", 100 * load_size(pc, "LVRTL.EXE") / load_size(pc, "LVMAIN.EXE"), "%",
             60}};
}

const topic dos_shell("DOS shell", measure);

} // namespace
} // namespace bench
