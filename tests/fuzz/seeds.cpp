// Writes a few small and sound inputs of each kind into the directory that it is given.

#include "desktop_pc.h"

#include <filesystem>
#include <fstream>

int main(int, char* arguments[]) {
    using enum fuzz::reader;
    using graphics::pcx_file, graphics::test_bitmap;
    // These are char, not int, so that the stream below writes each as one raw byte and not as
    // decimal digits.
    constexpr char cga_4 = 0, vga_2 = 6, vga_16 = 7, vga_256 = 8;
    fuzz::desktop_pc pc;
    // A row holds the reader to call, a variant byte and the contents. For pictures the variant is
    // one of the constants above. In the other rows it is a bare 0 or 1.
    const std::tuple<fuzz::reader, char, std::string> seeds[] = {
        {picture, vga_2, pc.files["ONE.PCX"]},
        {picture, vga_16, pc.files["FOUR.PCX"]},
        {picture, vga_256, pc.files["EIGHT.PCX"]},
        {picture, cga_4, pcx_file(test_bitmap(9, 3, 2), {2, 1})},
        {picture, vga_16, pcx_file(test_bitmap(9, 3, 4), {4, 1})},
        {picture, vga_2, pcx_file(graphics::bitmap(2, std::vector<std::uint8_t>(20'000)), {1, 1})},
        {text_screen, 0, pc.files["TEXT.LVT"]},
        {name_list, 0, "TEXT\r\nC:\\ONE.PCX\r\nINPUT\r\n"},
        {name_list, 0, "FOUR\nLIST\n"},
        {configuration, 0, pc.files["LUMIVANT.CFG"]},
        {configuration_changes, 1, "The settings that this text happens to change are as good a start as any."},
        {resident_help, 0, "~HM0%%\r\nMenu\r\n~VE@!!\r\nViewer\r\n\r\nKeys\r\n"},
        {main_help, 0, "%%\r\n1,0:1\r\n1,2:2\r\n%%\r\n.1\r\nOne\r\n.! remark\r\ntext\r\n.2\r\nTwo\r\n"},
        {command_tail, 0, " /i:LUMIVANT.CFG"},
        {command_tail, 0, "/INIT /Install /EMS:64 /Printer 1,2 /NoGrab /Write new"},
        {command_tail, 1, "/Read /InitGraphics FORCE /Status /INFO *.* /View ONE SHELL"},
        {command_tail, 1, "/Set_RES ONE.PCX 640 480 /Mono /SETUP"},
    };
    const std::filesystem::path directory = arguments[1];
    std::filesystem::create_directories(directory);
    // A seed file is laid out as one byte for the reader, one for the variant, then the contents
    // up to the end of the file. The number is raised before use, so the 17 rows become seed1 to
    // seed17. Each stream is a temporary, so its file is flushed and closed before the next one
    // opens.
    for (int number = 0; const auto& [reader, variant, contents] : seeds)
        std::ofstream(directory / ("seed" + std::to_string(++number))) << char(reader) << variant << contents;
}
