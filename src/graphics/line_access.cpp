#include "graphics/line_access.h"

#include "graphics/banks.h"
#include "graphics/display_types.h"
#include "graphics/vga_registers.h"
#include "graphics/video_memory.h"
#include "pc/ports.h"

namespace graphics {
namespace {

void select_plane(unsigned plane) {
    pc::indexed_register{sequencer_port, map_mask_register}.write(1 << plane);
    pc::indexed_register{controller_port, read_map_register}.write(plane);
}

} // namespace

line_access::line_access(const surface& pixels, window_pair windows) : pixels(pixels), windows(windows) {}

void line_access::aim_writes(stretch part, unsigned first_bit) {
    const unsigned start = part.x * pixels.bits;
    reading = false;
    first_byte = start / 8;
    shape.skew = first_bit - start % 8;
    set_shape(start % 8, part.pixels * pixels.bits);
}

void line_access::aim_reads(stretch part) {
    const unsigned start = part.x * pixels.bits;
    reading = true;
    first_byte = start / 8;
    shape.skew = start % 8;
    set_shape(0, part.pixels * pixels.bits);
}

void line_access::set_shape(unsigned target_bit, unsigned bit_count) {
    const unsigned end = target_bit + bit_count;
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
    if (place.offset + shape.whole_bytes > bank_size)
        copy_across_banks(line, memory, place);
    else if (!failed)
        move(place, memory);
}

void line_access::move(pc::far_pointer place, pc::far_pointer memory) const {
    if (reading)
        copy_bits(memory, place, shape);
    else
        copy_bits(place, memory, shape);
}

// Only screens with a byte to a pixel have banks, so there are no shared bytes to think of.
void line_access::copy_across_banks(unsigned line, pc::far_pointer memory, pc::far_pointer place) {
    const unsigned bytes = shape.whole_bytes;
    const unsigned in_first_bank = bank_size - place.offset;
    shape.whole_bytes = in_first_bank;
    move(place, memory);
    shape.whole_bytes = bytes - in_first_bank;
    move(locate(line, first_byte + in_first_bank), memory + in_first_bank);
    shape.whole_bytes = bytes;
}

pc::far_pointer line_access::locate(unsigned line, unsigned byte) {
    if (pixels.pages != 0) {
        const unsigned distance = line * pixels.stride + byte;
        const unsigned page = distance / pc::ems_page_size;
        if (page != mapped_page && !map(page))
            return {};
        return pc::far_at(window_segment, distance % pc::ems_page_size);
    }
    if (pixels.planes == color_planes) {
        select_plane(line % color_planes);
        line /= color_planes;
    }
    return screen_address(line, byte);
}

// The next page is mapped too, so that a stretch which crosses into it lies in one piece.
bool line_access::map(unsigned page) {
    const unsigned window = unsigned(windows);
    const auto frame = pc::ems_page_frame();
    if (!frame || !pc::ems_map(pixels.handle, page, window) ||
        (page + 1 < pixels.pages && !pc::ems_map(pixels.handle, page + 1, window + 1))) {
        failed = true;
        return false;
    }
    window_segment = *frame + window * pc::paragraphs_for(pc::ems_page_size);
    mapped_page = page;
    return true;
}

} // namespace graphics
