#include "graphics/printer_page.h"

#include "graphics/surface.h"
#include "graphics/workspace.h"
#include "pc/bios_data.h"
#include "pc/keyboard.h"
#include "pc/printer.h"
#include "runtime/fixed_text.h"

#include <span>

namespace graphics {
namespace {

// In a command, `#` stands for a number in decimal digits, `%` for a number in one byte and `^` for one in two.

namespace pcl {

constexpr char reset_without_top_margin[] = "\033E\033&l0E";
constexpr char set_resolution[] = "\033*t#R";
constexpr char move_right_to[] = "\033*p#x";
constexpr char and_down_to_and_start[] = "#Y\033*r1A";
constexpr char raster_row[] = "\033*b#W";
constexpr char end_raster[] = "\033*rB";

/// Positions are in these dots at any resolution, and count from a quarter of an inch inside the paper's left edge.
constexpr unsigned dots_per_inch = 300;
constexpr unsigned left_edge = dots_per_inch / 4;

} // namespace pcl

namespace escp {

constexpr char reset[] = "\033@";
constexpr char columns_at_60_dpi[] = "\033K^";
constexpr char columns_at_120_dpi[] = "\033L^";
constexpr char return_and_feed[] = "\r\033J%";

/// The head prints eight dots above each other, three steps of the paper apart. For quality, a second pass one step
/// further down prints the rows between them.
constexpr unsigned pins = 8;
constexpr unsigned band_steps = 3 * pins;

} // namespace escp

constexpr std::uint8_t form_feed = '\f';
constexpr std::uint8_t first_dot = 0x80;

/// Blank paper at the right need not be sent.
[[gnu::noinline]] unsigned without_blank_end(const std::uint8_t* bytes, unsigned count) {
    while (count > 0 && bytes[count - 1] == 0)
        --count;
    return count;
}

} // namespace

void printer_page::begin() {
    if (is_laserjet())
        return begin_raster();
    send_command(escp::reset);
    for (unsigned row = 0; row < job.margin.y; ++row)
        add_band_row(0);
}

void printer_page::add_row(unsigned dot_count) { is_laserjet() ? add_raster_row(dot_count) : add_band_row(dot_count); }

void printer_page::end() {
    if (is_laserjet())
        send_command(pcl::end_raster);
    else if (band_rows > 0)
        print_band();
    if (job.eject)
        send(form_feed);
}

bool printer_page::goes_on() {
    const auto key = pc::waiting_key();
    if (key && (keys == typed_keys::taken || key->is_escape()) && pc::read_key().is_escape()) {
        // An Esc that was typed twice would end what comes after printing too.
        pc::flush_keyboard();
        result = print_result::cancelled;
    }
    return result == print_result::done;
}

/// The BIOS would wait for a busy printer itself, but deaf to the keyboard. A page that is cancelled is not waited for.
bool printer_page::wait_while_busy() {
    const std::uint16_t deadline = pc::peek16(pc::bios_data::tick_count) + pc::printer_patience(port);
    for (;;) {
        if (const pc::printer_state state = pc::printer_status(port); state != pc::printer_state::busy)
            return state == pc::printer_state::ready;
        // Signed: when the count starts again at midnight, a wait is ten seconds longer rather than cut short.
        const std::int16_t overdue = pc::peek16(pc::bios_data::tick_count) - deadline;
        if (!goes_on() || overdue > 0)
            return false;
    }
}

void printer_page::send(std::uint8_t byte) {
    if (result != print_result::not_ready && wait_while_busy() && pc::print_byte(port, byte))
        return;
    if (result == print_result::done)
        result = print_result::not_ready;
}

[[gnu::noinline]] void printer_page::send(const std::uint8_t* bytes, unsigned count) {
    for (const std::uint8_t byte : std::span(bytes, count))
        send(byte);
}

void printer_page::send_command(const char* pattern, unsigned number) {
    for (; *pattern; ++pattern) {
        if (*pattern == '#')
            send_command(runtime::decimal(number).c_str());
        else
            send(*pattern == '%' || *pattern == '^' ? number : *pattern);
        if (*pattern == '^')
            send(number >> 8);
    }
}

void printer_page::begin_raster() {
    const unsigned dot_size = is_draft() ? 2 : 1;
    const unsigned left = job.margin.x * dot_size;
    send_command(pcl::reset_without_top_margin);
    send_command(pcl::set_resolution, pcl::dots_per_inch / dot_size);
    send_command(pcl::move_right_to, left - lesser(left, pcl::left_edge));
    send_command(pcl::and_down_to_and_start, job.margin.y * dot_size);
}

void printer_page::add_raster_row(unsigned dot_count) {
    auto& dots = workspace.printing.dots;
    if (dot_count % 8 != 0)
        dots[dot_count / 8] &= 0xFF00 >> dot_count % 8;
    const unsigned bytes = without_blank_end(dots.data(), bytes_for(dot_count, 1));
    send_command(pcl::raster_row, bytes);
    send(dots.data(), bytes);
}

void printer_page::add_band_row(unsigned dot_count) {
    if (band_rows == 0)
        workspace.printing.band = {};
    auto& columns = workspace.printing.band[band_rows % passes];
    const std::uint8_t pin = first_dot >> band_rows / passes;
    for (unsigned x = 0, column = job.margin.x; x < dot_count && column < columns.size(); ++x, ++column)
        if (workspace.printing.dots[x / 8] << x % 8 & first_dot)
            columns[column] |= pin;
    if (++band_rows == escp::pins * passes)
        print_band();
}

void printer_page::print_band() {
    for (unsigned pass = 0; pass < passes; ++pass) {
        auto& columns = workspace.printing.band[pass];
        if (const unsigned count = without_blank_end(columns.data(), columns.size())) {
            send_command(is_draft() ? escp::columns_at_60_dpi : escp::columns_at_120_dpi, count);
            send(columns.data(), count);
        }
        send_command(escp::return_and_feed, pass + 1 < passes ? 1 : escp::band_steps - pass);
    }
    band_rows = 0;
}

} // namespace graphics
