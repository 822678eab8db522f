#include "resident/installer/hooks.h"

#include "pc/process.h"
#include "records/settings.h"
#include "resident/kernel/block.h"
#include "resident/kernel/handlers.h"

namespace resident {
namespace {

struct hook_entry {
    records::hook which;
    handler* code;
};

constexpr hook_entry hooks[] = {
    {records::print_screen_hook, &print_screen_handler},
    {records::keyboard_hook, &int16_hook},
    {records::timer_hook, &timer_hook},
    {records::dos_hook, &int21_hook},
    {records::idle_hook, &idle_hook},
};

void hook_vector(records::hook which) {
    records::vector_record& record = block[which];
    if (!record.hooked) {
        record.old_vector = pc::interrupt_vector(which.interrupt);
        pc::set_interrupt_vector(which.interrupt, pc::far_at(block.data_segment, record.handler));
    }
    record.hooked = record.active = true;
}

} // namespace

void hook_provisionally() {
    for (const hook_entry& entry : hooks)
        block[entry.which] = {pc::interrupt_vector(entry.which.interrupt), pc::address_of(entry.code).offset, false,
                              false};
    hook_vector(records::dos_hook);
    hook_vector(records::idle_hook);
    block[records::dos_hook].active = false;
    block[records::print_screen_hook].active = true;
}

void hook_as_configured() {
    block.hot_key_method = Data.hot_key_table.hot_key_method;
    block.watch_method = Data.watch_method();
    for (const records::hook which : records::switched_hooks)
        if (records::is_hook_wanted(which, block.hot_key_method, Data.watch_options.int_no))
            hook_vector(which);
    hook_vector(records::dos_hook);
}

std::optional<std::uint8_t> unhook_all() {
    std::optional<std::uint8_t> taken_over;
    for (const hook_entry& entry : hooks) {
        records::vector_record& record = block[entry.which];
        record.active = false;
        if (!record.hooked)
            continue;
        // A program loaded meanwhile, from LVMAIN's DOS shell, may have hooked it after us and now lead to us.
        if (record.is_taken_over(pc::interrupt_vector(entry.which.interrupt), block.data_segment)) {
            taken_over = entry.which.interrupt;
            continue;
        }
        pc::set_interrupt_vector(entry.which.interrupt, record.old_vector);
        record.hooked = false;
    }
    return taken_over;
}

} // namespace resident
