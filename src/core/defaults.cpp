/*
 * Fills `Data` with the built-in settings, from constant tables that small functions copy into
 * place. `set_defaults` assumes a VGA and leaves the mode and layout tables empty;
 * `restore_defaults` calls it first and lets detection, layouts and colours build on the result.
 * Tables have a fixed size and a count beside them, and entries past the count are not in use.
 */
#include "core/defaults.h"

#include "core/color_schemes.h"
#include "core/config_file.h"
#include "core/layouts.h"
#include "core/video_modes.h"
#include "pc/process.h"
#include "records/settings.h"
#include "runtime/ascii.h"

#include <algorithm>

// Table entries beyond the default counts keep what they hold, apart from their fillers.

namespace core {
namespace {

using namespace records;

/// Accepts every attribute; the attribute dialog shows it with all colours chosen.
constexpr select_attributes any_color{0xFFFF, 0xFF, 0, 0, 0, 0xFF, 0};
constexpr select_attributes all_but_cyan_on_blue{0xFFFF, 0xFF, 0, 0, 0x77, 0x13, 0};

// Columns and rows count from 0 and the last ones belong to the area, so 79 and 24 mean 80 columns
// by 25 rows. The bottom row is given before the top one.
constexpr byte_rect standard_text_screen{{0, 24}, {79, 0}};
constexpr byte_rect largest_text_screen{{0, 49}, {131, 0}};
constexpr word_rect whole_area{{0, whole_screen}, {whole_screen, 0}};

constexpr mode_options default_mode_options = [] {
    using enum text_select_option;
    using enum text_placement;
    mode_options options{};
    options.viewport = options.window = whole_area;
    options.text_select = {any_color, standard_text_screen, {by_attribute, by_box, hidden}, 0};
    options.text_display = {{.new_and = 0xFF, .new_or = 0x07}, {0, 0}, {absolute, upper, left}, text_font::rom_8x8};
    options.set_ems(ems_usage::attempt);
    return options;
}();

/// US Letter at 300 dots to the inch, with margins of a quarter inch.
constexpr printer_options default_printer{
    .left_margin = 75,
    .top_margin = 75,
    .print_width = 2400,
    .print_height = 3150,
    .page_width = 2550,
    .page_height = 3300,
    .printer_type = printer_kind::laserjet,
    .printer_port = 0,
    .printer_mode = 1,
    .print_quality = print_quality::quality,
    .print_scale = print_scale::full,
    .scale_mode = scale_mode::best_fit,
};

// The last three functions have no key by default but keep an entry of their own, so all six count
// in `hot_key_count`.
constexpr std::array<hot_key_entry, 6> default_hot_keys{{
    {pc::scan_code::v, pc::shift_key::alt, hot_key_function::view, 0},
    {pc::scan_code::g, pc::shift_key::alt, hot_key_function::grab, 0},
    {pc::scan_code::q, pc::shift_key::alt, hot_key_function::menu, 0},
    hot_key_entry::without_key(hot_key_function::watch),
    hot_key_entry::without_key(hot_key_function::shoot),
    hot_key_entry::without_key(hot_key_function::point_and_shoot),
}};

constexpr std::array<suffix_entry, 4> default_suffixes{{
    {suffix_kind::picture, {'P', 'C', 'X'}},
    {suffix_kind::picture, {'P', 'C', 'C'}},
    {suffix_kind::name_list, {'L', 'V', 'L'}},
    {suffix_kind::text_screen, {'L', 'V', 'T'}},
}};

struct default_string {
    std::string_view text;
    // Becomes `key.x`, which `watch_for` marks as an offset from the found string: 9 is the length
    // of "Picture: ", so the key begins just behind it, while 0 makes it begin with the string
    // itself.
    std::int8_t name_column;
    runtime::flags<comp_option> comparison;
};

constexpr default_string default_strings[] = {
    {"Picture: ", 9, {}},
    {".pcx", 0, comp_option::ignore_case},
    {".pcc", 0, comp_option::ignore_case},
};

/// The default strings and two spare ones.
constexpr std::size_t prepared_watch_items = 5;

struct default_node {
    trigger_type type;
    std::uint8_t level;
    std::uint8_t index;
    std::string_view name;
};

// A tree stored as a flat list, in which `level` gives the depth and a node belongs to the nearest
// group above it with a smaller level. `Main` holds watch string 0 and the group `Suffixes`, which
// holds 1 and 2. For a watch string `index` is its place in `default_strings`, so the two tables
// must be changed together.
constexpr default_node default_tree[] = {
    {trigger_type::group, 0, 0, "Main"},     {trigger_type::watch_string, 1, 0, ""},
    {trigger_type::group, 1, 0, "Suffixes"}, {trigger_type::watch_string, 2, 1, ""},
    {trigger_type::watch_string, 2, 2, ""},
};

void default_watch_item(watch_item& item) {
    item = {};
    item.rect = largest_text_screen;
    item.trigger_attributes = all_but_cyan_on_blue;
    item.key_attributes = {any_color, blinking};
}

// Expects an item fresh from `default_watch_item`: its rectangle stays the largest screen, while
// both attribute selections are replaced here.
void watch_for(watch_item& item, const default_string& wanted) {
    item.key.x = wanted.name_column;
    item.trigger_attributes = item.key_attributes.select = any_attribute;
    item.key_rows = 1;
    item.comp_options = wanted.comparison;
    item.term_chars = default_term_chars;
    item.string_count = wanted.text.size();
    item.string.assign(wanted.text);
    item.offset_options = {offset_option::string_row, offset_option::string_column};
}

void set_trigger(trigger_item& trigger, const default_node& node) {
    trigger = {};
    trigger.type = node.type;
    trigger.level = node.level;
    trigger.operation = group_operation::any;
    trigger.index = node.index;
    trigger.actions = {trigger_action::beep, trigger_action::auto_view};
    trigger.id_name.assign(node.name);
}

void fill_watch(watch_options& watch) {
    watch.rate = 20;
    watch.int_no = poll_method::keyboard;
    // Each count doubles as the next free index in the loops below; they end at 3 items and 5
    // triggers. Items 3 and 4 are prepared but lie beyond `item_count`.
    watch.item_count = watch.trigger_count = 0;
    std::for_each_n(watch.item.begin(), prepared_watch_items, default_watch_item);
    for (const default_string& wanted : default_strings)
        watch_for(watch.item[watch.item_count++], wanted);
    for (const default_node& node : default_tree)
        set_trigger(watch.trigger[watch.trigger_count++], node);
}

void fill_switches() {
    using enum ems_area;
    Data.general_options = {option::sound, option::errors, option::warnings, option::watch};
    Data.max_ems = default_max_ems;
    Data.ems_areas = {application_text, drivers, kernel, spare, scroll_buffer};
    Data.driver_options = {driver::grab, driver::fast_text, driver::view};
    Data.printer_flag = {};
    Data.install_options = {};
}

void fill_file_names() {
    Data.suffix_count = default_suffixes.size();
    std::ranges::copy(default_suffixes, Data.suffix.begin());
    Data.grab_dir.assign(".");
    // When the variable cannot be fetched, the current directory stands in for it.
    if (!pc::environment_variable("LUMIVANT", Data.image_path.buffer()))
        Data.image_path.assign(".");
    for (char& c : Data.image_path.buffer())
        c = runtime::to_upper(c);
}

void fill_hot_keys(hot_key_table& table) {
    table.hot_key_method = hot_key_source::keyboard;
    table.hot_key_count = default_hot_keys.size();
    std::ranges::copy(default_hot_keys, table.hot_key.begin());
}

void fill_video(video_options& video) {
    video.adaptor = adaptor_kind::vga;
    // Old modes and layouts stay in memory, but with both counts at 0 they are out of use.
    video.mode_count = video.mode_map_count = 0;
    Data.adaptor_drivers = {};
    Data.chip_drivers = {};
    Data.default_options = default_mode_options;
}

// Runs over whole tables, not just the counted entries, because the entries past a count are not
// rewritten and their fillers would keep old bytes.
void clear_fillers() {
    for (watch_item& item : Data.watch_options.item)
        item.trigger_attributes.filler = item.key_attributes.select.filler = item.filler = 0;
    for (layout_record& layout : Data.global_options.video.mode_map) {
        text_selection& selection = layout.mode_options.text_select;
        layout.match.filler = selection.atr.filler = selection.filler = layout.filler = 0;
        layout.mode_options.filler = {};
    }
    for (hot_key_entry& key : Data.hot_key_table.hot_key)
        key.filler = 0;
    Data.watch_options.filler = Data.color_scheme.filler = 0;
    Data.filler_1 = Data.filler_2 = Data.filler_3 = Data.filler_4 = 0;
    Data.reserved_1 = Data.reserved_2 = Data.reserved_7 = Data.reserved_8 = 0;
    Data.spare_area[1].filler = 0;
}

void clear_runtime_fields() {
    Data.cpu_class = Data.reserved_3 = Data.reserved_4 = Data.reserved_5 = 0;
    Data.screen_save_buffer = Data.text_code_area = Data.spare_area[0] = {};
}

} // namespace

void set_defaults() {
    Data.revision = current_revision;
    Data.settings_origin = records::settings_origin::defaults;
    // Sets only an empty path, so a file remembered earlier survives a return to the defaults.
    set_config_path();
    fill_watch(Data.watch_options);
    fill_switches();
    fill_file_names();
    Data.printer_options = default_printer;
    fill_hot_keys(Data.hot_key_table);
    fill_video(Data.global_options.video);
    // Comes after the fills, so that the records they have just written are covered too.
    clear_fillers();
    clear_runtime_fields();
}

void restore_defaults() {
    // Has to come first: it resets the adaptor to VGA and the mode and layout counts to 0, which
    // would undo the steps below if it ran after them.
    set_defaults();
    detect_adaptor();
    build_default_layouts();
    default_colors(Data.color_scheme);
}

} // namespace core
