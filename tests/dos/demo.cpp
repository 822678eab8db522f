// What `make run` does without a display: it follows the welcome text as a new user would, and takes screenshots.

#include "rig/machine.h"
#include "rig/netpbm.h"

#include <iostream>

namespace {

// The two halves run in this order because the menu part starts from the welcome text that the
// tour waits for at its end.
class new_user : rig::machine {
public:
    void try_lumivant() {
        boot();
        run("DEMO");
        wait_for("Welcome to Lumivant");
        keep_with_marked_name("1_welcome");
        take_the_tour();
        use_the_menu();
    }

private:
    std::filesystem::path keep(const std::string& name) {
        std::filesystem::path file = screenshot("demo_" + name);
        std::cout << "  " << file.string() << std::endl;
        return file;
    }

    /// The marked name blinks, so the screenshot is taken again until it shows.
    void keep_with_marked_name(const std::string& name) {
        // This first shot creates the file and prints its path once; the loop below overwrites the
        // same file without printing again.
        const std::filesystem::path file = keep(name);
        const rig::cell marked = wait_for("TOUR");
        const rig::image blank(9, 16);
        // A text cell is 9 by 16 pixels, so a mark found at column 10, row 5 is cut out at pixel
        // 90, 80. The frame that is tested is the one just saved, so the file left at the end is
        // one in which the cell was not blank.
        rig::wait_until([&] {
            const rig::image frame = pixels();
            frame.save_png(file);
            return frame.cropped(marked.column * 9, marked.row * 16, 9, 16) != blank;
        });
    }

    // Only the top left part of the sample, width by height, is compared, so a picture larger than
    // the screen still matches.
    void wait_for_sample(const std::string& name, int width, int height) {
        wait_for_picture(rig::from_pcx(file_bytes(name + ".PCX")).cropped(0, 0, width, height));
        wait_for_idle();
    }

    void take_the_tour() {
        press("Alt-V");
        wait_for_sample("KNOT", 640, 480);
        keep("2_knot");
        press("v");
        wait_for_sample("SUNSET", 640, 480);
        keep("3_sunset");
        press("v");
        wait_for_sample("FRACTAL", 640, 480);
        keep("4_fractal");
        press("v");
        wait_for_sample("SPHERES", 320, 200);
        keep("5_spheres");
        press("Esc");
        wait_for("Welcome to Lumivant");
    }

    void use_the_menu() {
        press("Alt-Q");
        wait_for("File List");
        keep_with_marked_name("6_menu");
        press("f");
        wait_for("sunset  .pcx");
        keep_with_marked_name("7_file_list");
        press("Esc");
        wait_for("Welcome to Lumivant");
    }
};

} // namespace

// The handler covers the whole of main, so a wait or a guest that ends in an exception gives its
// message and exit code 1.
int main() try {
    std::cout << "There is no display, so Lumivant runs unseen. The screenshots:" << std::endl;
    new_user().try_lumivant();
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
