// What `make run` does without a display: it follows the welcome text as a new user would, and takes screenshots.

#include "rig/machine.h"
#include "rig/netpbm.h"

#include <iostream>

namespace {

class new_user : rig::machine {
public:
    void try_lumivant() {
        boot();
        run("DEMO");
        wait_for("Welcome to Lumivant");
        wait_until_visible(wait_for("TOUR"));
        keep("1_welcome");
        take_the_tour();
        use_the_menu();
    }

private:
    void keep(const std::string& name) { std::cout << "  " << screenshot("demo_" + name).string() << std::endl; }

    /// A marked name blinks, so this waits for the start of its bright phase.
    void wait_until_visible(rig::cell name) {
        const rig::image blank(9, 16);
        const auto is_dark = [&] { return pixels().cropped(name.column * 9, name.row * 16, 9, 16) == blank; };
        rig::wait_until(is_dark, "the name to be marked");
        rig::wait_until([&] { return !is_dark(); }, "the name to blink");
    }

    void wait_for_sample(const std::string& name, int width, int height) {
        wait_for_picture(rig::from_pcx(file_bytes(name + ".PCX")).cropped(0, 0, width, height));
        wait_for_idle();
    }

    void take_the_tour() {
        press("Alt-V");
        wait_for_sample("SUNSET", 640, 480);
        keep("2_sunset");
        press("V");
        wait_for_sample("SPHERES", 320, 200);
        keep("3_spheres");
        press("V");
        wait_for_sample("FRACTAL", 640, 480);
        keep("4_fractal");
        press("V");
        wait_for_sample("KNOT", 640, 480);
        keep("5_knot");
        press("Esc");
        wait_for("Welcome to Lumivant");
    }

    void use_the_menu() {
        press("Alt-Q");
        wait_for("File List");
        keep("6_menu");
        press("F");
        wait_for("sunset  .pcx");
        keep("7_file_list");
        press("Esc");
        wait_for("Welcome to Lumivant");
    }
};

} // namespace

int main() try {
    std::cout << "There is no display, so Lumivant runs unseen. The screenshots:" << std::endl;
    new_user().try_lumivant();
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
