#include "resident/watch/watch.h"

#include "records/settings.h"
#include "resident/kernel/activation.h"
#include "resident/screen/screen_state.h"
#include "resident/text/sounds.h"
#include "resident/watch/key_text.h"
#include "resident/watch/screen_words.h"
#include "runtime/scope.h"

#include <algorithm>

namespace resident {
namespace {

using records::trigger_action;
using records::trigger_item;
using records::trigger_status;

constexpr unsigned short_name_length = 8;

struct {
    const trigger_item* current_trigger = nullptr; ///< of the walk over the found names
    std::array<pc::cell_position, records::max_watch_items> located{};
    runtime::fixed_text<longest_name + 1> last_name; ///< the first name of the previous scan
    watch_view why = watch_view::automatic;          ///< of the scan under way
    watch_view marked_by = watch_view::automatic;    ///< the kind of scan that left the present marks
} watch_state;

trigger_item* first_trigger() { return Data.watch_options.trigger.data(); }

/// The first record is walked even when the count is 0.
trigger_item* triggers_end() { return first_trigger() + std::max<unsigned>(Data.watch_options.trigger_count, 1); }

bool has_item(const trigger_item& node) { return node.is_watch_string() && node.index < records::max_watch_items; }

records::watch_item& item_of(const trigger_item& node) { return Data.watch_options.item[node.index]; }

/// Not for the first record.
trigger_item* parent_of(trigger_item* node) {
    const unsigned level = node->level;
    do
        --node;
    while (node != first_trigger() && node->level >= level);
    return node;
}

// These two answer the record at which the search goes on.

trigger_item* mark_trigger_found(trigger_item* found) {
    for (trigger_item* node = found;; node = parent_of(node)) {
        node->status = trigger_status::found;
        if (node == first_trigger())
            return found + 1;
    }
}

/// A miss fails every ALL group around it, with all that is in them.
trigger_item* mark_trigger_missed(trigger_item* missed) {
    constexpr unsigned operation_bits = 0x0F;
    trigger_item* failed = missed;
    while (failed != first_trigger() &&
           (unsigned(failed->operation) & operation_bits) != unsigned(records::group_operation::any))
        failed = parent_of(failed);
    trigger_item* node = failed;
    do
        node++->status = trigger_status::missed;
    while (node != triggers_end() && (node <= missed || node->level > failed->level));
    return node;
}

void search_triggers() {
    for (trigger_item* node = first_trigger(); node != triggers_end();) {
        node->status = trigger_status::undecided;
        if (!has_item(*node))
            ++node;
        else if (find_key_text(item_of(*node), watch_state.located[node->index]))
            node = mark_trigger_found(node);
        else
            node = mark_trigger_missed(node);
    }
}

const trigger_item* found_trigger_from(const trigger_item* node) {
    for (; node < triggers_end(); ++node)
        if (node->status == trigger_status::found && has_item(*node) && item_of(*node).takes_name())
            return node;
    return nullptr;
}

/// Remembers the name in `view_file`, and tells whether it differs from the one before.
bool name_has_changed() {
    const bool changed = Data.view_file.view() != watch_state.last_name.view();
    watch_state.last_name.assign(Data.view_file.c_str());
    Data.view_file.clear();
    return changed;
}

void act_on_new_name(const trigger_item& trigger) {
    if (trigger.actions.has(trigger_action::beep))
        play_sound(sound::click);
    if (trigger.actions.has(trigger_action::auto_view) &&
        (watch_state.why == watch_view::asked_for || Data.live_flags.has(records::option::auto_view)))
        start_auto_view(watch_state.why);
}

/// What the watch marked by itself is gone once the watch has been switched off, by the pop-up menu or by LVMAIN: the
/// screen has gone on changing, and a name that was being typed would be taken as cut to the letters typed by then.
/// What an Instant Watch marked stays until the next scan.
const trigger_item* first_marked_trigger() {
    if (watch_state.marked_by == watch_view::automatic && !Data.live_flags.has(records::option::watch))
        for (trigger_item* node = first_trigger(); node != triggers_end(); ++node)
            node->status = trigger_status::undecided;
    return found_trigger_from(first_trigger());
}

} // namespace

void watch_scan() {
    if (!screen.is_text())
        return;
    search_triggers();
    watch_state.marked_by = watch_state.why;
    watch_state.current_trigger = nullptr;
    Data.view_file.clear();
    const trigger_item* found = found_trigger_from(first_trigger());
    if (found) {
        extract_name(item_of(*found));
        Data.view_layout = found->layout_name;
    }
    if (name_has_changed() && found)
        act_on_new_name(*found);
    for (; found; found = found_trigger_from(found + 1))
        highlight_name(item_of(*found));
}

void instant_watch() {
    const runtime::scoped_value asked(watch_state.why, watch_view::asked_for);
    watch_scan();
}

bool refresh_found_names() {
    if (!screen.is_text())
        return false;
    search_triggers();
    Data.view_file.clear();
    return first_found_trigger() != nullptr;
}

const trigger_item* first_found_trigger() {
    // What the watch marked on a text screen is gone once a graphics program has drawn over it.
    return watch_state.current_trigger = screen.is_text() ? first_marked_trigger() : nullptr;
}

const trigger_item* next_found_trigger() {
    const trigger_item*& current = watch_state.current_trigger;
    return current = current ? found_trigger_from(current + 1) : nullptr;
}

void take_trigger_name(const trigger_item& trigger) {
    const records::watch_item& item = item_of(trigger);
    extract_name(item);
    const unsigned length = Data.view_file.size();
    if (item.key_options.has(records::key_option::last_8_characters) && length > short_name_length)
        Data.view_file.assign(Data.view_file.c_str() + length - short_name_length);
    Data.view_layout = trigger.layout_name;
}

std::optional<pc::cell_position> located_name_cell() {
    const trigger_item* found = first_marked_trigger();
    return found ? std::optional(watch_state.located[found->index]) : std::nullopt;
}

} // namespace resident
