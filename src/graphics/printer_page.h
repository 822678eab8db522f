#pragma once

#include "graphics/printing.h"

namespace graphics {

/// Rows of dots in a printer's language: PCL raster graphics for a LaserJet, ESC/P bit images for a dot matrix.
class printer_page {
public:
    explicit printer_page(const print_job& job)
        : job(job), passes(job.quality == records::print_quality::quality ? 2 : 1) {}

    void begin();

    /// Prints the first dots of `workspace.printing.dots` under the last row.
    void add_row(unsigned dot_count);

    void end();

    /// False once the printer has refused a byte; nothing more is sent then.
    bool succeeded() const { return ready; }

private:
    const print_job& job;
    const unsigned passes; ///< of a dot matrix's head over each band
    unsigned band_rows = 0;
    bool ready = false;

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
