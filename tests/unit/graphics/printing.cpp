/*
 * Checks printing by reading the printer's output back into a set of inked dots and comparing it
 * with dots computed from the source bitmap. The fixture stands in for the BIOS printer and
 * keyboard services: it collects the bytes in printed and can report a fault, be busy or have Esc
 * typed once a given number of bytes has arrived. Waiting is driven by the status calls
 * themselves, each of which moves the BIOS clock while the printer is busy, so no real time
 * passes. Tests set the trigger fields before they send a job.
 */
#include "graphics/printing.h"

#include "graphics_pc.h"

#include <cstring>
#include <set>
#include <sstream>

namespace graphics {
namespace {

using enum records::printer_kind;
using enum records::print_quality;
using records::print_scale;

/// Column and row of each dot of ink, from the paper's corner.
using page = std::set<std::pair<int, int>>;

// When the output is too short, the missing bytes stay zero, so a comparison by the caller fails
// instead of the reading.
std::string take(std::istream& in, int count) {
    std::string bytes(count, '\0');
    in.read(bytes.data(), count);
    return bytes;
}

page laserjet_page(const std::string& output) {
    std::istringstream in(output);
    EXPECT_EQ(take(in, 10), "\033E\033&l0E\033*t");
    int resolution, left, y;
    in >> resolution;
    EXPECT_EQ(take(in, 4), "R\033*p");
    in >> left;
    in.ignore(1) >> y;
    EXPECT_EQ(take(in, 6), "Y\033*r1A");

    page ink;
    // Positions are sent in 300ths of an inch and counted from a quarter of an inch, 75 units,
    // inside the paper's edge. At 300 dots to an inch, a position of 15 is thus column 90, the
    // job's margin.
    left = (left + 75) * resolution / 300;
    // Each turn reads one row: a byte count, a letter and the bytes, with the leftmost dot in the
    // high bit. The loop ends by consuming the first three bytes of the sequence that closes the
    // graphics, which leaves only its B to check.
    for (y = y * resolution / 300; take(in, 3) == "\033*b"; ++y) {
        int count;
        in >> count;
        const std::string row = take(in.ignore(1), count);
        for (int x = 0; x < 8 * count; ++x)
            if (std::uint8_t(row[x / 8]) << x % 8 & 0x80)
                ink.emplace(left + x, y);
    }
    EXPECT_EQ(take(in, 1), "B");
    return ink;
}

page dot_matrix_page(const std::string& output) {
    std::istringstream in(output);
    EXPECT_EQ(take(in, 2), "\033@");
    page ink;
    int steps = 0;
    // Skips to the next escape sequence. Graphics data are read by their length below, so an
    // escape byte among them is not mistaken for a command. Only the J command moves the paper
    // here.
    while (in.ignore(output.size(), '\033').peek() != EOF) {
        const int command = in.get();
        const int number = in.get();
        if (command == 'J') {
            steps += number;
            continue;
        }
        const std::string columns = take(in, number + 256 * in.get());
        const int passes = command == 'L' ? 2 : 1;
        // Pins are three steps apart, and in two passes the second prints one step lower, between
        // the rows of the first. At step 25, pin 2 prints row (8 + 2) * 2 + 1 = 21.
        for (std::size_t x = 0; x < columns.size(); ++x)
            for (int pin = 0; pin < 8; ++pin)
                if (std::uint8_t(columns[x]) << pin & 0x80)
                    ink.emplace(x, (steps / 3 + pin) * passes + steps % 3);
    }
    return ink;
}

// The scale is in quarters, and each dot looks up its pixel. With 3, dots 0 to 3 show pixels 0, 1,
// 2 and 4, so every fourth pixel is dropped; with 8, each pixel makes two dots. The margin is
// added in dots and not scaled.
page dots_of(const bitmap& pixels, int inked_value, int quarters, point margin) {
    page ink;
    for (std::size_t y = 0; y * 4 / quarters < pixels.size(); ++y)
        for (std::size_t x = 0; x * 4 / quarters < pixels[0].size(); ++x)
            if (pixels[y * 4 / quarters][x * 4 / quarters] == inked_value)
                ink.emplace(margin.x + x, margin.y + y);
    return ink;
}

struct printing : graphics_pc {
    const bitmap pixels = test_bitmap(203, 37, 1);
    print_job job{1, laserjet, quality, print_scale::full, {90, 21}, true};
    std::string printed;
    // Larger than any output here, so the paper does not end unless a test says so; the other
    // triggers start the same way.
    std::size_t paper_ends_at = ~0U;
    std::uint8_t fault = 0x28; ///< the status once the paper ends
    /// Once this many bytes are printed, the printer is busy for `busy_ticks` ticks of the clock, one a status call.
    std::size_t busy_at = ~0U;
    unsigned busy_ticks = 0;
    std::size_t escape_comes_at = ~0U;
    unsigned escapes = 2; ///< typed once `escape_comes_at` bytes are printed

