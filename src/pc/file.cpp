#include "pc/file.h"

#include "pc/interrupt.h"

namespace pc {
namespace {

enum function : std::uint16_t {
    close_handle = 0x3E00,
    read_handle = 0x3F00,
    write_handle = 0x4000,
    unlink = 0x4100,
    move_position = 0x4200,
    get_device_information = 0x4400,
    rename = 0x5600,
};

} // namespace

runtime::flags<handle_kind> handle_information(std::uint16_t handle) {
    return {handle_kind(call(service::dos, get_device_information, handle).dx)};
}

file::file(const char* name, file_mode mode) {
    const reply answer = call_dos(unsigned(mode), address_of(name));
    handle = answer.ax;
    open = !answer.carry();
    // DOS opens CON, AUX, PRN and their like by that name in any directory and with any suffix, and a read or write
    // would then wait for a keyboard, a line or a printer.
    if (open && handle_information(handle).has(handle_kind::device)) {
        close();
        handle = std::uint16_t(dos_error::access_denied);
    }
}

std::size_t file::read_some(far_pointer target, std::size_t bytes) const {
    const reply answer = call_dos(read_handle, target, bytes, handle);
    return answer.carry() ? 0 : answer.ax;
}

bool file::write(far_pointer source, std::size_t bytes) const {
    // To DOS, writing nothing means cutting the file here.
    if (bytes == 0)
        return true;
    const reply answer = call_dos(write_handle, source, bytes, handle);
    return !answer.carry() && answer.ax == bytes;
}

int file::seek(int distance, origin from) const {
    const reply answer = call(service::dos, move_position | unsigned(from), handle, distance >> 16, distance);
    return answer.carry() ? -1 : answer.dx << 16 | answer.ax;
}

bool file::close() {
    if (!open)
        return false;
    open = false;
    return !call(service::dos, close_handle, handle).carry();
}

bool file::close_or_delete(const char* name, bool written) {
    if (!open)
        return false;
    if (close() && written)
        return true;
    delete_file(name);
    return false;
}

bool file_exists(const char* name) { return bool(file(name)); }

bool delete_file(const char* name) { return !call_dos(unlink, address_of(name)).carry(); }

bool rename_file(const char* old_name, const char* new_name) {
    const far_pointer from = address_of(old_name);
    const far_pointer to = address_of(new_name);
    registers values{.ax = rename, .dx = from.offset, .di = to.offset, .ds = from.segment, .es = to.segment};
    interrupt(service::dos, values);
    return !values.carry();
}

} // namespace pc
