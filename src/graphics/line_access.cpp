/*
 * Moves lines of pixels between plain memory and a surface, which is the screen if it has no EMS
 * pages. First `aim_writes` or `aim_reads` works out masks and skew for a stretch, then `copy`
 * uses them for any number of lines. `locate` turns a line's number into an address, selecting a
 * bank or mapping pages on the way.
 */
#include "graphics/line_access.h"

#include "graphics/banks.h"
#include "graphics/display_types.h"
#include "graphics/ems_surface.h"
#include "graphics/vga_registers.h"
#include "graphics/video_memory.h"

namespace graphics {
namespace {

constinit struct {
    pc::ems_handle handle;
    std::uint8_t first_page;
    std::uint8_t first_window;
    std::uint8_t count;
} kept{};

} // namespace

void keep_in_page_frame(pc::ems_handle handle, unsigned first_page, unsigned first_window, unsigned count) {
    kept = {handle, std::uint8_t(first_page), std::uint8_t(first_window), std::uint8_t(count)};
}

line_access::~line_access() {
    // Nothing was mapped, so the page frame still holds what it held.
    if (mapped_view == no_view)
        return;
    for (unsigned page = 0; page < kept.count; ++page)
        (void)pc::ems_map(kept.handle, kept.first_page + page, kept.first_window + page);
}

line_access::line_access(const surface& pixels, line_group group) : pixels(pixels) {
    shape.plane = bit_copy::no_plane;
    shape.lines = group.lines;
    shape.memory_step = group.memory_step;
    // In EMS a row's planes follow each other, one stride apart; on the screen they share an
    // address.
    shape.place_step = pixels.pages != 0 ? pixels.stride : 0;
    // `map` fills twice this many windows, so a group of lines takes all four and leaves no half
    // for another surface.
    pages_per_view = group.lines == 1 ? 1 : 2;
}

void line_access::aim_writes(stretch part, unsigned first_bit) {
    const unsigned start = part.x * pixels.bits;
    first_byte = start / 8;
    shape.from_place = false;
    shape.skew = first_bit - start % 8;
    set_shape(start % 8, part.pixels);
}

void line_access::aim_reads(stretch part) {
    aim_writes(part);
    shape.from_place = true;
    // The skew was worked out from memory to surface, and reading goes the other way. The masks
    // now apply to memory, which starts on a byte.
    shape.skew = -shape.skew;
    set_shape(0, part.pixels);
}

// For 20 one-bit pixels from bit 2, `end` is 22: first mask 0x3F, one whole byte, last mask 0xFC.
// With 3 pixels all lies in one byte, and the masks merge into 0x38.
void line_access::set_shape(unsigned target_bit, unsigned pixel_count) {
    const unsigned end = target_bit + pixel_count * pixels.bits;
    shape.whole_bytes = end / 8;
    shape.first_mask = 0;
    shape.last_mask = ~(all_bits >> end % 8);
    if (target_bit == 0)
        return;
    shape.first_mask = all_bits >> target_bit;
    if (shape.whole_bytes > 0) {
        --shape.whole_bytes;
    } else {
        shape.first_mask &= shape.last_mask;
        shape.last_mask = 0;
    }
}

void line_access::copy(unsigned line, pc::far_pointer memory) {
    const pc::far_pointer place = locate(line, first_byte);
    const int in_next_bank = place.offset + shape.whole_bytes - bank_size;
    // Checked after `locate`, which is where mapping can fail.
    if (failed)
        return;
    if (in_next_bank <= 0)
        return copy_bits(place, memory, shape);

    // Only screens with a byte to a pixel have banks, so there are no shared bytes to think of.
    const unsigned in_this_bank = shape.whole_bytes -= in_next_bank;
    copy_bits(place, memory, shape);
    shape.whole_bytes = in_next_bank;
    copy_bits(locate(line, first_byte + in_this_bank), memory + in_this_bank, shape);
    shape.whole_bytes += in_this_bank;
}

pc::far_pointer line_access::locate(unsigned line, unsigned byte) {
    if (pixels.pages == 0) {
        if (pixels.planes == color_planes) {
            shape.plane = line % color_planes;
            line /= color_planes;
        }
        return screen_address(line, byte);
    }
    const unsigned distance = line * pixels.stride + byte;
    const unsigned view_size = pages_per_view * pc::ems_page_size;
    if (distance / view_size != mapped_view)
        map(distance / view_size);
    return pc::far_at(segment, distance % view_size);
}

// The next view is mapped behind the one asked for, so that whatever starts in that one lies in one piece.
void line_access::map(unsigned view) {
    const auto frame = pc::ems_page_frame();
    // Noted even if mapping fails, so that the destructor still puts the kept pages back.
    mapped_view = view;
    failed |= !frame;
    segment = frame.value_or(0) + first_window * pc::paragraphs_for(pc::ems_page_size);
    for (unsigned window = 0, page = view * pages_per_view; window < 2 * pages_per_view && page < pixels.pages;)
        failed |= !pc::ems_map(pixels.handle, page++, first_window + window++);
}

} // namespace graphics
