// LVMAIN's keywords without a resident part.

#include "rig/scenario.h"

#include <sstream>

namespace {

using namespace rig;
using namespace std::string_literals;
using testing::HasSubstr;
using testing::Not;

using command_line = program_scenario;
RUN_WITH_BOTH_PROGRAMS(command_line);

/// Where the settings record would begin in a configuration file, had its revision word stayed with it.
constexpr std::size_t settings_origin = 84;

// Reads words parted by white space, so double spaces may group them and 0 may stand for 00.
// Reading stops without complaint at the first word that is not hexadecimal, which would leave a
// table short.
bytes from_hex(const std::string& text) {
    std::istringstream words(text);
    bytes data;
    for (unsigned value = 0; words >> std::hex >> value;)
        data.push_back(value);
    return data;
}

bytes picture(int width, int height, const std::vector<std::string>& options = {"-planes=4"}) {
    return to_pcx(image(width, height, [](int x, int) { return standard_colour(x % 16); }), options);
}

// Text that already has \r\n must not pass through here; it would come out as \r\r\n.
std::string with_dos_line_ends(std::string_view text) {
    std::string converted;
    for (const char c : text)
        converted += c == '\n' ? "\r\n" : std::string(1, c);
    return converted;
}

/// The default file on a CGA, zero wherever nothing is listed.
bytes default_file() {
    // Used by three records, at offsets 0x0002, 0x0CA0 and 0x0CE6. In the last two, six bytes and
    // these 36 put the mode at byte 42, where the adaptor test looks for it.
    const std::string display = "00 00 FF 7F FF 7F 00 00  00 00 FF 7F FF 7F 00 00  FF FF FF 00 00 00 FF 00 "
                                "00 18 4F 00 0B 00  FF 07 00 00 52 01 ";
    // The items repeat every 0x72 bytes: the delimiters lie at 0x76, 0xE8 and 0x15A, the texts at
    // 0x86, 0xF8 and 0x16A. Each text starts with its length, as in the 4 before .pcx.
    const std::string suffix_item = "00 31 83 00 00 00  0 0 0 0 0 0 FF 0  0 0 0 0 0 0 FF 0  FF 80 0 0 0 1 1";
    const std::string spare_item = "00 31 83 00 00 00  FF FF FF 0 0 77 13 0  FF FF FF 0 0 0 FF 0  FF 80";
    const bytes delimiters = as_bytes(",()[]{}<>=!;/");
    // Offsets count from settings_origin, so the field at 0x0002 begins at file byte 86. Literals
    // with a zero byte inside carry the s suffix, because a plain literal would be taken to end at
    // the first zero.
    const std::pair<std::size_t, bytes> fields[] = {
        {0x0002, from_hex("B8 0B 00 00 1F 00 " + display + "00 00 00 01")},
        {0x0032, from_hex("14 00 00 02 03 05  00 31 83 00 09 00  0 0 0 0 0 0 FF 0  0 0 0 0 0 0 FF 0  FF 80 0 0 0 1")},
        {0x0076, delimiters},
        {0x0086, as_bytes("\x09Picture: ")},
        {0x00A8, from_hex("22 00 " + suffix_item)},
        {0x00E8, delimiters},
        {0x00F8, as_bytes("\x04.pcx")},
        {0x011A, from_hex("22 00 " + suffix_item)},
        {0x015A, delimiters},
        {0x016A, as_bytes("\x04.pcc")},
        {0x018C, from_hex("22 00 " + spare_item)},
        {0x0200, from_hex(spare_item)},
        {0x0758, as_bytes("\x20\0\2\0\0\3Main"s)},
        {0x0788, from_hex("01 01 02 00 00 03")},
        {0x07B8, as_bytes("\x20\1\2\0\0\3Suffixes"s)},
        {0x07E8, from_hex("01 02 02 01 00 03")},
        {0x0818, from_hex("01 02 02 02 00 03")},
        {0x0BD8, from_hex("01 00 00 00 02 00 02 00  04 00 04 02 40 01 C8 00  06 01 02 01 80 02 C8 00")},
        {0x0CA0, from_hex("40 01 C8 00 02 00 " + display + "04 DF 00 01")},
        {0x0CE6, from_hex("80 02 C8 00 01 00 " + display + "06 DF 00 01")},
        {0x1330, from_hex("4B 00 4B 00 60 09 4E 0C F6 09 E4 0C 00 00 01 01 00 01")},
        {0x1342, from_hex("02 06  2F 08 0B 0  22 08 03 0  10 08 01 0  FF FF 0A 0  FF FF 14 0  FF FF 54 0")},
        {0x136C, from_hex("17 17 30 18 17  28 20 70 28 28 47 74  17 1F 30 17 17 47 74  70 70 79 71 4F 4F")},
        {0x1386, from_hex("0D 02 00 00 00 00 17 00 04 00")},
        {0x1390, as_bytes("\2PCX\2PCC\4LVL\1LVT")},
        {0x13B0, as_bytes(".")},
        {0x13F0, as_bytes("C:\\PICS;D:\\ART")},
    };
    // The size must be set before the copies, which write through a bare pointer and extend
    // nothing. The last field ends at byte 84 + 0x13F0 + 14 = 5202, well inside the 5320.
    bytes file = from_hex("10 00 52 00 01 00");
    file.resize(5320);
    for (const auto& [offset, contents] : fields)
        std::ranges::copy(contents, &file[settings_origin + offset]);
    return file;
}

// A round trip: -read loads the saved file and /w writes it again as COPY.CFG, so a setting lost
// on the way shows as a difference. The lower-case paths are stored in capitals.
TEST_P(command_line, writes_the_default_settings_and_reads_them_back) {
    boot({.adaptor = adaptor::cga});
    const rig::resources before = resources();
    run("SET LUMIVANT=c:\\pics;d:\\art");
    const command_result result = capture(program("/INIT /Write"));
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(
        result.output,
        with_dos_line_ends("Lumivant initialized to default values.\nStatus saved to file 'C:\\LUMIVANT.CFG'.\n\n\n"));
    EXPECT_EQ(file_bytes("LUMIVANT.CFG"), default_file());

    run(program("-read /w copy"));
    EXPECT_EQ(file_bytes("COPY.CFG"), default_file());
    EXPECT_EQ(resources(), before);
}

// A settings file takes 5320 bytes, so a room of 5000 makes the write fail and a room of 5320 is
// just enough. The unchanged list of files shows that no partial file is left beside the old one.
TEST_P(command_line, keeps_the_old_settings_whole_when_the_disk_is_full) {
    boot();
    const std::string initialized = "Lumivant initialized to default values.\n";
    EXPECT_EQ(capture(program("/INIT /Write")).output,
              with_dos_line_ends(initialized + "Status saved to file 'C:\\LUMIVANT.CFG'.\n\n\n"));
    const bytes old_settings = file_bytes("LUMIVANT.CFG");
    const std::vector<std::string> files_before = files();

    // Changes what /INIT would save. With the same path in both files, an overwritten LUMIVANT.CFG
    // would compare equal and the test would miss it.
    run("SET LUMIVANT=C:\\ART");
    full_disk disk(*this, 5000);
    const command_result refused = capture(program("/INIT /Write"));
    EXPECT_EQ(refused.output, with_dos_line_ends(initialized + "Error writing file 'LUMIVANT.CFG'.\n\n"));
    EXPECT_EQ(file_bytes("LUMIVANT.CFG"), old_settings);
    EXPECT_EQ(files(), files_before);

    disk.set_room(5320);
    run(program("/INIT /Write"));
    EXPECT_EQ(file_text("LUMIVANT.CFG").substr(settings_origin + 0x13F0, 7), "C:\\ART"s + '\0');
    EXPECT_EQ(files(), files_before);
}

TEST_P(command_line, reports_the_status_from_the_defaults_when_there_is_no_file) {
    boot();
    const std::string defaults_used = "using default settings.\r\n";
    const std::string from_defaults = "\r\n\r\nThe current configuration holds the default settings.\r\n";
    // Nobody sees a question in a file, so none is asked there.
    for (const std::string arguments : {"/Status", "/INFO *.*"}) {
        const command_result redirected = capture(program(arguments));
        EXPECT_THAT(redirected.output, HasSubstr(defaults_used)) << arguments;
        EXPECT_THAT(redirected.output, Not(HasSubstr("Press any key"))) << arguments;
    }
    // The file that is missing here is the one that the settings would come from elsewhere.
    const std::string without_file = capture(program("/Status")).output;
    EXPECT_THAT(without_file, HasSubstr("Error accessing file 'LUMIVANT.CFG'.\r\n\r\n\r\nBad or missing"));
    // The first and the last occurrence are the same one, so the error is reported exactly once.
    // The check above proves that there is one; without it two npos results would also be equal.
    EXPECT_EQ(without_file.find("Error accessing"), without_file.rfind("Error accessing"));
    EXPECT_THAT(without_file, HasSubstr(defaults_used + from_defaults));
    EXPECT_THAT(capture(program("/INIT /Status")).output, HasSubstr(from_defaults));
    start(program("/Status"));
    wait_for("Bad or missing config file; using default settings.");
    wait_for("Press any key...");
    press("Space");
    EXPECT_EQ(wait_for_exit(), 0);
    EXPECT_TRUE(shows("holds the default settings."));

    run(program("/INIT /Write"));
    EXPECT_EQ(capture(program("/s")).output, with_dos_line_ends(R"(

The current configuration was loaded from C:\LUMIVANT.CFG.
Configured for a 256k generic VGA graphics adaptor.
3000k of EMS is available to Lumivant.

The TSR is not installed.

Files with the following suffixes may be viewed:
PCX   PCX Image
PCC   PCX Image
LVL   List of Names
LVT   Grabbed Text Screen

The directories in which Lumivant will look for images are:
.

Grabbed images will be placed in the current directory.
)"));
}

TEST_P(command_line, names_the_file_as_dos_wrote_it) {
    boot();
    const std::string long_name(70, 'L');
    EXPECT_THAT(capture(program("/INIT /Write " + long_name)).output,
                HasSubstr("Status saved to file 'C:\\LLLLLLLL.CFG'.\r\n"));
    EXPECT_FALSE(file_bytes("LLLLLLLL.CFG").empty());
}

// Files are grouped by kind, and a picture that cannot be read is still listed, with question
// marks. The % in 100%D must come out as it stands, which would fail if a name were used as a
// printf format.
TEST_P(command_line, describes_files_by_their_kind) {
    put("ART\\100%D.PCX", picture(64, 40));
    put("ART\\BAD.PCC", "not a picture");
    put("ART\\SHOT.LVT", from_hex("02 02 B5 01 0 0 0 0 0 0 B1 FF 0 0 E8 FF"));
    // Reading must stop at 1Ah, the end-of-file mark of DOS text files, so the junk behind it does
    // not appear in the listing.
    put("ART\\SHOW.LVL", "\r\nCAT\r\nDOG\x1A"
                         "junk");
    put("ART\\MINE.CFG", "\x10\0\7\0\1\0Hello"s);
    put("ART\\NOTE.TXT", "");
    boot();
    run(program("/INIT /Write"));
    run(program("/SRES ART\\100*.* 640 480"));
    EXPECT_EQ(capture(program("/INFO ART\\*.*")).output, with_dos_line_ends(R"(

Images:                Layout to Use
Hres   Vres   Colors    Hres   Vres     Name
----   ----   ------    ----   ----     ---------------------
  64     40    16       640    480      ART\100%D.PCX
   ?      ?     ?                       ART\BAD.PCC

Grabbed Text Screens:
Width    Height                         Name
------   ------                         ---------------------
 80        25                           ART\SHOT.LVT

Lists:
Contents                                Name
-------------------------------------   ---------------------
 CAT DOG                                ART\SHOW.LVL

Configuration files:
Description                             Name
-------------------------------------   ---------------------
Hello                                   ART\MINE.CFG
)"));
    EXPECT_THAT(capture(program("/INFO ART\\*.TXT")).output,
                HasSubstr("No Lumivant files recognized matching ART\\*.TXT"));
    EXPECT_EQ(capture(program("/INFO *.GIF")).output, "No files matching *.GIF were found.\r\n");
}

// The headings leave room for 21 names on the first page, P10 to P30, and the next one holds 24,
// P31 to P54. The first expectation places the prompt directly under P30.
TEST_P(command_line, pauses_a_long_listing_and_gives_it_up_at_ctrl_c) {
    for (int number = 10; number < 70; ++number)
        put("P" + std::to_string(number) + ".PCC", "");
    boot();
    start(program("/INIT /INFO *.PCC /Write"));
    EXPECT_EQ(wait_for("Press any key to continue...").row, wait_for("C:\\P30.PCC").row + 1);
    press("Space");
    wait_for("C:\\P54.PCC");
    press("Ctrl-C");
    // Ctrl-C ends the whole command line, not just the listing: the exit code is 1 and the /Write
    // that follows /INFO is never reached.
    EXPECT_EQ(wait_for_exit(), 1);
    EXPECT_FALSE(shows("P55.PCC"));
    EXPECT_FALSE(exists("LUMIVANT.CFG"));
    EXPECT_THAT(capture(program("/INIT /INFO *.PCC")).output, HasSubstr("P69.PCC")) << "no pause for a file";
}

// With only a width given, the height is chosen for each picture: 480 for the one 600 high, 350
// for the one 300 high.
TEST_P(command_line, sets_the_resolution_in_picture_headers) {
    const bytes wide = picture(600, 300);
    put("ART\\HUGE.PCX", picture(800, 600));
    put("ART\\WIDE.PCX", wide);
    put("DEEP.PCX", picture(16, 16, {"-8bit"}));
    boot();
    EXPECT_THAT(capture(program("/INIT /Set_RES ART\\*.* 640")).output,
                HasSubstr(with_dos_line_ends("800x600x16 image ART\\HUGE.PCX set to use a 640 by 480 layout.\n"
                                             "600x300x16 image ART\\WIDE.PCX set to use a 640 by 350 layout.\n"
                                             "2 files set.\n")));
    bytes expected = wide;
    // The layout goes into the PCX header as two little-endian words at offset 12: 80 02 is 640
    // and 5E 01 is 350. Comparing the whole file shows that nothing else changes.
    std::ranges::copy(from_hex("80 02 5E 01"), &expected[12]);
    EXPECT_EQ(file_bytes("ART\\WIDE.PCX"), expected);

    // 280H is hexadecimal for 640, and a comma may part the numbers. A layout that the adaptor
    // cannot show draws a warning but is still written, as the height read back at offset 14
    // shows.
    EXPECT_THAT(capture(program("/INIT /SRES DEEP.PCX 280H,480")).output,
                HasSubstr("Warning: 640x480x256 resolution is not available with your graphics hardware."));
    EXPECT_EQ(word_at(file_bytes("DEEP.PCX"), 14), 480);
}

// A line is checked as a whole before any of it is carried out: /Write OTHER comes before the
// faulty /SRES, yet OTHER.CFG must not appear. 65536 is one more than a 16-bit word can hold.
// Other cases, such as /View KNOT.PCX, are well formed but their work fails.
TEST_P(command_line, does_nothing_of_a_line_with_a_fault_and_ends_with_1_when_any_work_fails) {
    const bytes knot = picture(16, 8);
    put("KNOT.PCX", knot);
    put("CFG\\MINE.CFG", "");
    boot();
    run(program("/INIT /Write"));
    const bytes settings = file_bytes("LUMIVANT.CFG");
    const std::pair<std::string, std::string> cases[] = {
        {"/Set_RES KNOT.PCX abc def", "Invalid argument: abc def \r\n"},
        {"/Write OTHER /SRES KNOT.PCX 640 65536", "/Set_RES takes a width and a height from 0 to 65535.\r\n"},
        {"/Install", "**** Error: Lumivant TSR not found in memory!\r\n"},
        {"/Read CFG\\MINE", "CFG\\MINE.CFG"},
        {"/Read NONE /Write", "Write failure - data is not initialized!\r\n\r\nUse /INIT or /Read before /Write."},
        {"/View KNOT.PCX", "View of file KNOT.PCX requires resident Lumivant to be loaded."},
        {"/INFO *.GIF", "No files matching *.GIF were found."},
    };
    for (const auto& [arguments, output] : cases) {
        const command_result result = capture(program(arguments));
        EXPECT_EQ(result.exit_code, 1) << arguments;
        EXPECT_THAT(result.output, HasSubstr(output)) << arguments;
    }
    EXPECT_EQ(file_bytes("KNOT.PCX"), knot);
    EXPECT_EQ(file_bytes("LUMIVANT.CFG"), settings);
    EXPECT_FALSE(exists("OTHER.CFG"));
}

// A picture that fails does not stop the ones after it: A and C are refused, B and D are set, and
// the count covers only those two. One failure is enough for exit code 1.
TEST_P(command_line, sets_every_picture_that_it_can_and_names_each_that_it_cannot) {
    put("ART\\A.PCX", "not a picture");
    put("ART\\B.PCX", picture(16, 8));
    put("ART\\C.PCX", "");
    put("ART\\D.PCX", picture(16, 8));
    boot();
    const command_result result = capture(program("/INIT /SRES ART\\*.PCX 640 480"));
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.output,
              with_dos_line_ends("Lumivant initialized to default values.\nCould not read file ART\\A.PCX.\n"
                                 "16x8x16 image ART\\B.PCX set to use a 640 by 480 layout.\n"
                                 "Could not read file ART\\C.PCX.\n"
                                 "16x8x16 image ART\\D.PCX set to use a 640 by 480 layout.\n2 files set.\n"));
    EXPECT_EQ(word_at(file_bytes("ART\\D.PCX"), 12), 640);
    EXPECT_EQ(capture(program("/INIT /SRES ART\\B.PCX")).exit_code, 0);
}

struct detection_case {
    rig::adaptor adaptor;
    std::string status;
    std::string modes;
    std::string layout_modes;

    friend std::ostream& operator<<(std::ostream& out, const detection_case& shown) { return out << shown.adaptor; }
};

using adaptor_detection = scenario_for<detection_case>;
const std::string vga_modes = "13 12 10 0E 0D 04 11 92 0F 90 8E 06 8D";
// Each layout list is drawn from its mode list in the same order: the EGA loses 04, 0F and 06,
// while the CGA loses nothing.
RUN_ON_ADAPTORS(adaptor_detection, detection_case{adaptor::hercules, "a Hercules ", "09", "09"},
                detection_case{adaptor::cga, "a CGA", "04 06", "04 06"},
                detection_case{adaptor::ega, "an EGA", "10 0E 0D 04 0F 90 8E 06 8D", "10 0E 0D 90 8E 8D"},
                detection_case{adaptor::vga, "a 256k generic VGA", vga_modes, "13 12 11"},
                detection_case{adaptor::s3, "a 256k generic VGA", vga_modes, "13 12 11"},
                detection_case{adaptor::tseng, "a 512k Tseng equipped VGA",
                               "30 2E 2D 13 29 12 10 0E 0D 04 A9 11 92 0F 90 8E 06 8D", "30 2E 2D 13 29 12 A9 11"},
                detection_case{adaptor::paradise, "a 512k Paradise equipped VGA",
                               "5F 5E 13 58 12 10 0E 0D 04 D8 59 11 92 0F 90 8E 06 8D", "5F 5E 13 58 12 59 11"});

/// One byte of each entry of a table in the settings.
bytes column(const bytes& file, std::size_t count_at, std::size_t first_at, std::size_t step) {
    // The number of entries is a word in the file itself. On a CGA the word at 0xBDC is 2, and a
    // step of 8 from 0xBE0 picks the bytes at 0xBE0 and 0xBE8, which are 04 and 06.
    bytes values;
    for (std::size_t index = 0; index < word_at(file, settings_origin + count_at); ++index)
        values.push_back(file.at(settings_origin + first_at + index * step));
    return values;
}

// The command typed earlier must still be on the screen and the number of rows must be the same.
// The small font makes more rows than usual, so a reset to the ordinary text mode would be
// noticed.
TEST_P(adaptor_detection, builds_the_tables_and_leaves_the_screen_alone) {
    boot({.adaptor = GetParam().adaptor});
    if (GetParam().adaptor >= adaptor::vga)
        use_small_font();
    const auto rows = screen().rows();
    for (const std::string program : {"LVMAIN", "LVRTL"}) {
        SCOPED_TRACE(program);
        run(program + " /INIT /Write");
        EXPECT_THAT(capture(program + " /Read /InitGraphics /Status").output,
                    HasSubstr("Configured for " + GetParam().status + " graphics adaptor."));
        EXPECT_TRUE(shows(program + " /INIT /Write"));
        EXPECT_EQ(screen().rows(), rows);
        const bytes file = file_bytes("LUMIVANT.CFG");
        EXPECT_EQ(column(file, 0xBDC, 0xBE0, 8), from_hex(GetParam().modes));
        // This table has its own count and records of 70 bytes, so the second record's mode lies
        // at 0xCA0 + 70 + 42 = 0xD10.
        EXPECT_EQ(column(file, 0xBDE, 0xCA0 + 42, 70), from_hex(GetParam().layout_modes));
        EXPECT_EQ(file[settings_origin + 0x136C], GetParam().adaptor == adaptor::hercules ? 0x07 : 0x17);
    }
}

} // namespace

// DOS takes CON, AUX and their like for devices whatever the suffix, so CON.CFG would open the
// keyboard. Reading it would wait for keys that nobody types; the name has to be refused before
// that.
TEST_P(command_line, refuses_the_names_of_devices_at_once) {
    boot();
    run(program("/INIT /Write"));
    const std::pair<std::string, std::string> cases[] = {
        {"/Read CON", "Error accessing file 'CON.CFG'."},
        {"/Read \\DEV\\AUX", "Error accessing file '\\DEV\\AUX.CFG'."},
        {"/INIT /Write PRN", "Error creating file 'PRN.CFG'."},
        {"/Read NUL.CFG", "Error accessing file 'NUL.CFG'."},
        {"/INFO COM1", "No Lumivant files recognized matching COM1"},
        {"/Set_RES CON.PCX", "No images matching 'CON.PCX' were found."},
    };
    for (const auto& [arguments, message] : cases)
        EXPECT_THAT(capture(program(arguments)).output, HasSubstr(message)) << arguments;
}

namespace {

using early_ends = scenario;

/// What DOS must find free for the program to start: its PSP, its image and the least that its header asks for.
std::size_t memory_to_start(const bytes& program) {
    // The words come from the EXE header: bytes used in the last page, number of pages, header
    // size in paragraphs, least extra paragraphs. A last page of 0 means a full one, so nothing is
    // taken off. With 3 pages, 100 bytes in the last, 2 header paragraphs and 16 extra ones, the
    // image is 1536 - 412 - 32 = 1092 bytes and the result 256 + 1092 + 256 = 1604.
    constexpr std::size_t page = 512;
    const std::size_t last_page = word_at(program, 2);
    const std::size_t image =
        word_at(program, 4) * page - (last_page ? page - last_page : 0) - word_at(program, 8) * 16;
    return 256 + image + word_at(program, 10) * 16;
}

// Each case ends a program early, by a damaged file, too little memory or a bad argument. The cut
// programs must still start, as the messages expected come from the programs themselves and not
// from DOS.
TEST_F(early_ends, give_back_the_break_and_error_handlers_as_they_found_them) {
    const bytes lvrtl = file_bytes("LVRTL.EXE");
    const bytes lvtsr = file_bytes("LVTSR.EXE");
    put("CUT\\LVRTL.EXE", bytes(lvrtl.begin(), lvrtl.begin() + 60'000));
    put("CUT\\LVTSR.EXE", bytes(lvtsr.begin(), lvtsr.end() - 1000));
    put("BAD.CFG", "not settings");
    boot({.ems = false});
    run("LVMAIN /INIT /Write");
    // Room to start, but not for the overlays' cache, the screens' far blocks or the installer's screen buffer.
    constexpr std::size_t spare = 8'000;
    const struct {
        std::string command;
        std::string message;
        int exit_code;
        std::size_t memory_left = 0;
    } cases[] = {
        {"CUT\\LVRTL /Status", "Cannot read the program file C:\\CUT\\LVRTL.EXE.", 1},
        {"CUT\\LVTSR /i", "Error reading program file: C:\\CUT\\LVTSR.EXE", 1},
        {"LVRTL", "Not enough memory available!", 1, memory_to_start(lvrtl) + spare},
        {"LVMAIN", "Not enough memory available!", 1, memory_to_start(file_bytes("LVMAIN.EXE")) + spare},
        {"LVTSR /i", "Error allocating memory", 2, memory_to_start(lvtsr) + spare},
        {"LVMAIN /Frob", "Invalid argument: /FROB", 1},
        {"LVRTL /Frob", "Invalid argument: /FROB", 1},
        {"LVTSR /Frob", "Invalid argument: /FROB", 1},
        {"LVMAIN /Read BAD", "Settings NOT loaded.", 1},
        {"LVRTL /Read BAD", "Settings NOT loaded.", 1},
        {"LVTSR /i BAD.CFG", "Error loading config file: BAD.CFG", 1},
    };
    for (const auto& [command, message, exit_code, memory_left] : cases) {
        SCOPED_TRACE(command);
        // Clears the message of the case before; LVRTL and LVMAIN expect the same text, so an old
        // one could pass for a new one.
        run("CLS");
        // The memory is taken before the resources are recorded and given back after they are
        // compared, so that the blocks held here count on both sides.
        const std::vector<std::uint16_t> taken = memory_left ? take_memory(memory_left) : std::vector<std::uint16_t>{};
        const rig::resources before = resources();
        EXPECT_EQ(run(command), exit_code);
        EXPECT_TRUE(shows(message)) << screen();
        EXPECT_EQ(resources(), before);
        free_blocks(taken);
    }
    // A Ctrl-Break at the prompt calls whatever INT 1Bh leads to.
    press_ctrl_break();
    // A vector left pointing into memory that an ended program gave back would run whatever lies
    // there now, and the prompt might never return.
    run("ECHO Still here");
    EXPECT_TRUE(shows("Still here"));
}

} // namespace
