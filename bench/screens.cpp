// How quickly the configuration screens answer a key.

#include "bench.h"
#include "timed_machine.h"

namespace bench {
namespace {

constexpr double dialog_limit = 150;
constexpr double key_limit = 30;

figures measure() {
    timed_machine pc;
    // Since 7 and 500 share no factor, 500 consecutive numbers give each remainder from 0 to 499
    // once. The names are therefore distinct but not created in order: 100 gives F200, 101 gives
    // F207.
    for (int number = 100; number < 600; ++number)
        pc.put("MANY\\F" + std::to_string(number * 7 % 500) + ".CFG", "");
    pc.boot();
    pc.run("LVMAIN /INIT /Write");
    pc.start("LVMAIN");
    pc.wait_for("F1=Help");

    figures taken;
    // Each timed key also moves the program on, so the calls and the untimed presses between them
    // form one script. Reordering them would time something else under the same name.
    const auto time = [&](const char* name, std::string_view key, std::optional<double> limit) {
        taken.push_back({name, pc.time_key(key), "ms", limit});
    };
    pc.press("Home");
    time("open a pull-down", "Enter", dialog_limit);
    time("move in a pull-down", "Down", key_limit);
    time("open the file selector", "Enter", dialog_limit);
    time("type a character in it", "A", key_limit);
    time("move to another field", "Up", key_limit);
    pc.type("MANY");
    // With no limit, this row cannot fail the run.
    time("list 500 files", "Down", {});
    pc.press("Down", "PgDn");
    time("move in that list", "Down", key_limit);
    time("open the first help", "F1", dialog_limit);
    time("scroll the help", "Down", key_limit);
    pc.press("Esc", "Esc", "Right");
    time("open Errors & Warnings", "E", dialog_limit);
    pc.press("Esc");
    time("open the largest form, Layouts", "L", dialog_limit);
    time("move in it", "Up", key_limit);
    pc.press("Esc", "Right");
    time("open Status", "S", dialog_limit);
    return taken;
}

const topic screens("configuration screens", measure);

} // namespace
} // namespace bench
