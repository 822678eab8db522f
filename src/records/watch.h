#pragma once

#include "records/cells.h"
#include "records/video.h"
#include "runtime/fixed_text.h"
#include "runtime/flags.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace records {

constexpr std::size_t max_watch_items = 16;
constexpr std::size_t max_triggers = 24;

enum class comp_option : std::uint8_t { ignore_case = 0x01 };

enum class key_option : std::uint8_t { last_8_characters = 0x01, begins_at_cell = 0x02, ends_at_cell = 0x04 };

/// What a watch item's `key` is counted from. With none of these the item takes no file name.
enum class offset_option : std::uint8_t {
    screen_row = 0x01,
    string_row = 0x02,
    cursor_row = 0x04,
    screen_column = 0x10,
    string_column = 0x20,
    cursor_column = 0x40,
};

constexpr char default_term_chars[] = ",()[]{}<>=!;/";

/// One watch string, and how to find the file name (the key) next to it.
struct watch_item {
    byte_rect rect;
    point<std::int8_t> key;
    select_attributes trigger_attributes;
    struct {
        select_attributes select;
        change_attributes change; ///< the highlight of a found name
    } key_attributes;
    std::uint16_t key_found; ///< run time: where the found name begins in video memory
    std::uint8_t key_width;  ///< run time: its length in cells
    std::uint8_t key_rows;
    runtime::flags<comp_option> comp_options;
    runtime::flags<key_option> key_options;
    runtime::fixed_text<32> skip_chars;
    runtime::fixed_text<16> term_chars;
    std::uint8_t string_count;
    runtime::fixed_text<33> string;
    runtime::flags<offset_option> offset_options;
    std::uint8_t filler;

    constexpr bool takes_name() const { return !offset_options.none(); }
};
static_assert(sizeof(watch_item) == 114 && offsetof(watch_item, key_found) == 24 && offsetof(watch_item, string) == 79);

enum class trigger_type : std::uint8_t { watch_string = 1, all_root = 16, group = 32 };
enum class group_operation : std::uint8_t { all = 1, any = 2 };
enum class trigger_status : std::uint8_t { undecided = 0, missed = 0x10, found = 0x11 };
enum class trigger_action : std::uint8_t { beep = 0x01, auto_view = 0x02 };

/// A node of the trigger tree. The tree is stored depth first: the parent is the nearest earlier node of a lower level.
struct trigger_item {
    trigger_type type;
    std::uint8_t level;
    group_operation operation; ///< of the group that holds this node; the root's is its own
    std::uint8_t index;        ///< a watch string's entry in `watch_options::item`
    trigger_status status;     ///< run time
    runtime::flags<trigger_action> actions;
    runtime::fixed_text<21> id_name;
    layout_set_name layout_name;

    constexpr bool is_watch_string() const { return type == trigger_type::watch_string; }
};
static_assert(sizeof(trigger_item) == 48);

/// Which interrupt paces the screen watch. A file may name the last two, which pace nothing.
enum class poll_method : std::uint8_t { none = 0, keyboard = 2, timer = 4, dos = 8, idle = 16 };

struct watch_options {
    std::int16_t rate; ///< ticks or keyboard polls between two scans
    std::uint8_t filler;
    poll_method int_no;
    std::uint8_t item_count;
    std::uint8_t trigger_count;
    std::array<watch_item, max_watch_items> item;
    std::array<trigger_item, max_triggers> trigger;

    std::span<const watch_item> items() const { return {item.data(), item_count}; }
    std::span<const trigger_item> triggers() const { return {trigger.data(), trigger_count}; }
};
static_assert(sizeof(watch_options) == 2982 && offsetof(watch_options, trigger) == 1830);

} // namespace records
