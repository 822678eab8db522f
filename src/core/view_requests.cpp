/*
 * Has the resident part show pictures, text screens and lists of names, try out a layout or
 * inspect the screen. Each request pushes the settings, writes its parameters into the resident
 * part's copy of `Data` and then waits while the action runs; results are read back from that same
 * copy. For the command line, file names are first collected from the given directory or along the
 * picture path. All requests need a resident part, which the caller must have made sure of.
 */
#include "core/view_requests.h"

#include "core/config_file.h"
#include "core/file_names.h"
#include "core/messages.h"
#include "core/resident_link.h"
#include "runtime/ascii.h"

namespace core {
namespace {

using records::suffix_kind;

constexpr unsigned max_names = 500;
constexpr int max_picture_directories = 16;

/// False when the resident part reported a file that it could not show.
bool request_view(pc::far_pointer list, std::string_view name, std::string_view layout_set) {
    // All parameters must be in place before the request, which runs at once. `view_failed` is
    // cleared among them so that a failure from an earlier view is not taken for this one.
    tsr_write(Data.view_list, list);
    tsr_write(Data.view_file, runtime::path(name));
    tsr_write(Data.view_layout, records::layout_set_name(layout_set));
    tsr_write(Data.view_failed, false);
    tsr_request(records::pending_action::view_request);
    return !tsr_read(Data.view_failed);
}

bool view(pc::far_pointer list, std::string_view name, std::string_view layout_set) {
    // Must come before the parameters are written, since a push copies settings over the resident
    // part's own.
    tsr_push_settings();
    const bool is_shown = request_view(list, name, layout_set);
    // The viewer may have stored into the layouts, which the next push would undo.
    records::video_options& video = Data.global_options.video;
    pc::far_read(video, tsr_address_of(&video));
    return is_shown;
}

/// Without an extension, the first default suffix that gives any name ends the search.
void collect_in(std::string_view directory, std::string_view specification, name_list& names) {
    runtime::path wildcard;
    // A directory and specification that cannot be joined add no names, and the search goes on
    // elsewhere.
    if (!runtime::join_path(wildcard, directory, specification))
        return;
    if (has_extension(wildcard)) {
        expand_wildcard_by_kind(wildcard.c_str(), names,
                                {suffix_kind::text_screen, suffix_kind::picture, suffix_kind::name_list});
        return;
    }
    for (const records::suffix_entry& suffix : Data.suffixes())
        if (runtime::path completed = wildcard; names.empty() && add_default_ext(completed, suffix.letters()))
            expand_wildcard(completed.c_str(), names);
}

void collect_along_picture_path(std::string_view specification, name_list& names) {
    std::string_view directories = Data.image_path;
    // The search ends at the first directory that gives a name. With "C:\PCX;D:\ART", the second
    // is tried only if the first has no match, and the current directory only if neither has.
    for (int tried = 0; tried < max_picture_directories && !directories.empty() && names.empty(); ++tried)
        collect_in(runtime::take_until(directories, ';'), specification, names);
    if (names.empty())
        collect_in(".", specification, names);
}

} // namespace

// A null list tells this request from one for several files, which passes a table and an empty
// name.
void tsr_view_image(std::string_view name, std::string_view layout_set) { view({}, name, layout_set); }

bool tsr_view_images(const name_list& names, std::string_view layout_set) {
    // An empty list answers false without troubling the resident part.
    return !names.empty() && view(names.table(), "", layout_set);
}

runtime::fixed_text<13> layout_test_file(const records::layout_record& layout, std::string_view extension) {
    // For 256 colours and "pcx" this gives "test256.pcx".
    return runtime::formatted<13>("test%d.%s", layout.color_count(), extension);
}

void tsr_test_layout(records::layout_record& layout) {
    const records::video_options& video = Data.global_options.video;
    tsr_push_settings();
    // With one layout in its table the viewer has no other to choose.
    tsr_write(video.mode_map_count, 1);
    // Only the resident part's table changes; the one in `Data` stays whole for the push that ends
    // the test.
    tsr_write(video.mode_map[0], layout);
    request_view({}, layout_test_file(layout, "pcx"), layout.id_name);
    // The viewer may have changed the layout, so it is fetched before the push below overwrites
    // it. That push also gives the resident part its full table back.
    layout = tsr_read(video.mode_map[0]);
    tsr_push_settings();
}

void tsr_inspect_screen() {
    tsr_push_settings();
    tsr_request(records::pending_action::inspect_cursor);
}

bool view_from_command_line(std::string_view specification, std::string_view layout_set) {
    load_config_or_defaults();
    name_list names(max_names);
    // A specification with a directory of its own is looked up only there, joined to an empty
    // directory.
    if (runtime::directory_of(specification).empty())
        collect_along_picture_path(specification, names);
    else
        collect_in("", specification, names);
    const bool has_all = has_every_name(names, specification);
    if (has_all && names.empty())
        print("No files matching '%s' found.\n", specification);
    const bool is_shown = tsr_view_images(names, layout_set);
    // Without its messages the resident part has failed in silence.
    if (!is_shown && !names.empty() && !Data.general_options.has(records::option::warnings))
        print("Not every file could be shown. Switch warning messages on to see why.\n");
    // Also false when everything collected was shown but the list of names was incomplete.
    return is_shown && has_all;
}

} // namespace core
