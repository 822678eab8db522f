/*
 * Matches a file name's extension to the suffix table, ignoring case.
 */
#include "records/settings.h"

#include "runtime/ascii.h"

namespace records {

[[gnu::noinline]] std::string_view suffix_entry::letters() const {
    std::size_t length = 0;
    // Three letters fill the array with no zero after them, so the length test must come first.
    while (length < suffix_letters.size() && suffix_letters[length] != '\0')
        ++length;
    return {suffix_letters.data(), length};
}

const suffix_entry* settings_body::suffix_of(std::string_view name) const {
    for (const suffix_entry& entry : suffixes())
        if (runtime::equal_ignoring_case(entry.letters(), runtime::extension_of(name)))
            return &entry;
    return nullptr;
}

} // namespace records
