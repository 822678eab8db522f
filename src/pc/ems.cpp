/*
 * Calls the expanded memory driver by interrupt, with the function in AH and the handle in DX. A
 * failure becomes false, zero pages or an empty optional, but releasing and restoring drop the
 * status. The handle from ems_allocate goes into the later calls that map, save, restore and
 * release.
 */
#include "pc/ems.h"

#include "pc/interrupt.h"
#include "pc/process.h"

#include <array>
#include <string_view>

namespace pc {
namespace {

enum function : std::uint16_t {
    get_page_frame = 0x4100,
    count_pages = 0x4200,
    allocate_pages = 0x4300,
    map_page = 0x4400,
    release_pages = 0x4500,
    get_version = 0x4600,
    save_page_map = 0x4700,
    restore_page_map = 0x4800,
};

constexpr std::string_view driver_name = "EMMXXXX0";
constexpr unsigned device_name_offset = 0x0A;

reply call_ems(unsigned ax, unsigned bx = 0, ems_handle handle = {}) {
    return call(service::ems, ax, bx, 0, unsigned(handle));
}

bool succeeded(reply answer) { return high_byte(answer.ax) == 0; }

} // namespace

bool ems_driver_present() {
    // Only the vector's segment counts: the driver's device header starts at offset 0 there and
    // has its name at offset 10. Nothing is called, so this works without a driver.
    const far_pointer name = far_at(interrupt_vector(std::uint8_t(service::ems)).segment, device_name_offset);
    const auto found = far_read<std::array<char, driver_name.size()>>(name);
    return std::string_view(found.data(), found.size()) == driver_name;
}

bool ems_can_move_memory() {
    constexpr std::uint8_t version_4_0 = 0x40;
    const reply answer = call_ems(get_version);
    // The version is two decimal digits in one byte: 3.2 gives 0x32 and fails, 4.0 gives 0x40 and
    // passes.
    return succeeded(answer) && low_byte(answer.ax) >= version_4_0;
}

unsigned ems_free_pages() {
    const reply answer = call_ems(count_pages);
    return succeeded(answer) ? answer.bx : 0;
}

std::optional<ems_handle> ems_allocate(unsigned pages) {
    const reply answer = call_ems(allocate_pages, pages);
    return succeeded(answer) ? std::optional(ems_handle{answer.dx}) : std::nullopt;
}

void ems_release(ems_handle handle) { call_ems(release_pages, 0, handle); }

std::optional<std::uint16_t> ems_page_frame() {
    const reply answer = call_ems(get_page_frame);
    return succeeded(answer) ? std::optional(answer.bx) : std::nullopt;
}

bool ems_map(ems_handle handle, unsigned page, unsigned window) {
    // The window goes into AL, so window 2 makes AX 0x4402.
    return succeeded(call_ems(map_page | window, page, handle));
}

bool ems_save_mapping(ems_handle handle) { return succeeded(call_ems(save_page_map, 0, handle)); }

void ems_restore_mapping(ems_handle handle) { call_ems(restore_page_map, 0, handle); }

} // namespace pc
