/*
 * Wraps the DOS calls for drives, directories, full names and file searches. DOS keeps one current
 * drive and one transfer area for the whole program, so code here that changes either puts the
 * former one back when done, except for `select_drive`, whose change is its purpose.
 */
#include "pc/directory.h"

#include "pc/file.h"
#include "pc/interrupt.h"

namespace pc {
namespace {

enum function : std::uint16_t {
    set_drive = 0x0E00,
    get_drive = 0x1900,
    set_transfer_area = 0x1A00,
    get_transfer_area = 0x2F00,
    set_directory = 0x3B00,
    get_directory = 0x4700,
    find_first = 0x4E00,
    find_next = 0x4F00,
    get_true_name = 0x6000,
};

far_pointer transfer_area() { return ask_dos_for_address(get_transfer_area); }

} // namespace

int current_drive() { return low_byte(call(service::dos, get_drive).ax); }

// Answers with DOS's count of drive letters, not with success, which is why `drive_letters` asks
// for the current drive after each attempt.
int select_drive(int drive) { return low_byte(call(service::dos, set_drive, 0, 0, drive).ax); }

runtime::fixed_text<27> drive_letters() {
    constexpr unsigned further_diskette_drives = 0xC0;
    constexpr far_pointer single_drive_role = far_at(0x50, 0x04);
    const bool has_one_diskette = (call(service::equipment, 0).ax & further_diskette_drives) == 0;
    // DOS lets a single diskette drive play both A: and B:, and this byte is 1 while it plays B:.
    // The role not being played is left out; -1 matches no drive.
    const int phantom = !has_one_diskette ? -1 : peek8(single_drive_role) == 1 ? 0 : 1;
    const int home = current_drive();
    runtime::fixed_text<27> letters;
    for (int drive = 0, count = select_drive(home); drive < count; ++drive) {
        if (drive == phantom)
            continue;
        select_drive(drive);
        if (current_drive() == drive)
            letters.append(char('a' + drive));
    }
    select_drive(home);
    return letters;
}

bool current_directory(int drive, runtime::path& directory) {
    // DOS supplies what follows the root.
    const char root[] = {char('A' + drive), ':', '\\'};
    directory.assign({root, sizeof root});
    const far_pointer rest = address_of(directory.c_str() + sizeof root);
    // This call counts drives from 1, with 0 for the current one, so drive 2, which is C:, goes in
    // as 3.
    registers values{.ax = get_directory, .dx = std::uint16_t(drive + 1), .si = rest.offset, .ds = rest.segment};
    interrupt(service::dos, values);
    return !values.carry();
}

bool set_current_directory(const char* directory) { return !call_dos(set_directory, address_of(directory)).carry(); }

bool directory_exists(std::string_view directory) {
    // A root directory has no entry that could be asked about, but DOS tells a missing file from a missing path.
    runtime::path any_file;
    if (!runtime::join_path(any_file, directory, "$"))
        return false;
    const dos_error error = file(any_file.c_str()).error();
    return error == dos_error::none || error == dos_error::file_not_found;
}

bool canonical_path(const char* name, runtime::path& full_name) {
    const far_pointer from = address_of(name);
    const far_pointer to = address_of(&full_name);
    registers values{.ax = get_true_name, .si = from.offset, .di = to.offset, .ds = from.segment, .es = to.segment};
    interrupt(service::dos, values);
    return !values.carry();
}

void full_name_of_file(const char* name, runtime::path& full_name) {
    // DOS can also build a full name for a file that does not exist, so its success alone is not
    // enough.
    if (!canonical_path(name, full_name) || !file_exists(full_name.c_str()))
        full_name.assign(name);
}

// `previous_area` is taken before the switch to `entry`, so that the destructor can restore it.
// Nested searches must therefore end in reverse order.
file_search::file_search(const char* wildcard, runtime::flags<file_attribute> also) : previous_area(transfer_area()) {
    call_dos(set_transfer_area, address_of(&entry));
    found = !call_dos(find_first, address_of(wildcard), also.bits).carry();
}

file_search::~file_search() { call_dos(set_transfer_area, previous_area); }

// DOS continues from what it left in the transfer area, so `entry` must still be that area and
// unchanged.
void file_search::next() { found = !call(service::dos, find_next).carry(); }

} // namespace pc
