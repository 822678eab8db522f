#pragma once

namespace screens {

void cmd_file_view();
void cmd_layout_summary();
void cmd_status();

} // namespace screens
