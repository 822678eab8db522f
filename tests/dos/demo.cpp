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
        keep("1_welcome");
        take_the_tour();
        use_the_menu();
    }

private:
    void keep(const std::string& name) { std::cout << "  " << screenshot("demo_" + name).string() << std::endl; }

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
