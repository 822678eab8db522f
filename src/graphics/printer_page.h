#pragma once

#include "graphics/printing.h"

namespace graphics {

/// Which of the keys typed while printing are the printer's to take. Esc cancels in both cases.
enum class typed_keys : bool { taken, left_for_the_program };

/// Rows of dots in a printer's language: PCL raster graphics for a LaserJet, ESC/P bit images for a dot matrix.
class printer_page {
public:
    printer_page(const print_job& job, typed_keys keys)
        : job(job), port(job.port), keys(keys), passes(job.quality == records::print_quality::quality ? 2 : 1) {}

    void begin();

    /// Prints the first dots of `workspace.printing.dots` under the last row.
    void add_row(unsigned dot_count);

    void end();

    /// Cancels when Esc was typed, and says whether printing goes on. A cancelled page is still ended, unless the
    /// printer is busy.
    bool goes_on();

    /// `done` while all goes well.
    print_result outcome() const { return result; }

private:
    const print_job& job;
    const std::uint8_t port;
    const typed_keys keys;
    const unsigned passes; ///< of a dot matrix's head over each band
    unsigned band_rows = 0;
    print_result result = print_result::done;

    /// False when the printer is not ready, stays busy for too long or the user cancels.
    bool wait_while_busy();

    bool is_laserjet() const { return job.printer == records::printer_kind::laserjet; }
    bool is_draft() const { return passes == 1; }

    void send(std::uint8_t byte);
    void send(const std::uint8_t* bytes, unsigned count);
    void send_command(const char* pattern, unsigned number = 0);

    void begin_raster();
    void add_raster_row(unsigned dot_count);
    void add_band_row(unsigned dot_count);
    void print_band();
};

} // namespace graphics
