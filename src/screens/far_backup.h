#pragma once

#include "pc/far_block.h"

#include <cstddef>
#include <type_traits>

namespace screens {

/// A copy of a large record in DOS memory, so that the record itself can be edited and still be put back.
class far_backup {
public:
    template <typename Record> explicit far_backup(Record& record) : far_backup(&record, sizeof record) {
        static_assert(std::is_trivially_copyable_v<Record>);
    }

    /// False when there was no memory for it.
    explicit operator bool() const { return bool(copy); }

    bool differs() const;
    void restore() const;

    /// Takes the record as it is now.
    void renew();

protected:
    pc::far_block copy;

private:
    far_backup(void* record, std::size_t size);

    void* record;
    std::size_t size;
};

} // namespace screens
