#include "screens/files/drives.h"

#include "forms/window.h"
#include "pc/directory.h"
#include "pc/disk_errors.h"
#include "runtime/ascii.h"
#include "screens/messages.h"

namespace screens {
namespace {

using handling = pc::disk_error::handling;

bool wants_retry(const pc::disk_error& error) {
    return ask_yes_no(runtime::formatted<80>("Drive %c %s.\n\nDo you want to try again", 'A' + error.drive,
                                             pc::drive_trouble(error.code)));
}

runtime::fixed_text<10> spelled(pc::far_pointer address) {
    return runtime::formatted<10>("%04X:%04X", address.segment, address.offset);
}

void check_still_ours(const pc::disk_error_trap& trap) {
    if (trap.present_handler() != trap.own_handler())
        error_message("Oops! Another program has grabbed the critical error handler.\n"
                      "(Vector is now %s, should be %s)\n\nThis should not have happened!\n\n"
                      "Restoring the original DOS error handler %s.",
                      spelled(trap.present_handler()), spelled(trap.own_handler()), spelled(trap.previous_handler()));
}

struct directory_search {
    const runtime::path& wanted;
    runtime::path full_name;
    int drive = 0;
    bool has_drive = true;

    bool resolve() {
        const bool names_drive = !wanted.empty() && wanted[1] == ':';
        drive = names_drive ? runtime::to_upper(wanted[0]) - 'A' : pc::current_drive();
        runtime::path before;
        // DOS knows the current directory of every drive that it has, and reads no disk for it.
        has_drive = drive >= 0 && pc::current_directory(drive, before);
        if (!has_drive)
            return false;
        const bool is_bare_drive = wanted.size() <= (names_drive ? 2 : 0);
        const bool is_known =
            (is_bare_drive || pc::set_current_directory(wanted.c_str())) && pc::current_directory(drive, full_name);
        // DOS keeps one current directory per drive for every program, so the look-up puts back the one it moved.
        pc::set_current_directory(before.c_str());
        return is_known;
    }

    void report() const {
        if (has_drive)
            error_message("Directory '%s' does not exist", wanted);
        else
            error_message("Drive %c does not exist", char('A' + drive));
    }
};

} // namespace

work_end retried(bool (*operation)(const void* context), const void* context) {
    pc::disk_error_trap trap;
    bool succeeded = false;
    pc::disk_error error;
    do {
        succeeded = operation(context);
        error = trap.take_error();
    } while (error.outcome == handling::failed && wants_retry(error));
    if (error.outcome == handling::passed_on)
        forms::repaint_all();
    check_still_ours(trap);
    if (error.outcome == handling::failed)
        return work_end::given_up;
    return succeeded ? work_end::succeeded : work_end::failed;
}

bool refuse_long_name(std::string_view name) {
    error_message("The name '%s' is too long.", name);
    return false;
}

bool place_typed_name(runtime::path& result, std::string_view directory, std::string_view name) {
    return runtime::place_name(result, directory, name) || refuse_long_name(name);
}

bool change_directory(runtime::path& directory) {
    directory.truncate(runtime::without_closing_backslash(directory).size());
    directory_search search{directory};
    const work_end end = retried([&] { return search.resolve(); });
    if (end == work_end::failed)
        search.report();
    if (end != work_end::succeeded)
        return false;
    directory = search.full_name;
    return true;
}

} // namespace screens
