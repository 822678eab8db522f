#pragma once

// Resident guest programs that play what DOSBox lacks. Making one of these objects loads the program at the prompt;
// do so before LVTSR is installed, since they stand for what lies beneath it.

#include "rig/machine.h"

namespace rig {

/// Loads a resident guest and gives the address of the variables that it shares.
address load_guest(machine& pc, std::string_view name);

/// A printer on every parallel port.
class printer {
public:
    /// What the BIOS reports when it cannot print.
    enum class fault : std::uint8_t { timed_out = 0x01, off_line = 0x08, out_of_paper = 0x28 };

    explicit printer(machine& pc);

    /// All that was printed so far, up to 4 MB.
    bytes output();
    void discard_output();
    /// 0 for LPT1.
    int last_port();

    void fail(fault status = fault::off_line) { fail_after(0, status); }
    void fail_after(std::uint32_t more_bytes, fault status = fault::off_line);
    /// Busy from now on, for so many BIOS ticks. Printing waits for it as the BIOS waits for a real printer: deaf to
    /// the keyboard, for as many seconds as the BIOS's variables give the port (20 unless a test changes them).
    void be_busy_for(std::uint32_t ticks);
    static constexpr std::uint32_t forever = ~0U;
    void recover();

private:
    probe& guest_;
    address variables_;
};

/// A DOS that sets InDOS in every call, asks the BIOS for keys in its console functions (01h to 0Ch), calls INT 28h
/// only while functions 01h, 07h, 08h and 0Ah wait for a key, and raises INT 24h. While they wait it also acts on a
/// Ctrl-Break that the BIOS has noted, which ends a program without a handler of its own. A console read through a
/// handle (3Fh) is DOSBox's own, with InDOS set, unless `call_idle_in_handle_reads` says otherwise. DOSBox's own prompt
/// does not go through it; `KEYS D` does.
class strict_dos {
public:
    explicit strict_dos(machine& pc) : guest_(pc.guest()), variables_(load_guest(pc, "STRICT")) {}

    /// Calls made while DOS was busy, each of which would have wrecked a real one.
    int reentries();
    /// How often INT 24h was raised. A program without a handler gets "Abort, Retry, Fail?" on the screen, and Fail.
    int critical_errors();
    void set_drive_a_ready(bool ready);
    /// The critical error that drive A raises while it is not ready: 2 unless this is called.
    void set_drive_a_error(std::uint8_t code);
    /// Creating, deleting or renaming a file or directory on drive A then raises the critical error of a
    /// write-protected disk, and fails unless the answer is Retry.
    void set_drive_a_write_protected(bool is_protected);
    /// Reads a line from standard input through its handle as older FreeDOS kernels do: itself, calling INT 28h while
    /// it waits for a key, though DOS's file functions are then in use.
    void call_idle_in_handle_reads();

    // Aborts and breaks

    /// What the user answers to "Abort, Retry, Fail?", and DOS then does: Abort ends the program.
    enum class answer : std::uint8_t { retry = 1, abort = 2, fail = 3 };
    void answer_critical_errors(answer given);
    /// Acts on a Ctrl-Break that the BIOS has noted at the next DOS call, as FreeDOS does, and not only while a program
    /// waits for a key. The calls that get or set a vector or the current PSP still pass.
    void act_on_breaks_at_every_call();
    /// How often a Ctrl-Break was acted on.
    int breaks();

private:
    probe& guest_;
    address variables_;
};

/// Disks that take only so many more bytes.
class full_disk {
public:
    full_disk(machine& pc, std::uint32_t room) : guest_(pc.guest()), room_(load_guest(pc, "FULLDISK")) {
        set_room(room);
    }

    void set_room(std::uint32_t room) { guest_.poke(room_, room); }

private:
    probe& guest_;
    address room_;
};

} // namespace rig
