#pragma once

#include <cstdint>
#include <optional>

// Expanded memory lies outside the address space; a driver maps its pages into the four windows of the page frame.
// Call nothing here but `ems_driver_present` unless that answers true.

namespace pc {

constexpr unsigned ems_page_size = 0x4000;

enum class ems_handle : std::uint16_t {};

bool ems_driver_present();

/// Whether the driver is of version 4.0 or later, which copies without the page frame.
bool ems_can_move_memory();

unsigned ems_free_pages();
std::optional<ems_handle> ems_allocate(unsigned pages);
void ems_release(ems_handle handle);

/// The segment of the first window.
std::optional<std::uint16_t> ems_page_frame();

[[nodiscard]] bool ems_map(ems_handle handle, unsigned page, unsigned window);

/// The driver keeps one saved mapping for each handle.
[[nodiscard]] bool ems_save_mapping(ems_handle handle);
void ems_restore_mapping(ems_handle handle);

} // namespace pc
