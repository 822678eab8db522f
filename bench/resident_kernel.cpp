// What LVTSR costs the program underneath: time on its calls, and memory.

#include "bench.h"
#include "records/settings.h"
#include "rig/guests.h"
#include "rig/netpbm.h"
#include "rig/resident_part.h"
#include "rig/stack_gauge.h"
#include "timed_machine.h"

namespace bench {
namespace {

using records::hot_key_function;

constexpr double kilobyte = 1024;

void install(rig::machine& pc, void (*change)(records::settings_body&)) {
    pc.run("LVMAIN /INIT /Write");
    rig::bytes file = pc.file_bytes("LUMIVANT.CFG");
    records::settings_body settings;
    std::uint8_t* const stored = file.data() + file.size() - sizeof settings;
    std::memcpy(&settings, stored, sizeof settings);
    change(settings);
    std::memcpy(stored, &settings, sizeof settings);
    pc.put("LUMIVANT.CFG", file);
    pc.run("LVTSR /i");
}

constexpr std::size_t idle_key = 4;

/// Alt-W for a scan, Alt-N for the same until `make_idle_key`, and Print Screen with printing on.
void with_more_keys(records::settings_body& settings) {
    settings.general_options.clear(records::option::watch);
    settings.driver_options.set(records::driver::print);
    settings.hot_key_table.hot_key_method.set(records::hot_key_source::print_screen);
    settings.hot_key_table.hot_key[3] = {pc::scan_code::w, pc::shift_key::alt, hot_key_function::watch};
    settings.hot_key_table.hot_key[idle_key] = {pc::scan_code::n, pc::shift_key::alt, hot_key_function::watch};
}

/// Makes Alt-N a hot key for no function at all: the resident part takes it and does nothing. No settings file may
/// hold such a key, so it goes straight into the resident part's copy.
void make_idle_key(rig::machine& pc) {
    const records::settings layout{};
    const std::ptrdiff_t function_offset =
        reinterpret_cast<const char*>(&layout.hot_key_table.hot_key[idle_key].function_code) -
        reinterpret_cast<const char*>(&layout);
    pc.guest().poke(rig::resident_settings_address(pc) + function_offset, hot_key_function{});
}

double scan_time() {
    constexpr std::string_view prose = "Prices for spring went up by 4.5 per cent. Please see the next page for more. ";
    timed_machine pc;
    pc.boot();
    install(pc, with_more_keys);
    make_idle_key(pc);
    rig::bytes cells;
    for (std::size_t cell = 0; cell < 80 * 25; ++cell)
        cells.insert(cells.end(), {std::uint8_t(prose[cell % prose.size()]), 0x07});
    pc.guest().write(rig::linear(0xB800), cells);
    return pc.time_key("Alt-W") - pc.time_key("Alt-N");
}

/// A program that does nothing but poll finds a scan due at nearly every call, and gets one in each tick.
double polling_cost() {
    timed_machine pc;
    pc.boot();
    const double bare = pc.instructions_per_call(0x16, 0x0100);
    install(pc, [](records::settings_body&) {});
    return pc.instructions_per_call(0x16, 0x0100) - bare;
}

/// The longest chains of calls: the viewer's printing, grabbing and complaint about its help, from the file list, from
/// the menu. Without EMS, the graphics screen underneath goes to a file.
figure stack_use() {
    timed_machine pc;
    pc.put("ONE\\INK.PCX", rig::to_pcx(rig::image(64, 40, [](int x, int) { return x % 2 ? rig::white : rig::black; })));
    pc.put("LVTSR.HLP", "");
    pc.boot({.ems = false});
    rig::printer paper(pc);
    install(pc, with_more_keys);
    pc.run("CD ONE");
    pc.start("KEYS");
    pc.set_video_mode(0x06);
    pc.wait_ticks(3);
    rig::stack_gauge stack(pc, "LVTSR", "stack_bottom");

    const auto print = [&](std::string_view key) {
        paper.discard_output();
        pc.press(key);
        rig::wait_until([&] { return rig::as_text(paper.output()).ends_with('\f'); }, "the end of the page");
    };
    pc.press("Alt-Q", "f", "End", "Enter");
    print("p");
    print("PrintScreen");
    // The grab's box waits for Esc.
    pc.press("t", "g", "Enter");
    pc.wait_ticks(5);
    pc.press("Esc", "F1");
    pc.wait_for("not found in file");
    pc.press("Esc", "Esc", "Esc");

    return {"resident stack used", double(stack.deepest()), "bytes", double(stack.size())};
}

/// What DOS must find free to load LVTSR, before the installer gives back what does not stay: the program's image, the
/// memory that its header asks for besides, and the PSP.
double loading_size(const rig::machine& pc) {
    constexpr std::size_t page = 512, paragraph = 16, psp = 256;
    const rig::bytes exe = pc.file_bytes("LVTSR.EXE");
    const auto word = [&](std::size_t at) { return std::size_t(exe.at(at) | exe.at(at + 1) << 8); };
    const std::size_t last_page = word(2), pages = word(4), header = word(8) * paragraph, extra = word(10) * paragraph;
    return double(pages * page - (last_page ? page - last_page : 0) - header + extra + psp);
}

double size_without_ems() {
    timed_machine pc;
    pc.boot({.ems = false});
    install(pc, [](records::settings_body&) {});
    return pc.memory_of("LVTSR") / kilobyte;
}

/// Without EMS the actions' code and the screen buffer lie behind the image while LVMAIN runs, in the same block.
double loading_size_without_ems() {
    timed_machine pc;
    pc.boot({.ems = false});
    pc.run("LVMAIN /INIT /Write");
    pc.start("LVTSR");
    pc.wait_for("Utilities");
    return double(pc.memory_of("LVTSR"));
}

/// Too few pages for the actions' code leave one for the screen underneath.
double size_with_one_free_ems_page() {
    timed_machine pc;
    pc.boot();
    pc.run("TAKEEMS");
    install(pc, [](records::settings_body&) {});
    return pc.memory_of("LVTSR") / kilobyte;
}

figures measure() {
    timed_machine pc;
    pc.boot();
    const auto dos_call = [&] { return pc.instructions_per_call(0x21, 0x3000); };
    const auto status_call = [&] { return pc.instructions_per_call(0x16, 0x0100); };
    const double bare_dos_call = dos_call();
    const double bare_status_call = status_call();
    // The watch counts every keyboard call, but no scan comes due.
    install(pc, [](records::settings_body& settings) { settings.watch_options.rate = 32767; });
    const double hooked_status_call = status_call();
    const double hooked_dos_call = dos_call();
    const double size = pc.memory_of("LVTSR") / kilobyte;
    return {{"an INT 21h call costs more by", hooked_dos_call - bare_dos_call, "instructions", 50, 25},
            {"an INT 16h status call costs more by", hooked_status_call - bare_status_call, "instructions", 50, 25},
            {"the same in a tight loop, scans included", polling_cost(), "instructions", 50},
            {"one scan of a full screen", scan_time(), "ms", 10, 4},
            {"resident size with EMS", size, "KB", 64, 40},
            {"resident size without EMS", size_without_ems(), "KB", 64, 49},
            {"resident size with one or two free EMS pages", size_with_one_free_ems_page(), "KB", 64},
            // Beyond the largest upper memory block of a usual FreeDOS set-up with EMS, LH loads LVTSR low.
            {"memory that LVTSR needs while it loads", loading_size(pc) / kilobyte, "KB", 41'952 / kilobyte},
            {"the same without EMS", loading_size_without_ems() / kilobyte, "KB"},
            stack_use()};
}

const topic resident_kernel("resident kernel", measure);

} // namespace
} // namespace bench
