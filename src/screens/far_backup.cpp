#include "screens/far_backup.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace screens {

far_backup::far_backup(void* record, std::size_t size) : copy(size), record(record), size(size) {
    if (copy)
        renew();
}

// Inlined, its buffer would take up the stack once for every trigger group that is open.
[[gnu::noinline]] bool far_backup::differs() const {
    std::array<char, 128> piece;
    for (std::size_t offset = 0; offset < size; offset += piece.size()) {
        const std::size_t length = std::min(piece.size(), size - offset);
        pc::far_copy(pc::address_of(piece.data()), copy.at(offset), length);
        if (std::memcmp(piece.data(), static_cast<const char*>(record) + offset, length) != 0)
            return true;
    }
    return false;
}

void far_backup::restore() const { pc::far_copy(pc::address_of(record), copy.at(), size); }

void far_backup::renew() { pc::far_copy(copy.at(), pc::address_of(record), size); }

} // namespace screens
