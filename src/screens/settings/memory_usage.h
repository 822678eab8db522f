#pragma once

namespace screens {

void edit_memory_usage();

} // namespace screens
