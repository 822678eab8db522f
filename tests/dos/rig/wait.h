#pragma once

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>

namespace rig {

/// What a step throws when it cannot be done; it ends the scenario.
using failure = std::runtime_error;

using condition = std::function<bool()>;

/// Only a failing scenario waits this long, so it can allow for a very busy host.
inline constexpr std::chrono::seconds patience{60};

/// Returns as soon as the condition holds. `what` completes "timed out waiting for".
void wait_until(const condition& holds, const std::string& what = "a condition", std::chrono::seconds limit = patience);

} // namespace rig
