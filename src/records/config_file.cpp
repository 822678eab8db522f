#include "records/config_file.h"

#include <algorithm>

namespace records {
namespace {

void terminate(std::span<char> text) { text.back() = '\0'; }

bool counts_fit(const settings_body& body) {
    const video_options& video = body.global_options.video;
    return body.watch_options.item_count <= max_watch_items && body.watch_options.trigger_count <= max_triggers &&
           video.mode_count <= max_video_modes && video.mode_map_count <= max_layouts &&
           body.hot_key_table.hot_key_count <= max_hot_keys && body.suffix_count <= max_suffixes;
}

/// One root at level 0; a node lies one level below the node before it at most, and only below a group.
bool forms_tree(const watch_options& watch) {
    unsigned shallowest = 0;
    unsigned deepest = 0;
    for (const trigger_item& node : watch.triggers()) {
        if (node.level < shallowest || node.level > deepest)
            return false;
        if (node.is_watch_string() && node.index >= watch.item_count)
            return false;
        shallowest = 1;
        deepest = node.is_watch_string() ? node.level : node.level + 1;
    }
    return true;
}

bool vet_watch(watch_options& watch) {
    for (watch_item& item : std::span(watch.item.data(), watch.item_count)) {
        if (item.string_count > item.string.capacity)
            return false;
        terminate(item.string.buffer());
        terminate(item.skip_chars.buffer());
        terminate(item.term_chars.buffer());
    }
    for (trigger_item& node : std::span(watch.trigger.data(), watch.trigger_count)) {
        terminate(node.id_name.buffer());
        terminate(node.layout_name.buffer());
    }
    // Nodes could share an item, but the editor gives each its own.
    const std::size_t strings = std::ranges::count_if(watch.triggers(), &trigger_item::is_watch_string);
    return strings <= max_watch_items && forms_tree(watch);
}

/// LVMAIN's table of hot keys holds an entry for each function from the defaults on, with a key or without, so a body
/// without one (a body of zeros, say) never came from it, and would install a resident part that no key reaches.
bool could_be_written(const settings_body& body) { return body.hot_key_table.hot_key_count != 0; }

bool has_known_function(const hot_key_entry& key) { return is_known(key.function_code); }

} // namespace

config_fault read_config_header(const pc::file& file, config_header& header, description_block& description) {
    if (!file.read(header.revision))
        return config_fault::unsound;
    if (header.revision != current_revision)
        return config_fault::wrong_revision;
    if (!file.read(header.description_length))
        return config_fault::unsound;
    const std::size_t wanted = std::min<std::size_t>(header.description_length, sizeof description);
    return file.read_some(&description, wanted) == wanted ? config_fault::none : config_fault::unsound;
}

config_fault read_config_file(const pc::file& file, config_header& header, description_block& description,
                              settings_body& body, mode_test can_show) {
    const config_fault fault = read_config_header(file, header, description);
    if (fault != config_fault::none)
        return fault;
    // Were the lengths and the size to disagree, the settings would be read from the wrong place.
    const int body_start = int(sizeof header) + header.description_length;
    const bool is_whole = file.seek(0, pc::file::origin::end) == body_start + int(sizeof body) &&
                          file.seek(body_start) == body_start && file.read(body);
    if (!is_whole)
        return config_fault::unsound;
    return could_be_written(body) && vet_settings(body, can_show) ? config_fault::none : config_fault::invalid;
}

bool vet_settings(settings_body& body, mode_test can_show) {
    if (!counts_fit(body) || !std::ranges::all_of(body.hot_key_table.entries(), has_known_function) ||
        !std::ranges::all_of(body.global_options.video.modes(), can_show))
        return false;
    for (layout_record& layout : body.global_options.video.layouts())
        terminate(layout.id_name.buffer());
    terminate(body.grab_dir.buffer());
    terminate(body.image_path.buffer());
    return vet_watch(body.watch_options);
}

} // namespace records
