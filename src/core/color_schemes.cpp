/*
 * Overwrites a caller's whole scheme with one of two built-in ones, either the monochrome one
 * outright or whichever suits the adaptor recorded in the shared settings.
 */
#include "core/color_schemes.h"

#include "records/settings.h"

namespace core {
namespace {

constexpr records::color_scheme color_defaults{
    .menus = {0x17, 0x17, 0x30, 0x18, 0x17},
    .panels_1 = {0x28, 0x20, 0x70, 0x28, 0x28, 0x47, 0x74},
    .panels_2 = {0x17, 0x1F, 0x30, 0x17, 0x17, 0x47, 0x74},
    .help = {0x70, 0x70},
    .messages = {0x79, 0x71},
    .errors = {0x4F, 0x4F},
    .filler = 0,
};

constexpr records::color_scheme monochrome_defaults{
    .menus = {0x07, 0x0F, 0x70, 0x07, 0x07},
    .panels_1 = {0x07, 0x0F, 0x70, 0x07, 0x07, 0x78, 0x08},
    .panels_2 = {0x78, 0x70, 0x07, 0x78, 0x78, 0x08, 0x78},
    .help = {0x70, 0x70},
    .messages = {0x70, 0x70},
    .errors = {0x0F, 0x0F},
    .filler = 0,
};

} // namespace

void mono_colors(records::color_scheme& scheme) { scheme = monochrome_defaults; }

void default_colors(records::color_scheme& scheme) {
    // The adaptor is read from Data at the time of the call, not detected here, so it must be
    // settled beforehand; reset_graphics calls detect_adaptor first for that reason.
    const bool is_hercules = Data.global_options.video.adaptor == records::adaptor_kind::hercules;
    scheme = is_hercules ? monochrome_defaults : color_defaults;
}

} // namespace core
