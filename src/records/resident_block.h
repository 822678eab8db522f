#pragma once

#include "pc/far_memory.h"
#include "records/hot_keys.h"
#include "records/watch.h"
#include "runtime/flags.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace records {

constexpr std::uint16_t current_interface_version = 16;

/// One interrupt that the resident part can hook.
struct vector_record {
    pc::far_pointer old_vector;
    std::uint16_t handler; ///< an offset in the resident block's segment
    bool hooked;
    bool active; ///< false: the handler passes everything on

    /// Whether the interrupt's vector leads into the resident part, whose handlers all lie in the block's segment.
    /// Any offset there counts: a program that hooks the interrupt after us has a segment of its own.
    constexpr bool leads_to_resident(pc::far_pointer vector, std::uint16_t block_segment) const {
        return hooked && vector.segment == block_segment;
    }

    /// Whether another program has taken the interrupt since the resident part saved or hooked it, so that the
    /// resident part must neither put back nor hook the vector without cutting that program out of the chain.
    constexpr bool is_taken_over(pc::far_pointer vector, std::uint16_t block_segment) const {
        return vector != old_vector && !leads_to_resident(vector, block_segment);
    }
};
static_assert(sizeof(vector_record) == 8);

/// An interrupt's number and the place of its record in the resident block.
struct hook {
    std::uint8_t interrupt;
    std::uint8_t record;
};

constexpr hook print_screen_hook{0x05, 0};
constexpr hook keyboard_hook{0x16, 3};
constexpr hook timer_hook{0x1C, 4};
constexpr hook dos_hook{0x21, 5};
constexpr hook idle_hook{0x28, 6};

/// The hooks that come and go with the settings. The DOS hook carries the private call, so it is always there.
inline constexpr std::array switched_hooks{print_screen_hook, keyboard_hook, timer_hook, idle_hook};

/// Whether settings whose hot keys come from these sources and whose screen watch has this pacing want an interrupt
/// hooked.
constexpr bool is_hook_wanted(hook which, runtime::flags<hot_key_source> sources, runtime::flags<poll_method> pacing) {
    switch (which.interrupt) {
    case print_screen_hook.interrupt: return sources.has(hot_key_source::print_screen);
    case keyboard_hook.interrupt: return sources.has(hot_key_source::keyboard) || pacing.has(poll_method::keyboard);
    case timer_hook.interrupt: return pacing.has(poll_method::timer);
    // DOS carries the private call, and its idle call runs a pending action.
    default: return true;
    }
}

enum class busy_flag : std::uint8_t { dos_call = 0x04, action = 0x08, refusing = 0x10 };
enum class trap_flag : std::uint8_t { installed = 0x01, error_seen = 0x02 };

enum class pending_action : std::uint8_t {
    none = 0,
    view_request = 1,
    grab = 2,
    menu = 3,
    file_list = 4,
    inspect_cursor = 5,
    view_marked = 8,
};

/// What LVTSR shows of itself to LVMAIN. It lies in the segment of the interrupt handlers.
struct resident_block {
    std::uint16_t interface_version;
    std::uint16_t data_offset; ///< with the next, the address of the resident settings
    std::uint16_t data_segment;
    std::array<vector_record, 7> vector;
    runtime::flags<busy_flag> busy_flags;
    std::uint8_t call_function; ///< AH of the innermost DOS call in progress through the resident handler
    std::uint8_t call_depth;    ///< calls in progress there, one inside the other; `dos_call` is set while any is
    bool pending;
    records::pending_action pending_action;
    std::uint8_t filler_1;
    std::uint16_t reserved;
    std::uint16_t psp;
    pc::far_pointer indos;
    std::uint16_t resident_size; ///< paragraphs, without the PSP
    std::uint16_t watch_countdown;
    poll_method watch_method;
    runtime::flags<hot_key_source> hot_key_method;
    runtime::flags<trap_flag> error_trap;
    std::array<std::uint8_t, 5> filler_2;

    constexpr vector_record& operator[](hook which) { return vector[which.record]; }
};
static_assert(sizeof(resident_block) == 88 && offsetof(resident_block, busy_flags) == 0x3E);
static_assert(offsetof(resident_block, psp) == 0x46 && offsetof(resident_block, error_trap) == 0x52);
// The INT 21h handler keeps function and depth as one word, and looks at depth and `pending` as one.
static_assert(offsetof(resident_block, call_depth) == 0x40 && offsetof(resident_block, pending) == 0x41);

// The private DOS call asks DOS to set a date that does not exist. The resident part answers it first; without the
// resident part DOS refuses the date and nothing happens.

constexpr std::uint16_t private_call_function = 0x2B01;
constexpr std::uint16_t private_call_cx = 0x4C55; ///< "LU"
constexpr std::uint16_t private_call_dx = 0x4D49; ///< "MI"

enum class request : std::uint16_t { find = 0, release_ems = 2, run_pending_action = 3 };

void resident_request(request what);

/// Where the resident block is, when LVTSR is in memory.
std::optional<pc::far_pointer> find_resident_block();

/// What the installer, or LVMAIN while the installer waits for it, says when Ctrl-C has given the installation up.
constexpr const char* not_installed_notice = "Lumivant TSR not installed.";

} // namespace records
