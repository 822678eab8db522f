#include "screens/settings/memory_usage.h"

#include "core/status.h"
#include "screens/dialog.h"

namespace screens {
namespace {

using records::adaptor_kind;
using records::driver;
using records::ems_area;

constexpr int size_column = 25;
constexpr int ems_column = 22;
constexpr int disk_column = 27;

constexpr forms::label labels[] = {
    {1, 1, "Drivers to enable:"},
    {2, 6, "Image view"},
    {3, 6, "Image grab"},
    {4, 6, "Fast text display"},
    {5, 6, "Image print"},
    forms::rule(6, 0, 31),
    {7, 1, "Maximum EMS to use:"},
    {7, 29, "K"},
    {9, ems_column, "EMS  Disk"},
    {10, 1, "Application text"},
    {11, 1, "Application graphics"},
    {12, 1, "Lumivant drivers"},
    {13, 1, "Lumivant kernel"},
    {14, 1, "Image scroll buffer"},
    forms::rule(15, 0, 31),
};

struct memory_values {
    std::uint16_t max_ems;
    runtime::flags<ems_area> ems_areas;
    runtime::flags<driver> drivers;
};

/// The entries of `driver_size`.
enum measured_part { text_code, text_font, printing = 3 };

/// Empty for less than half a kilobyte.
runtime::fixed_text<7> size_text(unsigned units) {
    constexpr unsigned unit_bytes = 64;
    runtime::fixed_text<7> text;
    if (const unsigned kilobytes = core::nearest_kilobytes(units * unit_bytes); kilobytes != 0)
        text.append_format("(%dK)", kilobytes);
    return text;
}

/// The fonts that the adaptor offers for text over a picture: 8x8, from the EGA on 8x14, and on a VGA 8x16.
unsigned font_count() {
    const adaptor_kind kind = Data.global_options.video.adaptor.kind();
    return kind == adaptor_kind::vga ? 3 : kind == adaptor_kind::ega ? 2 : 1;
}

bool edit_values(memory_values& values) {
    const memory_values before = values;
    const auto fast_text_size = size_text(Data.driver_size[text_code] + font_count() * Data.driver_size[text_font]);
    const auto print_size = size_text(Data.driver_size[printing]);
    // The settings have no place for these three.
    bool graphics_in_ems = true;
    bool text_on_disk = false;
    bool graphics_on_disk = false;

    dialog form("Memory Utilization", chapter::memory_usage, labels);
    forms::check_field view(form, {2, 1}, {values.drivers, driver::view});
    forms::check_field grab(form, {3, 1}, {values.drivers, driver::grab});
    forms::check_field fast_text(form, {4, 1}, {values.drivers, driver::fast_text});
    forms::check_field print(form, {5, 1}, {values.drivers, driver::print});
    forms::number_field max_ems(form, {7, 24, 5}, values.max_ems, {0, records::most_ems},
                                "Maximum allowed to Lumivant");
    forms::check_field text(form, {10, ems_column}, {values.ems_areas, ems_area::application_text});
    forms::check_field text_disk(form, {10, disk_column}, text_on_disk);
    forms::check_field graphics(form, {11, ems_column}, graphics_in_ems);
    forms::check_field graphics_disk(form, {11, disk_column}, graphics_on_disk);
    forms::check_field drivers(form, {12, ems_column}, {values.ems_areas, ems_area::drivers});
    forms::check_field kernel(form, {13, ems_column}, {values.ems_areas, ems_area::kernel});
    forms::check_field scroll_buffer(form, {14, ems_column}, {values.ems_areas, ems_area::scroll_buffer});
    forms::button ok(form, {16, 6}, "OK", result::ok);
    forms::button cancel(form, {16, 20}, "CANCEL", result::cancel);
    forms::caption fast_text_cost(form, {4, size_column}, fast_text_size.c_str());
    forms::caption print_cost(form, {5, size_column}, print_size.c_str());
    return form.edit(values, before);
}

} // namespace

void edit_memory_usage() {
    memory_values values{Data.max_ems, Data.ems_areas, Data.driver_options};
    if (!edit_values(values))
        return;

    const bool drivers_changed = values.drivers != Data.driver_options;
    Data.max_ems = values.max_ems;
    Data.ems_areas = values.ems_areas;
    Data.driver_options = values.drivers;
    Data.printer_flag.set(records::printer_switch::enabled, values.drivers.has(driver::print));
    if (drivers_changed && Data.install_state != records::install_state::not_installed)
        info_message("Warning! Changes will not take place until the next time the TSR is loaded.");
}

} // namespace screens
