#pragma once

#include "pc/ems.h"
#include "pc/far_memory.h"
#include "pc/process.h"
#include "records/colors.h"
#include "records/hot_keys.h"
#include "records/printer.h"
#include "records/video.h"
#include "records/watch.h"
#include "runtime/fixed_text.h"
#include "runtime/flags.h"
#include "runtime/path.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace records {

constexpr std::uint16_t current_revision = 16;
constexpr std::size_t max_suffixes = 8;

enum class option : std::uint8_t { sound = 0x01, errors = 0x02, warnings = 0x04, auto_view = 0x08, watch = 0x10 };

/// What may go to EMS. The resident part acts on the first and the last.
enum class ems_area : std::uint8_t {
    application_text = 0x01,
    drivers = 0x02,
    kernel = 0x04,
    spare = 0x08,
    scroll_buffer = 0x10,
};

enum class driver : std::uint8_t { grab = 0x01, print = 0x02, fast_text = 0x04, view = 0x08 };
enum class adaptor_driver : std::uint8_t { hercules = 0x01, cga = 0x02, ega = 0x04, vga = 0x08 };
enum class chip_driver : std::uint8_t { paradise = 0x01, tseng = 0x02, video7 = 0x04, ati = 0x08 };
enum class printer_switch : std::uint8_t { enabled = 0x01 };
enum class install_option : std::uint8_t { keep_environment = 0x01 };

enum class suffix_kind : std::uint8_t { text_screen = 1, picture = 2, name_list = 4 };

struct suffix_entry {
    records::suffix_kind suffix_kind;
    std::array<char, 3> suffix_letters; ///< upper case; zeros fill a shorter suffix

    std::string_view letters() const;
};
static_assert(sizeof(suffix_entry) == 4);

/// The most EMS, in kilobytes, that the user may give the resident part.
constexpr std::uint16_t most_ems = 9999;

struct settings_head {
    std::uint16_t revision; ///< 0 while the record holds no settings
};

/// What the configuration file stores, and what LVMAIN hands to the resident part.
struct settings_body {
    std::uint16_t max_ems; ///< kilobytes
    std::uint16_t reserved_1;
    runtime::flags<ems_area> ems_areas;
    std::uint8_t filler_1;
    mode_options default_options;
    records::watch_options watch_options;
    struct {
        video_options video;
    } global_options;
    records::printer_options printer_options;
    records::hot_key_table hot_key_table;
    records::color_scheme color_scheme;
    runtime::flags<driver> driver_options;
    runtime::flags<adaptor_driver> adaptor_drivers;
    runtime::flags<chip_driver> chip_drivers;
    runtime::flags<printer_switch> printer_flag;
    std::uint8_t filler_2;
    runtime::flags<install_option> install_options;
    runtime::flags<option> general_options;
    std::uint8_t filler_3;
    std::uint16_t suffix_count;
    std::array<suffix_entry, max_suffixes> suffix;
    runtime::fixed_text<64> grab_dir;
    runtime::fixed_text<129> image_path; ///< directories separated by semicolons
    std::uint8_t filler_4;
    std::uint16_t reserved_2;

    std::span<const suffix_entry> suffixes() const { return {suffix.data(), suffix_count}; }

    /// The first entry that has the file name's suffix, or null.
    const suffix_entry* suffix_of(std::string_view name) const;

    /// How the watch is paced while it is switched on, and `none` while it is off.
    poll_method watch_method() const {
        return general_options.has(option::watch) ? watch_options.int_no : poll_method::none;
    }
};

enum class area_kind : std::uint8_t { none, conventional, ems };

/// A buffer of the resident part.
struct memory_area {
    std::uint16_t area_offset;  ///< or the EMS handle
    std::uint16_t area_segment; ///< or the EMS page frame
    std::uint16_t area_paragraphs;
    records::area_kind area_kind;
    std::uint8_t filler;
};
static_assert(sizeof(memory_area) == 8);

enum class resident_feature : std::uint8_t { printing_off = 0x02, graphics_text = 0x04 };

enum class install_state : std::uint8_t {
    not_installed,
    requested,
    installed,
    inactive, ///< kept in memory under a program that hooked an interrupt after it, and passing everything on
};

/// Where the settings in memory came from. LVTSR reads them only from the file of `config_path`.
enum class settings_origin : std::uint8_t { config_file, defaults };

/// The state of the present run; never stored.
struct settings_tail {
    std::uint16_t cpu_class;
    std::uint16_t speed_count;
    pc::dos_version system_version;
    std::uint16_t reserved_3;
    pc::ems_handle ems_handle; ///< of the resident part's own page
    std::uint16_t reserved_4;
    bool ems_present; ///< whether it holds that page
    std::uint8_t reserved_5;
    memory_area screen_save_buffer;
    memory_area text_code_area;
    std::array<memory_area, 2> spare_area;
    runtime::flags<resident_feature> resident_status;
    std::array<std::uint8_t, 5> reserved_6;
    std::array<std::uint8_t, 4> driver_size; ///< in units of 64 bytes
    std::uint16_t reserved_7;
    pc::far_pointer view_list; ///< to far pointers to names, the last one null; null when there is no list
    std::uint16_t view_list_index;
    runtime::path config_path;
    layout_set_name view_layout;
    runtime::path list_file;
    runtime::path view_file;
    runtime::fixed_text<64> program_dir; ///< LVTSR's, with its closing backslash
    runtime::flags<option> live_flags;   ///< the switches that the resident part acts on now
    std::uint16_t reserved_8;
    records::install_state install_state;
    records::settings_origin settings_origin;
    bool view_failed; ///< set by the resident part when it reports a file that it could not show; LVMAIN clears it
    std::uint8_t reserved_9;
};

/// The record that LVMAIN and LVTSR copy to and from each other, so its layout is fixed byte for byte.
struct settings : settings_head, settings_body, settings_tail {
    settings_body& body() { return *this; }
    const settings_body& body() const { return *this; }
};

constexpr std::size_t body_offset = sizeof(settings_head);
constexpr std::size_t tail_offset = body_offset + sizeof(settings_body);

static_assert(sizeof(settings) == 5776 && sizeof(settings_body) == 5234);
static_assert(body_offset + offsetof(settings_body, watch_options) == 0x0032);
static_assert(body_offset + offsetof(settings_body, global_options) == 0x0BD8);
static_assert(body_offset + offsetof(settings_body, color_scheme) == 0x136C);
static_assert(body_offset + offsetof(settings_body, general_options) == 0x138C);
static_assert(body_offset + offsetof(settings_body, image_path) == 0x13F0);
static_assert(tail_offset + offsetof(settings_tail, resident_status) == 0x14A2);
static_assert(tail_offset + offsetof(settings_tail, view_list) == 0x14AE);
static_assert(tail_offset + offsetof(settings_tail, program_dir) == 0x1649);
static_assert(tail_offset + offsetof(settings_tail, install_state) == 0x168C);
static_assert(tail_offset + offsetof(settings_tail, view_failed) == 0x168E);

/// The settings of the running program.
inline constinit settings Data{};

} // namespace records

using records::Data;
