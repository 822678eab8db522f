#pragma once

#include "forms/list_field.h"
#include "forms/row_store.h"

#include <type_traits>

namespace forms {

/// All of `list_editor` that does not depend on the type of its rows.
class basic_list_editor : public scrolling_field, public field_group {
public:
    /// False when there was no memory for it.
    explicit operator bool() const { return store.size() > 0; }

    /// The number of rows. The list always shows one at least, but a lone row with an empty first cell counts as none.
    int row_count() const;

    int count() const override { return store.size(); }
    void select(int index) override;

    std::optional<pc::cell_position> cursor() const override;
    void enter(form& owner, std::optional<direction> way) override;
    bool intercept(form& owner, const event& input) override;
    void handle(form& owner, const event& input) override;

protected:
    basic_list_editor(field_group& group, area rows, const char* prompt, void* edited, std::size_t row_size);

    /// Gives the edited row the values of a new one.
    virtual void blank_edited_row() = 0;

    bool append_row(const void* row);
    void read_row(int index, void* row);

private:
    void paint_row(pen ink, const palette& colors, int index, bool is_current) override;
    bool step_cell(form& owner, direction way);
    void enter_cell(form& owner, field* target);
    void insert_row(form& owner);
    void delete_row();

    row_store store;
    void* edited;
    const char* own_prompt; ///< for the columns that have none
    field* cell = nullptr;
    bool is_filled = false;
};

/// A scrolling table of any length. Its columns are text, choice or pick fields made with the editor as their group,
/// in row 0, and bound to the members of `row`, through which every row passes in turn. Gray + inserts a row and
/// Gray - deletes one; a new row is `Row{}`.
template <typename Row> class list_editor final : public basic_list_editor {
    static_assert(std::is_trivially_copyable_v<Row>);

public:
    list_editor(field_group& group, area rows, const char* prompt)
        : basic_list_editor(group, rows, prompt, &row, sizeof row) {}

    Row row{};

    /// Fills the list before it is shown. False when there is no memory.
    [[nodiscard]] bool append(const Row& added) { return append_row(&added); }

    Row operator[](int index) {
        Row copy;
        read_row(index, &copy);
        return copy;
    }

private:
    void blank_edited_row() override { row = {}; }
};

} // namespace forms
