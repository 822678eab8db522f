#include "core/fixture.h"

#include <algorithm>

namespace core {
namespace {

using settings_defaults = main_program;

constexpr char untouched = '\xA5';

TEST_F(settings_defaults, keep_the_run_and_the_spare_entries_and_clear_every_filler) {
    set_defaults();
    std::string expected = bytes_of(Data);

    std::memset(static_cast<void*>(&Data), untouched, sizeof Data);
    Data.config_path = "C:\\LV\\MINE.CFG";
    const std::string config_path = bytes_of(Data).substr(0x14B4, 128);
    set_defaults();

    // Offsets count from the start of the record; the fillers from the start of each range.
    const auto kept = [&](std::size_t offset, std::size_t size, std::initializer_list<std::size_t> fillers = {}) {
        for (std::size_t at = 0; at < size; ++at)
            if (std::ranges::count(fillers, at) == 0)
                expected[offset + at] = untouched;
    };
    kept(0x0BD9, 3);   // largest_mode, display_memory
    kept(0x0BE0, 192); // mode_info
    for (std::size_t layout = 0; layout < 24; ++layout)
        kept(0x0CA0 + layout * 70, 70, {5, 29, 35, 46, 47, 69});
    for (std::size_t item = 5; item < 16; ++item)
        kept(0x0038 + item * 114, 114, {13, 21, 113});
    kept(0x0758 + 5 * 48, 19 * 48); // triggers 5 to 23
    for (std::size_t key = 6; key < 10; ++key)
        kept(0x1344 + key * 4, 4, {3});
    kept(0x136C, 25);      // color_scheme
    kept(0x1390 + 16, 16); // suffixes 4 to 7
    kept(0x1476, 4);       // speed_count, system_version
    kept(0x147C, 2);       // ems_handle
    kept(0x1480, 1);       // ems_present
    kept(0x149A, 7);       // the second spare area, less its filler
    kept(0x14A2, 10);      // resident_status, reserved, driver_size
    kept(0x14AE, 6);       // view_list, view_list_index
    kept(0x1534, 342);     // view_layout, list_file, view_file, program_dir, live_flags
    kept(0x168C, 1);       // install_state
    kept(0x168E, 2);       // view_failed and what follows
    expected.replace(0x14B4, 128, config_path);

    const std::string defaults = bytes_of(Data);
    std::vector<std::size_t> wrong;
    for (std::size_t offset = 0; offset < sizeof Data; ++offset)
        if (defaults[offset] != expected[offset])
            wrong.push_back(offset);
    EXPECT_THAT(wrong, testing::IsEmpty());
}

} // namespace
} // namespace core