    static constexpr unsigned patience = 18; ///< ticks: the BIOS waits a second for LPT2

    printing() {
        constexpr std::uint16_t lpt2_address = 0x278;
        // Gives the BIOS data area an address for LPT2 only, the port numbered 1 in the job. The
        // byte at 40:79 is the BIOS time limit for that port, in seconds.
        std::memcpy(at(pc::far_at(0x40, 0x0A), 2), &lpt2_address, 2);
        *at(pc::far_at(0x40, 0x79), 1) = patience / 18;
        files["A"] = pcx_file(pixels, {1, 1, 1});
        services[pc::service::printer] = [this](pc::registers& call) {
            EXPECT_EQ(call.dx, job.port);
            // Judged before the byte is added, so the printer turns busy exactly when busy_at
            // bytes have been accepted.
            const bool busy = printed.size() == busy_at && busy_ticks > 0;
            if (printed.size() >= paper_ends_at)
                call.ax = fault << 8;
            else if (pc::high_byte(call.ax) != 0)
                call.ax = busy ? 0x1000 : 0x9000;
            else if (busy)
                ADD_FAILURE() << "a byte for a busy printer, which the BIOS would have waited for deaf to the keys";
            else {
                printed += char(call.ax);
                call.ax = 0x9000;
            }
            // Each call to a busy printer moves the clock at 40:6C on by one tick. Without this, a
            // wait that watches the clock would never run out.
            if (busy) {
                --busy_ticks;
                std::uint16_t ticks;
                std::memcpy(&ticks, at(pc::far_at(0x40, 0x6C), 2), 2);
                ++ticks;
                std::memcpy(at(pc::far_at(0x40, 0x6C), 2), &ticks, 2);
            }
        };
        services[pc::service::keyboard] = [this](pc::registers& call) {
            // Looking for a key leaves it in the buffer; only a read, with a high byte of 0, takes
            // one of the typed escapes away. The zero flag means that no key is waiting.
            const bool typed = printed.size() >= escape_comes_at && escapes > 0;
            if (typed && pc::high_byte(call.ax) == 0)
                --escapes;
            call.ax = typed ? 0x011B : 0;
            call.flags = typed ? 0 : pc::registers::zero_flag;
        };
    }
};

TEST_F(printing, both_printers_put_the_dark_pixels_on_paper_in_every_quality_and_scale) {
    for (const auto printer : {laserjet, dot_matrix}) {
        for (const auto how_well : {draft, quality}) {
            for (const auto& [scale, quarters] : {std::pair{print_scale::full, 4},
                                                  {print_scale::three_quarters, 3},
                                                  {print_scale::half, 2},
                                                  {print_scale::quarter, 1},
                                                  {print_scale::doubled, 8}}) {
                // Half scale is the case printed without ejecting the page, so that both settings
                // are covered.
                job = {1, printer, how_well, scale, job.margin, quarters != 2};
                printed.clear();
                ASSERT_EQ(send_pcx_to_printer("A", job), print_result::done);
                const page ink = printer == laserjet ? laserjet_page(printed) : dot_matrix_page(printed);
                EXPECT_TRUE(ink == dots_of(pixels, 0, quarters, job.margin))
                    << int(printer) << int(how_well) << quarters;
                EXPECT_EQ(printed.ends_with('\f'), job.eject);
            }
        }
    }
}

TEST_F(printing, a_picture_wider_than_a_piece_is_printed_whole) {
    const bitmap wide = test_bitmap(9001, 5, 1);
    files["A"] = pcx_file(wide, {1, 1});
    // A quarter of 9001 pixels makes 2251 dots, the last of which, 2250, shows the last pixel,
    // 9000.
    job.scale = print_scale::quarter;
    ASSERT_EQ(send_pcx_to_printer("A", job), print_result::done);
    EXPECT_TRUE(laserjet_page(printed) == dots_of(wide, 0, 1, job.margin));
}

TEST_F(printing, a_screen_gives_its_lit_pixels) {
    use_display(9);
    fill_screen(overlaid(screen(), pixels, {517, 311}));
    ASSERT_EQ(send_screen_to_printer(job), print_result::done);
    // The inked value is 1 here but 0 for files: a screen prints its lit pixels, a file its dark
    // ones.
    EXPECT_TRUE(laserjet_page(printed) == dots_of(screen(), 1, 4, job.margin));
}

TEST_F(printing, each_failure_is_told_apart) {
    files["COLORED"] = pcx_file(test_bitmap(9, 9, 4), {1, 4});
    EXPECT_EQ(send_pcx_to_printer("COLORED", job), print_result::not_two_color);
    EXPECT_EQ(send_pcx_to_printer("MISSING", job), print_result::unreadable);
    // Neither a file with more colours nor a missing one may cause output before it is refused.
    EXPECT_EQ(printed, "");

    // Keeps the header and 172 bytes of pixels, so the file is found unreadable only while its
    // rows are being read.
    files["CUT"] = files["A"].substr(0, 300);
    EXPECT_EQ(send_pcx_to_printer("CUT", job), print_result::unreadable);

    // The BIOS answers a port that it did not find as if the bytes were printed.
    printed.clear();
    job.port = 2;
    EXPECT_EQ(send_pcx_to_printer("A", job), print_result::no_port);
    use_display(9);
    EXPECT_EQ(send_screen_to_printer(job), print_result::no_port);
    EXPECT_EQ(printed, "");
}

TEST_F(printing, stops_where_the_printer_fails) {
    // A ready printer answers 0x90. The status 0x91 contains all those bits and differs only in
    // the time-out bit, so testing for readiness alone would miss it.
    const struct {
        std::uint8_t status;
        const char* meaning;
    } faults[] = {
        {0x30, "out of paper"}, {0x18, "in error"}, {0x80, "off line"}, {0x91, "timed out"}, {0x00, "switched off"}};
    for (const auto [status, meaning] : faults) {
        for (const std::size_t failing_at : {std::size_t{0}, std::size_t{500}}) {
            printed.clear();
            paper_ends_at = failing_at;
            fault = status;
            EXPECT_EQ(send_pcx_to_printer("A", job), print_result::not_ready) << meaning;
            // Not one byte may follow the fault, whether it is there from the start or appears in
            // the middle of the page.
            EXPECT_EQ(printed.size(), failing_at) << meaning;
        }
    }
}

TEST_F(printing, waits_for_a_busy_printer_as_long_as_the_bios_would_and_no_longer) {
    ASSERT_EQ(send_pcx_to_printer("A", job), print_result::done);
    const std::string whole = printed;
    // Busy before the first byte, in the middle, and before the last byte.
    for (const std::size_t at : {std::size_t{0}, whole.size() / 2, whole.size() - 1}) {
        printed.clear();
        busy_at = at;
        busy_ticks = patience;
        EXPECT_EQ(send_pcx_to_printer("A", job), print_result::done);
        EXPECT_EQ(printed, whole);

        printed.clear();
        // One tick more than the limit: the job must fail without sending the byte that was
        // waiting.
        busy_ticks = patience + 1;
        EXPECT_EQ(send_pcx_to_printer("A", job), print_result::not_ready);
        EXPECT_EQ(printed.size(), at);
    }
}

TEST_F(printing, esc_cancels_and_is_taken_once_however_often_it_was_typed) {
    // Between rows, the page is ended.
    escape_comes_at = 100;
    EXPECT_EQ(send_pcx_to_printer("A", job), print_result::cancelled);
    EXPECT_THAT(printed, testing::EndsWith("\033*rB\f"));
    // Both typed escapes are gone, so the second cannot reach whatever reads the keyboard next.
    EXPECT_EQ(escapes, 0);

    // While the printer is busy, nothing more is sent.
    use_display(9);
    for (const bool screen : {false, true}) {
        printed.clear();
        busy_at = escape_comes_at = 100;
        // Practically endless, so only the escape can end the wait with this result; running out
        // of patience would give not_ready.
        busy_ticks = ~0U;
        escapes = 2;
        EXPECT_EQ(screen ? send_screen_to_printer(job) : send_pcx_to_printer("A", job), print_result::cancelled);
        EXPECT_EQ(printed.size(), 100);
        EXPECT_EQ(escapes, 0);
    }
}

} // namespace
} // namespace graphics
