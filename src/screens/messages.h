#pragma once

#include "core/messages.h"

#include <string_view>

namespace screens {

using core::error_message;
using core::info_message;

/// The box behind both kinds of message. It needs no memory from DOS, so it can say that there is none.
void show_message(core::message_kind kind, std::string_view text);

void report_no_memory();

enum class answer : bool { no, yes };

/// The question gets its question mark here.
bool ask_yes_no(std::string_view question, answer preselected = answer::no);

/// True when there are no changes, or the user agrees to lose them.
bool may_cancel(bool has_changes);

} // namespace screens
