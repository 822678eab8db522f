#include "screens/settings/printer_values.h"

#include <algorithm>
#include <array>

namespace screens {
namespace {

using records::print_quality;
using records::print_scale;
using records::printer_kind;
using records::scale_mode;

constexpr int per_inch = 100;

/// In quality print; draft has half as many.
constexpr int laserjet_dots_per_inch = 300;
constexpr int dot_matrix_dots_per_inch = 120;

constexpr int last_port = 2;

/// In the order of `scaling`.
constexpr std::array stored_scales{print_scale::quarter, print_scale::half,    print_scale::three_quarters,
                                   print_scale::full,    print_scale::doubled, print_scale::full};

int dots_per_inch(const printer_values& values) {
    const int finest = values.type == printer_kind::laserjet ? laserjet_dots_per_inch : dot_matrix_dots_per_inch;
    return values.quality == print_quality::quality ? finest : finest / 2;
}

/// A scale that is none of the known ones reads as best fit.
scaling scaling_of(const records::printer_options& options) {
    if (options.scale_mode == scale_mode::best_fit)
        return scaling::best_fit;
    return scaling(std::find(stored_scales.begin(), stored_scales.end() - 1, options.print_scale) -
                   stored_scales.begin());
}

} // namespace

printer_values values_of(const records::printer_options& options) {
    printer_values values{
        .type = options.printer_type == printer_kind::dot_matrix ? printer_kind::dot_matrix : printer_kind::laserjet,
        .port = options.printer_port <= last_port ? options.printer_port : std::uint8_t(0),
        .quality = options.print_quality == print_quality::quality ? print_quality::quality : print_quality::draft,
        .scale = scaling_of(options)};
    const int resolution = dots_per_inch(values);
    const auto length = [&](int dots) { return (std::max(dots, 0) * per_inch + resolution / 2) / resolution; };
    values.page_width = length(options.page_width);
    values.page_height = length(options.page_height);
    values.top = length(options.top_margin);
    values.bottom = length(options.page_height - options.print_height - options.top_margin);
    values.left = length(options.left_margin);
    values.right = length(options.page_width - options.print_width - options.left_margin);
    return values;
}

page_fault store_printer_values(const printer_values& values, records::printer_options& options) {
    const auto dots = [&](int length) { return length * dots_per_inch(values) / per_inch; };
    const int print_width = dots(values.page_width - values.left - values.right);
    const int print_height = dots(values.page_height - values.top - values.bottom);
    if (dots(std::max(values.page_width, values.page_height)) > UINT16_MAX)
        return page_fault::too_large;
    if (print_width <= 0 || print_height <= 0)
        return page_fault::no_printable_area;

    options.left_margin = dots(values.left);
    options.top_margin = dots(values.top);
    options.print_width = print_width;
    options.print_height = print_height;
    options.page_width = dots(values.page_width);
    options.page_height = dots(values.page_height);
    options.printer_type = values.type;
    options.printer_port = values.port;
    options.print_quality = values.quality;
    options.print_scale = stored_scales[unsigned(values.scale)];
    options.scale_mode = values.scale == scaling::best_fit ? scale_mode::best_fit : scale_mode::fixed;
    return page_fault::none;
}

} // namespace screens
