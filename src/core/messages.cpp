#include "core/messages.h"

#include "pc/console.h"
#include "runtime/fixed_text.h"

namespace core {
namespace {

using message_text = runtime::fixed_text<502>;

void show_message(message_kind kind, const char* pattern, message_arguments arguments) {
    message_text text;
    runtime::append_formatted(text.buffer(), pattern, arguments);
    if (screens_active()) {
        screen_messages(kind, text);
    } else {
        pc::print(text);
        pc::print("\n");
    }
}

} // namespace

void show_information(const char* pattern, message_arguments arguments) {
    show_message(message_kind::information, pattern, arguments);
}

void show_error(const char* pattern, message_arguments arguments) {
    show_message(message_kind::error, pattern, arguments);
}

std::optional<pc::key> ask_for_key(std::string_view question) {
    if (pc::output_is_redirected())
        return std::nullopt;
    pc::print(question);
    return pc::read_key();
}

void print_formatted(const char* pattern, message_arguments arguments) {
    message_text text;
    runtime::append_formatted(text.buffer(), pattern, arguments);
    pc::print(text);
}

} // namespace core
