// Hands each input to a reader of outside data, and what the reader accepts to the code that relies on it.

#include "core/command_line.h"
#include "core/config_file.h"
#include "core/descriptions.h"
#include "core/information.h"
#include "core/key_names.h"
#include "core/layouts.h"
#include "core/status.h"
#include "desktop_pc.h"
#include "forms/display.h"
#include "graphics/display.h"
#include "graphics/palette.h"
#include "graphics/pcx.h"
#include "graphics/picture.h"
#include "graphics/printing.h"
#include "records/config_file.h"
#include "resident/installer/configuration.h"
#include "resident/text/help.h"
#include "resident/viewer/viewer.h"
#include "resident/watch/watch.h"
#include "screens/help/help.h"
#include "screens/layouts/sample_screen.h"
#include "screens/triggers/stored_tree.h"

namespace fuzz {
namespace {

using enum pc::scan_code;

struct input {
    desktop_pc& pc;
    std::uint8_t variant;
    std::string contents;
};

// The keys carry scan codes and no characters. When they run out the machine types Esc, so a
// viewing comes to its end whatever the file holds.
void view(desktop_pc& pc, const char* name, std::initializer_list<pc::scan_code> keys) {
    pc.keys.clear();
    for (const pc::scan_code key : keys)
        pc.keys.push_back({'\0', key});
    pc.install();
    // The program underneath gets its screen back as it left it.
    const std::string shown = pc.text_page();
    resident::view_full_name(name);
    EXPECT_EQ(pc::video_mode(), pc::color_text_mode);
    EXPECT_EQ(pc.text_page(), shown);
}

// The same bytes go through the viewer, the information list and the description, which each have
// to cope with them.
void view_and_list(const input& in, const std::string& name, std::initializer_list<pc::scan_code> keys) {
    in.pc.files[name] = in.contents;
    view(in.pc, name.c_str(), keys);
    core::list_information(runtime::path(name));
    core::description_text description;
    core::describe_by_kind(name.c_str(), description);
}

void read_picture(const input& in) {
    view_and_list(in, "INPUT.PCX", {f10, page_down, f9, f9, end});
    resident::show_picture_info("INPUT.PCX");
    // The variant is split by remainders of 2, 2 and 5: 7 gives printer 1, quality 1 and scale 2.
    // The values 0 to 19 reach each combination once.
    std::ignore = graphics::send_pcx_to_printer("INPUT.PCX", {.printer = records::printer_kind(in.variant % 2),
                                                              .quality = records::print_quality(in.variant / 2 % 2),
                                                              .scale = records::print_scale(in.variant % 5)});
    // The viewer never gives a picture a screen of another depth, but the kit allows it.
    if (graphics::choose_display_type(in.variant % 32)) {
        graphics::load_pcx_palette("INPUT.PCX");
        std::ignore = graphics::pcx_decode_to_screen("INPUT.PCX", {in.variant, in.variant});
    }
}

void read_text_screen(const input& in) {
    view_and_list(in, "INPUT.LVT", {});
    const forms::display screen;
    screens::show_sample_screen("INPUT.LVT", screens::sample_wait::none);
}

// The list may name itself or other files, and six steps are enough to follow it some way.
void read_name_list(const input& in) { view_and_list(in, "INPUT.LVL", {v, v, v, v, v, v}); }

void use_in_watch() {
    resident::watch_scan();
    for (auto* found = resident::first_found_trigger(); found; found = resident::next_found_trigger())
        resident::take_trigger_name(*found);
}

void use_in_main_program() {
    core::show_status();
    for (const records::hot_key_entry& key : Data.hot_key_table.entries())
        core::key_name(key);
    core::sort_layouts(Data.global_options.video);
    core::match_layout_modes(Data.global_options.video, core::oversized_layout::gets_smallest_mode);
    screens::trigger_tree tree;
    // The watch options go to the tree and back, and the settings must still pass the vetting
    // afterwards.
    screens::convert_from_common(Data.watch_options, tree);
    screens::convert_to_common(tree, Data.watch_options);
    EXPECT_TRUE(records::vet_settings(Data, graphics::can_show));
}

void read_configuration(const input& in) {
    constexpr const char* pictures[] = {"ONE", "FOUR", "EIGHT", "LIST"};
    in.pc.files["INPUT.CFG"] = in.contents;
    // The resident part and the main program each have a reader of their own, and the settings are
    // used only if both accept the file.
    if (!resident::load_config_file("INPUT.CFG") || !core::read_config("INPUT"))
        return;
    // This has to precede `install`, which copies these options to the live flags. With automatic
    // viewing off, the pictures shown are those asked for below.
    Data.general_options.clear(records::option::auto_view);
    in.pc.install();
    use_in_watch();
    view(in.pc, pictures[in.variant % std::size(pictures)],
         {t, x, f, u, f9, right, p, ctrl_page_down, u, ctrl_page_up, v, v, v});
    use_in_main_program();
}

/// Most mutations of a whole file shift its fields, and it is refused; this way it stays in shape.
void read_changed_configuration(const input& in) {
    std::string file = in.pc.files["LUMIVANT.CFG"];
    // Three bytes make one change: the low and high byte of the position, then the value. 05 01 2A
    // puts 0x2A at 0x0105, or 261, taken modulo the file's size. One or two bytes left over are
    // ignored, and the length never changes.
    for (std::size_t at = 0; at + 3 <= in.contents.size(); at += 3)
        file[pc::word_of(in.contents[at + 1], in.contents[at]) % file.size()] = in.contents[at + 2];
    read_configuration({in.pc, in.variant, file});
}

void read_resident_help(const input& in) {
    in.pc.files["LVTSR.HLP"] = in.contents;
    in.pc.install();
    resident::show_help("VE");
}

void read_main_help(const input& in) {
    in.pc.files["LVMAIN.HLP"] = in.contents;
    screens::help_file file("LVMAIN.HLP");
    if (!file.read_map())
        return;
    const forms::display screen;
    screens::help_system help;
    // Two fixed paragraphs are tried along with one that the input picks, which may well be one
    // that the file does not have.
    for (const int paragraph : {2, 0, int(in.variant)}) {
        if (file.load_topic(file.find_topic(1, paragraph))) {
            EXPECT_LT(file.topic().length, file.text_limit);
        }
        help.show_topic(1, paragraph);
    }
}

void read_command_tail(const input& in) {
    const pc::command_tail tail(in.contents);
    // A tail that names a configuration file is handled as the installer would, and goes no
    // further.
    if (const auto name = resident::config_file_in(tail)) {
        resident::load_config_file(*name);
        return;
    }
    // An odd variant finds a resident part with the default settings. An even one starts with
    // none, and with the settings blank.
    if (in.variant % 2)
        in.pc.leave_resident_part();
    else
        Data = {};
    core::run_command_line(tail);
}

/// By `reader`.
constexpr std::array<void (*)(const input&), std::size_t(reader::count)> readers{
    read_picture,       read_text_screen, read_name_list,   read_configuration, read_changed_configuration,
    read_resident_help, read_main_help,   read_command_tail};

} // namespace
} // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    // An expectation that fails, such as the machine's that no file or EMS page is left over, counts as a crash.
    GTEST_FLAG_SET(throw_on_failure, true);
    // The first two bytes pick the reader and the variant, so a shorter input has nothing to say.
    if (size < 2)
        return 0;
    // Each input gets a machine of its own, so that a failure can be repeated from that input
    // alone.
    fuzz::desktop_pc pc;
    // With eight readers, a first byte of 0x0A gives 10 % 8, which is 2, the list of names.
    fuzz::readers[std::uint8_t(data[0]) % fuzz::readers.size()]({pc, std::uint8_t(data[1]), {data + 2, size - 2}});
    // Whatever memory a reader was given must have been returned by now, also when it refused its
    // input.
    EXPECT_TRUE(pc.blocks.empty());
    return 0;
}
