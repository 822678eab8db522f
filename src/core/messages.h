#pragma once

#include "pc/keyboard.h"
#include "runtime/format.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace core {

enum class message_kind : std::uint8_t { information, error };

/// The text is plain, may hold line feeds and often ends in one.
using message_sink = void (*)(message_kind kind, std::string_view text);

/// The screens put their message box here for as long as they run. While it is null, messages go to standard output.
inline constinit message_sink screen_messages = nullptr;

inline bool screens_active() { return screen_messages != nullptr; }

using message_arguments = std::initializer_list<runtime::format_argument>;

// What the templates below share. A text of more than 501 characters is cut.
void show_information(const char* pattern, message_arguments arguments);
void show_error(const char* pattern, message_arguments arguments);
void print_formatted(const char* pattern, message_arguments arguments);

template <typename... Arguments>
void info_message(runtime::pattern<Arguments...> pattern, const Arguments&... arguments) {
    show_information(pattern.characters, {runtime::to_format_argument(arguments)...});
}

template <typename... Arguments>
void error_message(runtime::pattern<Arguments...> pattern, const Arguments&... arguments) {
    show_error(pattern.characters, {runtime::to_format_argument(arguments)...});
}

/// Puts the question on the screen and waits for a key, without a line end after it. None is asked or waited for while
/// standard output is redirected, since nobody sees there what it is about, and a file must not hold it.
std::optional<pc::key> ask_for_key(std::string_view question);

/// Always to standard output, and without a line end of its own.
template <typename... Arguments> void print(runtime::pattern<Arguments...> pattern, const Arguments&... arguments) {
    print_formatted(pattern.characters, {runtime::to_format_argument(arguments)...});
}

} // namespace core
