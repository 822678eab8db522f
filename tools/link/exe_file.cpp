#include "exe_file.h"

#include <algorithm>
#include <cstring>

namespace lvlink {
namespace {

constexpr std::uint32_t page_size = 512;

struct far_address {
    std::uint16_t offset;
    std::uint16_t segment;
};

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

template <typename Value> void store(bytes& target, std::size_t position, const Value& value) {
    target.resize(std::max(target.size(), position + sizeof value));
    std::memcpy(&target[position], &value, sizeof value);
}

/// Every address in a piece of code has the same segment: the paragraph in which the piece begins.
far_address address_in(std::uint32_t piece_position, std::uint32_t offset) {
    return {std::uint16_t(piece_position % paragraph + offset), std::uint16_t(piece_position / paragraph)};
}

/// What DOS loads, and the segment words in it to which DOS adds the segment that it loads at.
struct load_image {
    bytes contents;
    std::vector<far_address> relocations;

    void add(const piece& item, std::uint32_t position) {
        if (item.contents.empty())
            return;
        contents.resize(std::max<std::size_t>(contents.size(), position + item.size));
        std::ranges::copy(item.contents, contents.begin() + position);
        for (const reference& use : item.references)
            resolve(use, position + use.at);
    }

    void resolve(const reference& use, std::uint32_t position) {
        const piece& target = *use.target.within;
        const std::uint32_t offset = use.target.offset + use.addend;
        const far_address code = address_in(target.position, offset);
        if (use.kind == reference::form::word) {
            store(contents, position, target.is_code() ? code.offset : std::uint16_t(target.position + offset));
        } else if (target.is_code()) {
            store(contents, position, code);
            relocations.push_back(address_in(position + offsetof(far_address, segment), 0));
        } else {
            store(contents, position, target.position + offset);
        }
    }
};

load_image make_image(const program& linked) {
    load_image image;
    for (const group& code : linked.code)
        for (const piece* item : code.pieces)
            image.add(*item, item->position);
    for (const piece* item : linked.data.pieces)
        image.add(*item, linked.data.start + item->position);
    image.contents.resize(round_up(image.contents.size(), paragraph));
    return image;
}

} // namespace

bytes make_exe(const program& linked) {
    const load_image image = make_image(linked);
    const std::uint32_t header_size =
        round_up(sizeof(exe_header) + image.relocations.size() * sizeof(far_address), paragraph);
    const std::uint32_t file_size = header_size + image.contents.size();
    // Asking for no extra memory at all would make DOS load the program at the top of the free memory.
    const std::uint16_t extra = std::max<std::size_t>((linked.memory_size - image.contents.size()) / paragraph, 1);

    bytes file(header_size);
    store(file, 0,
          exe_header{.last_page_bytes = std::uint16_t(file_size % page_size),
                     .pages = std::uint16_t(round_up(file_size, page_size) / page_size),
                     .relocation_count = std::uint16_t(image.relocations.size()),
                     .header_paragraphs = std::uint16_t(header_size / paragraph),
                     .least_extra_paragraphs = extra,
                     .most_extra_paragraphs = extra,
                     .stack_segment = std::uint16_t(linked.data.start / paragraph),
                     .stack_pointer = std::uint16_t(linked.data.size),
                     .entry = address_in(linked.entry.within->position, linked.entry.offset)});
    for (std::size_t i = 0; i < image.relocations.size(); ++i)
        store(file, sizeof(exe_header) + i * sizeof(far_address), image.relocations[i]);
    file.insert(file.end(), image.contents.begin(), image.contents.end());
    return file;
}

} // namespace lvlink
