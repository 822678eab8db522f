#pragma once

#include "forms/list_field.h"
#include "forms/row_store.h"
#include "runtime/path.h"

namespace screens {

/// Cuts the next wildcard off the front of a list of them, which are separated by commas. Empty at the end.
std::string_view next_wildcard(std::string_view& wildcards);

/// A boxed, sorted list of names from a directory.
class entry_list : public forms::list_field {
public:
    int count() const override { return entries.size(); }
    forms::field_text row_text(int index) const override;
    bool is_marked(int index) const override { return at(index).is_marked; }

    void paint(forms::pen ink, const forms::palette& colors, bool is_current) override;
    bool intercept(forms::form& owner, const forms::event& input) override;

protected:
    /// `failure` is shown in place of a list that there is no memory for.
    entry_list(forms::form& owner, forms::area corner, const char* failure);

    void clear();

    /// False when the list is full.
    bool add(std::string_view name);

    void sort();
    void toggle_mark(int index);

private:
    struct entry {
        runtime::fixed_text<13> name;
        bool is_marked;
    };

    entry at(int index) const;

    forms::row_store entries{sizeof(entry)};
    const char* failure = nullptr;
};

/// The subdirectories of a directory, then the drives.
class directory_list final : public entry_list {
public:
    directory_list(forms::form& owner, forms::area corner);

    void fill(std::string_view directory);

    /// Where the selected row leads from `directory`. False when that is too long for a path.
    [[nodiscard]] bool destination(std::string_view directory, runtime::path& target) const;
};

class file_list : public entry_list {
public:
    file_list(forms::form& owner, forms::area corner);

    /// `wildcards` are separated by commas.
    void fill(std::string_view directory, std::string_view wildcards);

    /// Marks the selected row or takes its mark away, and moves down.
    void mark_and_step(forms::form& owner);
};

} // namespace screens
