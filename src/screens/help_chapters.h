#pragma once

/// The chapters of LVMAIN.HLP. The paragraph within one is the number of a menu item or a field, counted from 1.
namespace screens::chapter {

constexpr int file_menu = 10;
constexpr int edit_menu = 20;
constexpr int utilities_menu = 30;
constexpr int using_help = 40;
constexpr int colors = 210;
constexpr int layouts = 220;
constexpr int watch_settings = 230;
constexpr int trigger_group = 231;
constexpr int trigger_string = 232;
constexpr int new_trigger = 233;
constexpr int trigger_members = 235;
constexpr int select_attributes = 236;
constexpr int change_attributes = 237;
constexpr int errors_warnings = 240;
constexpr int graphics_hardware = 250;
constexpr int hot_keys = 260;
constexpr int directory_paths = 270;
constexpr int picture_directories = 271;
constexpr int suffixes = 272;
constexpr int memory_usage = 280;
constexpr int printer_setup = 290;
constexpr int file_selector = 300;
constexpr int save_settings = 310;
constexpr int directory_list = 320;
constexpr int file_list = 330;

/// For a form without help.
constexpr int none = 0;

} // namespace screens::chapter
