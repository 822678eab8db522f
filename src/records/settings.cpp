#include "records/settings.h"

namespace records {

std::string_view suffix_entry::letters() const {
    std::size_t length = 0;
    while (length < suffix_letters.size() && suffix_letters[length] != '\0')
        ++length;
    return {suffix_letters.data(), length};
}

} // namespace records
