#pragma once

#include "forms/text_field.h"
#include "runtime/path.h"
#include "screens/files/entry_list.h"

#include <array>
#include <utility>

namespace screens {

/// The directory that a file dialog is in. What is typed here is looked up when the cursor leaves, from the directory
/// shown; where it leads nowhere, the field says why and keeps the cursor behind the text.
class directory_field final : public forms::text_field {
public:
    /// An empty `start` is the current directory.
    directory_field(forms::form& owner, forms::area place, std::string_view start);

    const runtime::path& directory() const { return settled; }

    /// Goes where a name typed elsewhere leads from the directory shown. False once the user knows why not.
    bool go_to(std::string_view name);

    /// Goes where the list's selected row leads. False, with a beep, when that cannot be reached.
    bool follow(const directory_list& list);

    /// True once for each change of directory, and at first.
    bool take_change() { return std::exchange(has_changed, false); }

    bool leave(forms::form& owner) override;

private:
    bool settle(runtime::path& wanted);
    void show_settled();

    std::array<char, sizeof(runtime::path)> typed;
    runtime::path settled;
    bool has_changed = true;
};

} // namespace screens
