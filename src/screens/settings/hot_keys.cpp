#include "screens/settings/hot_keys.h"

#include "core/key_names.h"
#include "forms/display.h"
#include "screens/dialog.h"

#include <algorithm>
#include <array>
#include <optional>

namespace screens {
namespace {

using records::hot_key_entry;
using records::hot_key_function;

constexpr int first_row = 3;

constexpr std::array hot_key_rows{hot_key_function::menu,  hot_key_function::view,  hot_key_function::grab,
                                  hot_key_function::watch, hot_key_function::shoot, hot_key_function::point_and_shoot};

constexpr forms::label labels[] = {
    {1, 2, "Function name    Key assigned to function"},
    {3, 2, "Menu"},
    {4, 2, "View"},
    {5, 2, "Grab"},
    {6, 2, "Watch"},
    {7, 2, "Shoot"},
    {8, 2, "Point & Shoot"},
    forms::rule(9, 0, 44),
};

constexpr forms::label capture_request[] = {
    {0, 0, "Press the keys which will"}, {1, 0, "activate this function"}, {3, 6, "(ESC to abort)"}};

/// The entry with the key that the user presses in place of its own; nothing after Esc.
std::optional<hot_key_entry> capture_key(hot_key_entry entry, forms::area dialog_frame) {
    forms::form request(palette_of(Data.color_scheme.messages), capture_request);
    request.move_to(dialog_frame.row - 1, dialog_frame.column - 14);
    request.open();
    forms::hide_cursor();
    do {
        const pc::key pressed = pc::read_key();
        if (pressed == pc::key{pc::escape_character, pc::scan_code::escape})
            return std::nullopt;
        const records::hot_key_press key = records::key_value_from_bios(pressed, pc::held_shift_keys());
        entry.scan_code = key.scan_code;
        entry.shift_flags = key.shift_flags;
    } while (entry.scan_code == pc::scan_code::none);
    return entry;
}

/// A key that is used for typing would be lost to every program.
bool user_accepts(hot_key_entry key) {
    const bool is_function_key = key.scan_code >= pc::scan_code::f1 && key.scan_code <= pc::scan_code::f10;
    return is_function_key || key.shift_flags.has_any({pc::shift_key::ctrl, pc::shift_key::alt}) ||
           ask_yes_no(runtime::formatted<180>("It is recommended that the key you pressed (%s) be assigned only in "
                                              "combination with a Control or Alt key.\n\n"
                                              "Do you want to use this key anyway",
                                              core::key_name(key)));
}

class hot_key_field final : public forms::field {
public:
    /// Without an entry, which a full table cannot give, the field is protected.
    hot_key_field(forms::form& owner, int row, hot_key_entry* entry)
        : field(owner, {row, 19, 20}, "SPACE to change hotkey, DEL to delete", forms::trait::steps_sideways),
          entry(entry) {
        protect(entry == nullptr);
    }

    bool has_key() const { return entry != nullptr && entry->is_assigned(); }

    forms::field_text text() const override {
        return forms::field_text(core::key_name(entry != nullptr ? *entry : hot_key_entry::without_key({})).view());
    }

    void handle(forms::form& owner, const forms::event& input) override {
        if (input.code == forms::key::del)
            *entry = hot_key_entry::without_key(entry->function_code);
        else if (!input.activates())
            forms::beep();
        else if (const auto captured = capture_key(*entry, owner.frame()); captured && user_accepts(*captured))
            *entry = *captured;
    }

private:
    hot_key_entry* entry;
};

/// A function that the table lacks is added to it; null when there is no room for that.
hot_key_entry* entry_for(hot_key_function function, records::hot_key_table& table) {
    const auto end = table.hot_key.begin() + table.hot_key_count;
    const auto found = std::ranges::find(table.hot_key.begin(), end, function, &hot_key_entry::function_code);
    if (found == table.hot_key.end())
        return nullptr;
    if (found == end) {
        *found = hot_key_entry::without_key(function);
        ++table.hot_key_count;
    }
    return found;
}

class hot_keys_dialog : public dialog {
public:
    explicit hot_keys_dialog(records::hot_key_table& table)
        : dialog("TSR Hot Key Assignments", chapter::hot_keys, labels) {
        for (std::size_t row = 0; row < rows.size(); ++row)
            rows[row].emplace(*this, first_row + row, entry_for(hot_key_rows[row], table));
    }

private:
    bool has_duplicates() const {
        for (auto later = rows.begin(); later != rows.end(); ++later)
            for (auto earlier = rows.begin(); earlier != later; ++earlier)
                if ((*later)->has_key() && (*later)->text() == (*earlier)->text())
                    return true;
        return false;
    }

    bool may_end(result reason) override {
        if (reason == result::cancel || !has_duplicates())
            return true;
        error_message("Duplicate key assignments are not allowed!");
        return false;
    }

    std::array<std::optional<hot_key_field>, hot_key_rows.size()> rows;
};

} // namespace

void edit_hot_keys() {
    records::hot_key_table table = Data.hot_key_table;
    hot_keys_dialog form(table);
    forms::button ok(form, {10, 10}, "OK", result::ok);
    forms::button cancel(form, {10, 28}, "CANCEL", result::cancel);
    if (form.edit(table, Data.hot_key_table))
        Data.hot_key_table = table;
}

} // namespace screens
