#pragma once

#include "pc/far_memory.h"
#include "runtime/fixed_text.h"
#include "runtime/flags.h"
#include "runtime/path.h"
#include "runtime/scope.h"

#include <array>
#include <cstdint>

namespace pc {

// Drives are numbered from 0 for A.

int current_drive();

/// Answers how many drive letters DOS has; a drive that does not exist is silently not selected.
int select_drive(int drive);

/// The letters of the drives that exist, in lower case. Of A and B, a single diskette drive gives only the one that it
/// acts as now, since using the other would make DOS ask for a change of disks.
runtime::fixed_text<27> drive_letters();

/// The full name of a drive's current directory, such as C:\PICS or C:\. False when the drive cannot be read.
bool current_directory(int drive, runtime::path& directory);

bool set_current_directory(const char* directory);

bool directory_exists(std::string_view directory);

/// The name with its drive and whole directory. False when it is no valid path.
[[nodiscard]] bool canonical_path(const char* name, runtime::path& full_name);

/// The same for a file that exists. The name stays as it is where the full one does not lead to the file: the drivers
/// of CD-ROMs and networks answer in forms of their own, and do not all take them back.
void full_name_of_file(const char* name, runtime::path& full_name);

enum class file_attribute : std::uint8_t { read_only = 0x01, directory = 0x10 };

/// A walk over the directory entries that match a wildcard. Plain files always match; `also` admits more kinds.
///
///     for (file_search search("*.*"); search; search.next())
///         use(search.name());
///
/// DOS reports each entry into the disk transfer area, so the search is that area for as long as it lives.
class file_search : runtime::pinned {
public:
    explicit file_search(const char* wildcard, runtime::flags<file_attribute> also = {});
    ~file_search();

    explicit operator bool() const { return found; }
    void next();

    const runtime::fixed_text<13>& name() const { return entry.name; }
    bool is_directory() const { return entry.attributes.has(file_attribute::directory); }

private:
    struct dos_entry {
        std::array<std::uint8_t, 21> search_state;
        runtime::flags<file_attribute> attributes;
        std::array<std::uint8_t, 8> time_and_size;
        runtime::fixed_text<13> name;
    };
    static_assert(sizeof(dos_entry) == 43);

    far_pointer previous_area;
    dos_entry entry;
    bool found;
};

} // namespace pc
