#pragma once

#include "rig/machine.h"

namespace bench {

/// A machine of fixed speed, about that of a 386 at 33 MHz, with a stopwatch inside. Its times are the guest's own,
/// so they do not depend on the host or its load.
class timed_machine : public rig::machine {
public:
    void boot(rig::hardware wanted = {});

    /// Milliseconds from the key's arrival until a program next asks for a key and finds none. For a program that
    /// looks at the keyboard while it works, say how many of those looks to pass over.
    double time_key(std::string_view key, std::uint16_t ignored_polls = 0);

    /// Milliseconds from Enter until the command's program, or the prompt after it, asks for a key.
    double time_command(std::string_view command);

    /// The mean cost of an interrupt call made from the prompt, the calling loop included: take the difference of two.
    double instructions_per_call(std::uint8_t interrupt, std::uint16_t ax);

private:
    rig::address stopwatch_ = 0;
};

} // namespace bench
