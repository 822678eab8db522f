/*
 * Turns a laid out program into the bytes of a DOS executable: header, load image, then the
 * overlays. Pieces are copied to their places in a load_image, which fills in their references and
 * notes the segment words to complete at load time. The header is made from the image, as it needs
 * its size and relocations. Only then does the header's size tell the overlay directory where the
 * overlays begin.
 */
#include "exe_file.h"

#include "overlays.h"

#include <algorithm>
#include <stdexcept>

namespace lvlink {
namespace {

constexpr std::uint32_t page_size = 512;

struct far_address {
    std::uint16_t offset;
    std::uint16_t segment;
};

// Copied to the file as it stands, so the order and width of the fields are the file format.
// Segments here count from the start of the load image.
struct exe_header {
    char signature[2] = {'M', 'Z'};
    std::uint16_t last_page_bytes;
    std::uint16_t pages;
    std::uint16_t relocation_count;
    std::uint16_t header_paragraphs;
    std::uint16_t least_extra_paragraphs;
    std::uint16_t most_extra_paragraphs;
    std::uint16_t stack_segment;
    std::uint16_t stack_pointer;
    std::uint16_t checksum = 0;
    far_address entry;
    std::uint16_t relocation_table = sizeof(exe_header);
    std::uint16_t overlay_number = 0;
};
static_assert(sizeof(exe_header) == 28);

// Segment 0x12 starts at 0x120, so a piece there at position 0x125 with offset 3 gives 0012:0008.
far_address address_in(const piece& code, std::uint32_t offset) {
    return {std::uint16_t(code.position - code.segment * paragraph + offset), std::uint16_t(code.segment)};
}

/// Bytes that are loaded together, and the positions of the segment words in them, which the loader has to complete.
struct load_image {
    bytes contents;
    std::vector<std::uint32_t> program_relocations;
    std::vector<std::uint32_t> overlay_relocations;

    // Pieces of zeros have a size but no contents, and add nothing here. References are resolved
    // after the copy, because they overwrite fields in the copied bytes.
    void add(const piece& item, std::uint32_t position) {
        if (item.contents.empty())
            return;
        contents.resize(std::max<std::size_t>(contents.size(), position + item.size));
        std::ranges::copy(item.contents, contents.begin() + position);
        for (const reference& use : item.references)
            resolve(item, use, position + use.at);
    }

    void resolve(const piece& holder, const reference& use, std::uint32_t position) {
        const piece& target = *use.target.within;
        const std::uint32_t offset = use.target.offset + use.addend;
        const far_address code = address_in(target, offset);
        if (use.kind == reference::form::near_branch) {
            // A near branch changes only the offset, so it cannot leave its segment. The distance
            // counts from the field itself: from a field at 0x100 to 0x200 with addend -2, 0xFE is
            // stored.
            if (holder.segment != target.segment || holder.is_overlaid != target.is_overlaid)
                throw std::runtime_error(holder.name + " has a near branch into " + target.name);
            store(contents, position, std::uint16_t(target.position + offset - position));
        } else if (use.kind == reference::form::word) {
            store(contents, position, target.is_code() ? code.offset : std::uint16_t(target.position + offset));
        } else if (target.is_code()) {
            // For a pointer at 0x40, the position 0x42 is noted, that of its segment word. The
            // list depends on where the target lies, not on the holder.
            store(contents, position, code);
            (target.is_overlaid ? overlay_relocations : program_relocations)
                .push_back(position + offsetof(far_address, segment));
        } else {
            store(contents, position, target.position + offset);
        }
    }
};

load_image make_image(const program& linked) {
    load_image image;
    // Code groups may hold data too, whose position still counts from the start of the data
    // segment.
    for (const group& code : linked.code)
        for (const piece* item : code.pieces)
            image.add(*item, item->is_code() ? item->position : linked.data.start + item->position);
    for (const piece* item : linked.data.pieces)
        image.add(*item, linked.data.start + item->position);
    image.contents.resize(round_up(image.contents.size(), paragraph));
    return image;
}

bytes make_overlay(const group& overlay, const program& linked) {
    load_image image;
    for (const piece* function : overlay.pieces)
        image.add(*function, function->position);
    // Taken before the relocations are added, as they begin here. The header is then written over
    // the start of the contents, so the pieces must leave room for it.
    const std::uint16_t code_end = std::uint16_t(image.contents.size());
    store(image.contents, 0,
          pc::overlay_header{code_end, std::uint16_t(image.overlay_relocations.size()),
                             std::uint16_t(image.program_relocations.size()),
                             linked.overlay_end_start ? std::uint16_t(linked.overlay_end_start) : code_end});
    for (const auto* relocations : {&image.overlay_relocations, &image.program_relocations})
        for (const std::uint32_t position : *relocations)
            store(image.contents, image.contents.size(), std::uint16_t(position));
    image.contents.resize(linked.pads_overlays ? linked.overlay_size : round_up(image.contents.size(), paragraph));
    return image.contents;
}

bytes make_header(const program& linked, const load_image& image) {
    bytes header(sizeof(exe_header));
    // Position 0x1234 becomes segment 0x123 and offset 4.
    for (const std::uint32_t position : image.program_relocations)
        store(header, header.size(),
              far_address{std::uint16_t(position % paragraph), std::uint16_t(position / paragraph)});
    header.resize(round_up(header.size(), paragraph));

    // 1300 bytes make 3 pages with 276 bytes in the last; a multiple of 512 gives 0 there, which
    // stands for a full page.
    const std::uint32_t loaded_size = header.size() + image.contents.size();
    // Asking for no extra memory at all would make DOS load the program at the top of the free memory.
    const std::uint16_t extra = std::max<std::size_t>((linked.memory_size - image.contents.size()) / paragraph, 1);
    store(header, 0,
          exe_header{.last_page_bytes = std::uint16_t(loaded_size % page_size),
                     .pages = std::uint16_t(round_up(loaded_size, page_size) / page_size),
                     .relocation_count = std::uint16_t(image.program_relocations.size()),
                     .header_paragraphs = std::uint16_t(header.size() / paragraph),
                     .least_extra_paragraphs = extra,
                     .most_extra_paragraphs = extra,
                     .stack_segment = std::uint16_t(linked.data.start / paragraph),
                     .stack_pointer = std::uint16_t(linked.data.size),
                     .entry = address_in(*linked.entry.within, linked.entry.offset)});
    return header;
}

void append(bytes& file, const bytes& more) { file.insert(file.end(), more.begin(), more.end()); }

} // namespace

bytes make_exe(const program& linked) {
    load_image image = make_image(linked);
    bytes file = make_header(linked, image);
    std::vector<bytes> overlays;
    for (const group& overlay : linked.overlays)
        overlays.push_back(make_overlay(overlay, linked));
    // `file` holds just the header now, so its size and the image's add up to the place of the
    // first overlay. This must come before the image is appended.
    if (linked.overlay_directory)
        store(image.contents, linked.data.start + linked.overlay_directory->position,
              pc::overlay_places{std::uint32_t(file.size() + image.contents.size()),
                                 std::uint16_t(linked.pads_overlays ? linked.overlay_size : overlays.front().size()),
                                 std::uint16_t(linked.overlays.size())});
    append(file, image.contents);
    // The header does not count the overlays, so DOS leaves them in the file.
    for (const bytes& overlay : overlays)
        append(file, overlay);
    return file;
}

} // namespace lvlink
