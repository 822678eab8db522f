/*
 * Stores the screen size for showing a picture in the headers of PCX files. The names are gathered
 * first; then each header is read, changed in memory and written back by itself, so a picture that
 * fails does not stop the next. The settings must be loaded before that, because their table of
 * video modes decides the size or the warning.
 */
#include "core/set_resolution.h"

#include "core/config_file.h"
#include "core/file_names.h"
#include "core/messages.h"
#include "pc/aborts.h"
#include "records/pcx_header.h"

namespace core {
namespace {

using records::pcx_header;
using records::video_mode_info;

constexpr unsigned max_names = 500;

void use_given_resolution(pcx_header& header, resolution wanted) {
    header.hres = wanted.hres;
    header.vres = wanted.vres;
    // A size without a matching mode brings only a warning: the header already holds it and is
    // still written.
    for (const video_mode_info& mode : Data.global_options.video.modes())
        if (mode.pixel_bits == header.depth() && mode.x_pixels == wanted.hres && mode.y_pixels == wanted.vres)
            return;
    print("Warning: %dx%dx%d resolution is not available with your graphics hardware.\n", wanted.hres, wanted.vres,
          header.color_count());
}

/// The modes of one depth stand largest first, so a picture that none holds gets the largest.
void use_best_resolution(pcx_header& header) {
    const unsigned needed = unsigned(header.width()) * unsigned(header.height());
    bool has_mode = false;
    for (const video_mode_info& mode : Data.global_options.video.modes()) {
        if (mode.pixel_bits != header.depth())
            continue;
        // The first mode of the depth is taken whatever its size. For a 600x400 picture in 16
        // colours, 240000 pixels, 800x600 and 640x480 are taken in turn, and 640x350 with 224000
        // ends the search at 640x480.
        if (has_mode && mode.pixel_count() < needed)
            return;
        has_mode = true;
        header.hres = mode.x_pixels;
        header.vres = mode.y_pixels;
    }
}

bool rewrite(const runtime::path& name, pcx_header& header, resolution wanted) {
    // One side at 0 is enough to have the size chosen from the table.
    if (wanted.hres != 0 && wanted.vres != 0)
        use_given_resolution(header, wanted);
    else
        use_best_resolution(header);
    if (!records::pcx_write_header(name.c_str(), header)) {
        print("Could not rewrite header for file %s.\n", name);
        return false;
    }
    print("%dx%dx%d image %s set to use a %d by %d layout.\n", header.width(), header.height(), header.color_count(),
          name, header.hres, header.vres);
    return true;
}

bool set_one(const runtime::path& name, resolution wanted) {
    pcx_header header;
    if (records::pcx_read_header(name.c_str(), header))
        return rewrite(name, header, wanted);
    print("Could not read file %s.\n", name);
    return false;
}

} // namespace

resolution_outcome set_resolution(const runtime::path& specification, resolution wanted) {
    load_config_or_defaults();
    name_list names(max_names);
    expand_wildcard_by_kind(specification.c_str(), names, records::suffix_kind::picture);
    const bool has_all = has_every_name(names, specification);
    if (names.empty() && has_all)
        print("No images matching '%s' were found.\n", specification);
    resolution_outcome outcome{0, !has_all || names.empty()};
    // Pictures that an abort leaves unvisited count neither as set nor as failed.
    for (unsigned index = 0; index < names.size() && !pc::abort_requested; ++index) {
        const bool is_set = set_one(names[index], wanted);
        outcome.set += is_set;
        outcome.has_failed |= !is_set;
    }
    return outcome;
}

} // namespace core
