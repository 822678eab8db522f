#include "core/resident_link.h"

#include "core/config_file.h"
#include "core/messages.h"
#include "pc/far_block.h"
#include "pc/ports.h"
#include "pc/process.h"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace core {
namespace {

using namespace records;

struct link_state {
    pc::far_pointer block;
    pc::far_pointer settings;
    bool owns_its_memory; ///< false while LVTSR is still running, as our parent
};

constinit std::optional<link_state> link;

template <typename Field> void write_block(std::size_t offset, Field value) {
    pc::far_write(link->block + offset, value);
}

vector_record record_of(hook which) { return tsr_block()[which]; }

void store_record(hook which, const vector_record& record) {
    // The handlers read their records at interrupt time.
    const pc::interrupts_held held;
    write_block(offsetof(resident_block, vector) + which.record * sizeof record, record);
}

void set_active(hook which, bool active) {
    vector_record record = record_of(which);
    record.active = record.hooked && active;
    store_record(which, record);
}

/// By the resident part's own settings.
bool is_wanted(hook which) {
    return is_hook_wanted(which, tsr_read(Data.hot_key_table.hot_key_method), tsr_read(Data.watch_options.int_no));
}

bool tsr_vector_moved(hook which) {
    return record_of(which).is_taken_over(pc::interrupt_vector(which.interrupt), link->block.segment);
}

void tsr_hook_one(hook which) {
    vector_record record = record_of(which);
    if (record.hooked)
        return;
    if (tsr_vector_moved(which)) {
        info_message("Problem vectoring interrupt number 0x%X\n", which.interrupt);
        return;
    }
    record.hooked = true;
    record.active = false;
    store_record(which, record);
    pc::set_interrupt_vector(which.interrupt, pc::far_at(link->block.segment, record.handler));
}

void tsr_unhook_one(hook which) {
    vector_record record = record_of(which);
    if (!record.hooked)
        return;
    pc::set_interrupt_vector(which.interrupt, record.old_vector);
    record.hooked = record.active = false;
    store_record(which, record);
}

/// An unwanted handler under another program's stays in the chain; resuming leaves it inactive.
void tsr_hook_vectors() {
    for (const hook which : switched_hooks) {
        if (is_wanted(which))
            tsr_hook_one(which);
        else if (!tsr_vector_moved(which))
            tsr_unhook_one(which);
    }
}

void tsr_suspend() {
    for (const hook which : switched_hooks)
        set_active(which, false);
    set_active(dos_hook, true);
}

pc::dos_error free_resident_memory() {
    const std::uint16_t psp = tsr_block().psp;
    if (const std::uint16_t kept_environment = pc::peek16(pc::far_at(psp, pc::psp_environment)))
        pc::free_memory(kept_environment);
    return pc::free_memory(psp);
}

template <typename Field> void push(const Field& field) { tsr_write(field, field); }

/// The pop-up menu reads and flips the switch and the method together, so they must never disagree.
void set_watch(bool is_on, poll_method method) {
    runtime::flags<option> live = tsr_read(Data.live_flags);
    live.set(option::watch, is_on);
    tsr_write(Data.live_flags, live);
    write_block(offsetof(resident_block, watch_method), is_on ? method : poll_method::none);
}

} // namespace

void tsr_find() {
    link.reset();
    const std::optional<pc::far_pointer> address = find_resident_block();
    if (!address)
        return;
    const auto block = pc::far_read<resident_block>(*address);
    if (block.interface_version != current_interface_version) {
        error_message("Wrong version of TSR is installed (%x %x)!\n", block.interface_version,
                      current_interface_version);
        return;
    }
    const pc::far_pointer settings = pc::far_at(block.data_segment, block.data_offset);
    pc::far_read(Data, settings);
    link = {*address, settings, Data.install_state != install_state::not_installed};
    tsr_suspend();
}

bool tsr_present() { return link.has_value(); }

bool tsr_awaits_installation() { return link && tsr_read(Data.install_state) == install_state::not_installed; }

