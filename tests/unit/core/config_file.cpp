/*
 * Settings files are read and written here through the fake DOS, whose files map stands for the
 * disk. file_with builds the bytes of a file from a settings body and a description block, and
 * read_config must turn them into Data and description. A file is taken whole or not at all: after
 * a refusal both globals must be unchanged and no handle left open. Data begins as the defaults in
 * each test, so a body copied from it is sound until the test damages it.
 */
#include "core/fixture.h"

namespace core {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::StartsWith;

class config_file : public main_program {
protected:
    config_file() { set_defaults(); }

    // A file is the revision 0x10 in two bytes, the length of the description block in two, the
    // block itself and the body. The s suffix is needed because a plain literal would end at its
    // first NUL.
    static std::string file_with(const records::settings_body& body, const std::string& block = "") {
        return "\x10\0"s + bytes_of(std::uint16_t(block.size())) + block + bytes_of(body);
    }
};

TEST_F(config_file, is_found_here_or_beside_the_resident_part_and_remembered_by_its_full_name) {
    Data.program_dir = "C:\\LV\\";
    // In each row stand the name asked for, the name under which the file exists, and the
    // directory and file name to be remembered. A name without an extension gets .CFG. far.x is
    // absent from C:\WORK and is found through program_dir. On A: no directory is known, so the
    // drive alone is kept.
    const std::tuple<std::string, std::string, std::string_view, std::string_view> cases[] = {
        {"setup", "SETUP.CFG", "C:\\WORK", "SETUP.CFG"},    {"far.x", "C:\\LV\\FAR.X", "C:\\LV", "FAR.X"},
        {"a.b\\c", "A.B\\C.CFG", "C:\\WORK\\A.B", "C.CFG"}, {"A:disk", "A:DISK.CFG", "A:", "DISK.CFG"},
        {"C:\\root", "C:\\ROOT.CFG", "C:\\", "ROOT.CFG"},
    };
    for (const auto& [name, stored, directory, file_name] : cases) {
        // This replaces the whole map, so a file from the row before cannot be found by mistake.
        files = {{stored, file_with(Data)}};
        EXPECT_TRUE(read_config(name)) << name;
        EXPECT_EQ(config_dir(), directory);
        EXPECT_EQ(config_name(), file_name);
    }
}

TEST_F(config_file, whose_name_does_not_fit_is_not_found_under_a_shorter_one) {
    // The name asked for has 125 characters and would have 129 with .CFG. This file bears its
    // first 127, so it would be opened if the name were silently cut to fit a buffer of 128 with
    // its terminator.
    files["C:\\" + std::string(122, 'N') + ".C"] = file_with(Data);
    const std::string name = "C:\\" + std::string(122, 'n');
    EXPECT_FALSE(read_config(name));
    EXPECT_EQ(printed(), "Path too long: '" + name + "'.\n\n");
}

TEST_F(config_file, takes_a_description_of_any_length_and_terminates_every_text) {
    records::settings_body body = Data;
    // Every byte of the buffer is filled, so the text comes from the file without a terminator.
    std::ranges::fill(body.image_path.buffer(), 'p');
    // The block holds two bytes and then the text. Of its 198 letters 80 are kept, and the rest
    // must be skipped exactly, or the body would be read from the wrong place.
    files["LONG.CFG"] = file_with(body, "\1\0"s + std::string(198, 'd'));
    ASSERT_TRUE(read_config("long"));
    EXPECT_EQ(description.c_str(), std::string(80, 'd'));
    EXPECT_EQ(Data.image_path.c_str(), std::string(128, 'p'));

    ASSERT_TRUE(write_config("long"));
    // Written back, the block has shrunk to 82 bytes, the two in front and the 80 letters that
    // were kept.
    EXPECT_EQ(files["LONG.CFG"], file_with(Data, "\1\0"s + std::string(80, 'd')));

    // The least and the greatest length that the 16-bit field can state.
    for (const std::size_t length : {0, 0xFFFF}) {
        files["EDGE.CFG"] = file_with(body, std::string(length, '\0'));
        EXPECT_TRUE(read_config("edge")) << length;
        EXPECT_EQ(description.view(), "");
    }
}

TEST_F(config_file, without_an_adaptor_suffixes_or_keys_is_read_as_one_that_the_program_writes) {
    records::settings_body body = Data;
    body.global_options.video.adaptor = {};
    body.suffix_count = 0;
    // Every entry is left without a key, which must be accepted as valid and not be filled with
    // the default keys.
    std::ranges::fill(body.hot_key_table.hot_key, records::hot_key_entry::without_key(records::hot_key_function::menu));
    files["BARE.CFG"] = file_with(body);
    EXPECT_TRUE(read_config("bare"));
    // Only the part that a file holds is compared, as Data also carries the state of the run.
    EXPECT_EQ(bytes_of(records::settings_body(Data)), bytes_of(body));
}

TEST_F(config_file, named_for_a_device_is_never_read) {
    devices = {"AUX.CFG", "CON"};
    EXPECT_FALSE(read_config("aux"));
    EXPECT_EQ(printed(), "Error accessing file 'aux.CFG'.\n\n");
    description_text text;
    EXPECT_FALSE(describe_config_file("CON", text));
    EXPECT_EQ(text.view(), "");
    // A device can be opened like a file, so the handle has to be closed again when it is turned
    // down.
    EXPECT_TRUE(handles.empty());
}

TEST_F(config_file, that_is_damaged_is_refused_and_changes_nothing) {
    using body = records::settings_body;
    const auto damaged = [](void (*damage)(body&)) {
        body copy = Data;
        // The file differs from Data in max_ems and in its description, so a refused file that was
        // applied even in part would show in the comparison at the end.
        copy.max_ems = 1;
        damage(copy);
        return file_with(copy, "\1\0other"s);
    };
    Data.global_options.video.mode_count = 1;
    // A sound mode to start from, so that each case below that alters one of its fields is refused
    // for that field alone.
    Data.global_options.video.mode_info[0] = {0x12, 7, 16, 4, 640, 480};
    const std::string unreadable = "Error reading file 'bad.CFG'.\n";
    const std::string invalid = "File 'bad.CFG' is not a valid settings file.\nSettings NOT loaded.\n";
    const std::string good = damaged([](body&) {});
    // Replaces the two bytes after the revision. The true length is 7, two bytes and "other", so 6
    // leaves a byte over at the end and 8 makes the body one byte short.
    const auto with_length = [&](std::uint16_t length) {
        return good.substr(0, 2) + bytes_of(length) + good.substr(4);
    };
    const std::pair<std::string, std::string> cases[] = {
        {"", unreadable},
        {"\x10\0\x07"s, unreadable},
        {with_length(0), unreadable},
        {with_length(6), unreadable},
        {with_length(8), unreadable},
        {with_length(0xFFFF), unreadable},
        {good + '\0', unreadable},
        {"\x11\0"s, "Incorrect version config file!\nConfig file bad.CFG is stamped revision 17.\n"},
        {damaged([](body&) {}).substr(0, 5000), unreadable},
        {damaged([](body& copy) { copy.suffix_count = 9; }), invalid},
        {damaged([](body& copy) { copy = {}; }), invalid},
        {damaged([](body& copy) { copy.global_options.video.mode_map_count = 25; }), invalid},
        {damaged([](body& copy) { copy.global_options.video.mode_info[0].x_pixels = 1; }), invalid},
        {damaged([](body& copy) { copy.global_options.video.mode_info[0].y_pixels = 0xFFFF; }), invalid},
        // A sound picture would not fit the screen that the viewer believes in, nor a kit's display type be chosen.
        {damaged([](body& copy) { copy.global_options.video.mode_info[0].x_pixels = 32000; }), invalid},
        {damaged([](body& copy) { copy.global_options.video.mode_info[0].pcx_mode = 0xEE; }), invalid},
        {damaged([](body& copy) { copy.global_options.video.mode_info[0].pcx_mode = 8; }), invalid},
        {damaged([](body& copy) { copy.global_options.video.mode_info[0].pixel_bits = 8; }), invalid},
        {damaged([](body& copy) { copy.hot_key_table.hot_key[5].function_code = records::hot_key_function(0x0F); }),
         invalid},
        {damaged([](body& copy) { copy.watch_options.trigger[4].index = 3; }), invalid},
        {damaged([](body& copy) { copy.watch_options.trigger[2].level = 2; }), invalid},
        {damaged([](body& copy) { copy.watch_options.trigger[2].level = 0; }), invalid},
        {damaged([](body& copy) {
             records::watch_options& watch = copy.watch_options;
             // The copies go in behind the entries in use before the count is raised. Each is a
             // copy of a sound trigger, so no single entry gives the file away.
             std::fill_n(watch.trigger.begin() + watch.trigger_count, 14, watch.trigger[1]);
             watch.trigger_count += 14;
         }),
         invalid},
    };
    description = "mine";
    const std::string before = bytes_of(Data);
    for (const auto& [contents, message] : cases) {
        files["BAD.CFG"] = contents;
        EXPECT_FALSE(read_config("bad"));
        EXPECT_THAT(printed(), StartsWith(message));
        // Checked after every case, since one that changed something would spoil the cases that
        // follow.
        EXPECT_TRUE(bytes_of(Data) == before && description.view() == "mine" && handles.empty());
    }
}

TEST_F(config_file, survives_a_write_that_fails) {
    files["OLD.CFG"] = "precious";
    // Too little space for the new file. The old one must keep its contents, so it may not be
    // emptied before the new one is complete.
    free_disk_space = 5319;
    EXPECT_FALSE(write_config("old"));
    EXPECT_EQ(printed(), "Error writing file 'old.CFG'.\n\n");

    free_disk_space = 5320;
    // With .CFG added the name has 129 characters. It is refused before anything is created, as
    // the last check finds OLD.CFG alone.
    EXPECT_FALSE(write_config(std::string(125, 'n')));
    EXPECT_EQ(printed(), "Path too long: '" + std::string(125, 'n') + "'.\n\n");

    // A revision of 0 marks settings that were never filled in, and writing them would replace a
    // good file with nothing of use.
    Data.revision = 0;
    EXPECT_FALSE(write_config("old"));
    EXPECT_EQ(printed(), "Write failure - data is not initialized!\n\n");
    EXPECT_THAT(files, ElementsAre(testing::Pair("OLD.CFG", "precious")));
}

} // namespace
} // namespace core
