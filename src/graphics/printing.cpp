/*
 * Prints a two-colour PCX file or the screen, one row of pixels at a time. Each row is read from
 * its source, sampled into workspace.printing.dots at the job's scale, and given to the page as
 * often as the scale asks. The page speaks the printer's language and watches for Esc. Without a
 * reader, the source is the screen.
 */
#include "graphics/printing.h"

#include "graphics/adaptor_state.h"
#include "graphics/display_types.h"
#include "graphics/line_access.h"
#include "graphics/pcx_reader.h"
#include "graphics/printer_page.h"
#include "graphics/workspace.h"
#include "pc/printer.h"

namespace graphics {
namespace {

/// Dots to four pixels, by `records::print_scale`.
constexpr byte_array<5> scale_quarters{4, 3, 2, 1, 8};

/// Scales a file's or the screen's rows into rows of dots.
class print_run {
public:
    /// Prints the screen when there is no reader.
    print_run(const print_job& job, pcx_reader* reader)
        : page(job, reader ? typed_keys::taken : typed_keys::left_for_the_program), reader(reader),
          quarters(scale_quarters[unsigned(job.scale) % scale_quarters.size()]),
          dot_count(lesser(in_dots(reader ? reader->width : display.screen.size.width),
                           sizeof workspace.printing.dots * 8)) {}

    print_result print() {
        page.begin();
        const print_result result = print_rows(reader ? reader->height : display.screen.size.height);
        page.end();
        // The page is ended even after a bad row. Its own trouble, such as a cancelled job, counts
        // before that of the file.
        return page.outcome() == print_result::done ? result : page.outcome();
    }

private:
    printer_page page;
    pcx_reader* reader;
    const unsigned quarters;
    // Cut to what the dots buffer holds, so a picture that is too wide loses its right side.
    const unsigned dot_count;

    // Rounds up, so even one pixel at a quarter of the size gives a dot.
    unsigned in_dots(unsigned pixels) const { return (pixels * quarters + 3) / 4; }

    print_result print_rows(unsigned height) {
        for (unsigned y = 0; y < height && page.goes_on(); ++y) {
            if (!reader)
                read_screen_row(y);
            else if (!read_file_row())
                return print_result::unreadable;
            // The rounded positions decide how often a row is printed: at three quarters, four
            // rows come out 1, 1, 1 and 0 times. A file's row is read even when it is dropped, as
            // the stream has to move past it.
            for (unsigned repeats = in_dots(y + 1) - in_dots(y); repeats > 0; --repeats)
                page.add_row(dot_count);
        }
        return print_result::done;
    }

    void read_screen_row(unsigned y) {
        const screen_access access;
        line_access lines(display.screen);
        lines.aim_reads({0, display.screen.size.width});
        lines.copy(y * display.screen.planes, pc::address_of(&workspace.printing.pixels));
        scale_piece(workspace.printing.pixels.data(), 0);
    }

    // Takes the whole stride, padding included, or the next row would start in the wrong place.
    bool read_file_row() {
        const unsigned stride = reader->header.bytes_per_line;
        for (unsigned offset = 0; offset < stride; offset += piece_size) {
            const std::uint8_t* piece = reader->take(lesser(stride - offset, piece_size));
            if (!piece)
                return false;
            scale_piece(piece, offset);
        }
        return true;
    }

    void scale_piece(const std::uint8_t* piece, unsigned offset) const {
        const int first = in_dots(offset);
        const int bytes = lesser(bytes_for(dot_count, 1) - first, in_dots(piece_size));
        // Rounded up, or at three quarters every third sample would fall just short of its pixel.
        const unsigned step = (4 * whole_pixel + quarters - 1) / quarters;
        // At three quarters the step is 87382, and three steps reach 262146, just inside pixel 4;
        // with 87381 they would end at 262143, still in pixel 3. A piece beyond the last dot has
        // nothing to fill, and sample_pixels does not accept 0 bytes.
        if (bytes > 0)
            sample_pixels(&workspace.printing.dots[first], piece, {0, step, unsigned(bytes), 1});
    }
};

[[gnu::noinline]] print_result print(const print_job& job, pcx_reader* reader) {
    if (!pc::printer_port_exists(job.port))
        return print_result::no_port;
    return print_run(job, reader).print();
}

} // namespace

print_result send_pcx_to_printer(const char* name, const print_job& job) {
    pcx_reader reader(name, printing_buffers::block_size);
    // Comes before the test for two colours, because an unreadable file has a depth of 0.
    if (!reader)
        return print_result::unreadable;
    if (reader.depth != 1)
        return print_result::not_two_color;
    // Ink goes where the picture is dark.
    reader.inverted = !reader.inverted;
    return print(job, &reader);
}

print_result send_screen_to_printer(const print_job& job) {
    if (display.screen.bits != 1)
        return print_result::not_two_color;
    return print(job, nullptr);
}

} // namespace graphics
