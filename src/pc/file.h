#pragma once

#include "pc/far_memory.h"
#include "runtime/flags.h"
#include "runtime/scope.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace pc {

enum class dos_error : std::uint16_t {
    none = 0,
    file_not_found = 2,
    path_not_found = 3,
    access_denied = 5,
    not_enough_memory = 8,
};

enum class file_mode : std::uint16_t {
    create = 0x3C00, ///< for writing; empties a file that exists
    read = 0x3D00,
    update = 0x3D02,
    read_denying_writers = 0x3D20,
};

/// What DOS tells of an open handle.
enum class handle_kind : std::uint16_t { console_output = 0x02, device = 0x80 };

runtime::flags<handle_kind> handle_information(std::uint16_t handle);

/// An open DOS file. Test it before use: it is false when DOS refused, and when the name is a device's.
class file : runtime::pinned {
public:
    explicit file(const char* name, file_mode mode = file_mode::read);
    ~file() { close(); }

    explicit operator bool() const { return open; }

    /// Why the file did not open.
    dos_error error() const { return open ? dos_error::none : dos_error{handle}; }

    /// Answers the number of bytes read: fewer than asked for at the end of the file, none after an error.
    std::size_t read_some(far_pointer target, std::size_t bytes) const;
    std::size_t read_some(void* target, std::size_t bytes) const { return read_some(address_of(target), bytes); }

    /// False unless all was written; DOS reports a full disk only by writing less.
    [[nodiscard]] bool write(far_pointer source, std::size_t bytes) const;
    [[nodiscard]] bool write(const void* source, std::size_t bytes) const { return write(address_of(source), bytes); }

    template <typename Record> [[nodiscard]] bool read(Record& record) const {
        static_assert(std::is_trivially_copyable_v<Record>);
        return read_some(&record, sizeof record) == sizeof record;
    }

    template <typename Record> [[nodiscard]] bool write(const Record& record) const {
        static_assert(std::is_trivially_copyable_v<Record>);
        return write(&record, sizeof record);
    }

    enum class origin : std::uint8_t { start, current, end };

    /// Answers the new position, or -1.
    int seek(int distance, origin from = origin::start) const;

    /// False when DOS could not write out what it still held.
    bool close();

    /// Closes a file that was to be created as `name`. Unless it was `written` and closes well, none is left.
    [[nodiscard]] bool close_or_delete(const char* name, bool written);

private:
    std::uint16_t handle; ///< while the file is not open, DOS's error code
    bool open;
};

bool file_exists(const char* name);
bool delete_file(const char* name);
[[nodiscard]] bool rename_file(const char* old_name, const char* new_name);

} // namespace pc
