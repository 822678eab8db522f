#include "rig/scenario.h"

namespace {

using namespace rig;
using old_processor = scenario;

// DOSBox is always an 80386, so the programs are made to expect other flag bits than it gives.
TEST_F(old_processor, is_refused_by_every_program) {
    const std::vector<std::string> programs{"LVTSR.EXE", "LVMAIN.EXE", "LVRTL.EXE"};
    const std::string compare_flags = "\x80\xE4\xF0\x80\xFC\x70";
    for (const std::string& name : programs) {
        std::string program = file_text(name);
        program.at(program.find(compare_flags) + compare_flags.size() - 1) = '\x10';
        put(name, program);
    }
    boot();
    for (const std::string& name : programs) {
        const command_result result = capture(name);
        EXPECT_EQ(result.output, "Lumivant needs an 80386 or later.\r\n") << name;
        EXPECT_EQ(result.exit_code, 1) << name;
    }
}

} // namespace