bool require_tsr() {
    if (!link)
        error_message("**** Error: Lumivant TSR not found in memory!\n");
    return link.has_value();
}

bool tsr_stays_active() {
    return link && (Data.install_state == install_state::requested || Data.install_state == install_state::installed);
}

bool tsr_may_install() {
    if (Data.install_state != install_state::inactive)
        return true;
    error_message("Lumivant TSR is inactive.\nRestart the machine\nto install it.\n");
    return false;
}

void tsr_find_again() {
    if (!link)
        return;
    if (find_resident_block() == link->block) {
        tsr_suspend();
    } else {
        link.reset();
        Data.install_state = install_state::not_installed;
    }
}

void tsr_resume() {
    if (link)
        for (const hook which : switched_hooks)
            set_active(which, is_wanted(which));
}

resident_wake_up tsr_wake_up() {
    resident_wake_up wake_up{};
    if (!link)
        return wake_up;
    wake_up.block = link->block;
    for (const hook which : switched_hooks)
        wake_up.wants_active[which.record] = is_wanted(which);
    wake_up.wants_active[dos_hook.record] = true;
    return wake_up;
}

void tsr_push_settings() {
    if (!link)
        return;
    push(Data.revision);
    push(Data.body());
    push(Data.config_path);
    push(Data.settings_origin);
    tsr_write(Data.system_version, pc::running_dos_version());
    write_block(offsetof(resident_block, hot_key_method), Data.hot_key_table.hot_key_method);
    set_watch(Data.general_options.has(option::watch), Data.watch_options.int_no);
}

void tsr_set_watch_switches(poll_method method) {
    if (!link)
        return;
    runtime::flags<option> live = tsr_read(Data.live_flags);
    for (const option changed : {option::auto_view, option::sound})
        live.set(changed, Data.live_flags.has(changed));
    tsr_write(Data.live_flags, live);
    set_watch(Data.live_flags.has(option::watch), method);
}

runtime::flags<option> tsr_watch_switches(runtime::flags<option> switches) {
    if (!link)
        return switches;
    const runtime::flags<option> live = tsr_read(Data.live_flags);
    for (const option flipped : {option::watch, option::auto_view})
        switches.set(flipped, live.has(flipped));
    return switches;
}

void tsr_update() {
    tsr_push_settings();
    if (tsr_stays_active())
        tsr_hook_vectors();
}

bool tsr_install_or_remove() {
    if (!link)
        return true;
    if (Data.install_state == install_state::not_installed) {
        tsr_remove();
        return true;
    }
    if (Data.install_state == install_state::requested) {
        if (Data.revision == 0 && !read_config(Data.config_path))
            return false;
        tsr_write(Data.install_state, install_state::installed);
        print("Installing TSR...\n");
    }
    tsr_update();
    return true;
}

std::optional<std::uint8_t> tsr_taken_over_interrupt() {
    // The DOS hook is there from the installer's first step on, so it is always among them.
    for (const hook which : {dos_hook, print_screen_hook, keyboard_hook, timer_hook, idle_hook})
        if (record_of(which).hooked && tsr_vector_moved(which))
            return which.interrupt;
    return std::nullopt;
}

int tsr_remove() {
    if (tsr_taken_over_interrupt())
        return vector_taken_over;
    std::ranges::for_each(switched_hooks, tsr_unhook_one);
    resident_request(request::release_ems);
    tsr_unhook_one(dos_hook);
    const pc::dos_error error = link->owns_its_memory ? free_resident_memory() : pc::dos_error::none;
    link.reset();
    Data.install_state = install_state::not_installed;
    return int(error);
}

resident_block tsr_block() { return pc::far_read<resident_block>(link->block); }

pc::far_pointer tsr_address_of(const void* field) {
    return link->settings + (static_cast<const char*>(field) - reinterpret_cast<const char*>(&Data));
}

void tsr_request(pending_action action) {
    write_block(offsetof(resident_block, pending_action), action);
    write_block(offsetof(resident_block, pending), true);
    resident_request(request::run_pending_action);
}

} // namespace core
