/*
 * Packs functions into overlays of limited size and turns references to them into references to
 * small stubs. All functions get their overlay, position and segment first, and only then are the
 * references of the remaining code, the overlays and the data walked, because whether a call may
 * stay direct depends on where both of its ends lie. Stubs are made on first need, collected
 * aside, and put into their group once the walk is over.
 */
#include "overlays.h"

#include <algorithm>
#include <stdexcept>

namespace lvlink {
namespace {

/// A far call of the overlay manager, which finds what follows through its return address.
struct [[gnu::packed]] stub_code {
    // The x86 far call takes five bytes with its address, so the return address that it pushes is
    // that of `target`.
    std::uint8_t far_call = 0x9A;
    std::uint32_t manager = 0;
    pc::stub_target target;
};

/// The code, and a relocation for each segment in it.
std::uint32_t room_for(const piece& function) {
    // The dealer has already refused undefined symbols, so each target has a piece here.
    const auto holds_segment = [](const reference& use) { return use.target.within->is_code(); };
    // A function of 100 bytes with three references to code needs 106 bytes.
    return function.size + sizeof(std::uint16_t) * std::ranges::count_if(function.references, holds_segment);
}

class overlay_maker {
public:
    overlay_maker(object_file& object, program& linked, bool shares_segment, bool is_direct)
        : object(object), linked(linked), shares_segment(shares_segment), is_direct(is_direct) {}

    /// The functions come with callees right behind their first caller, so filling in order keeps them together.
    void add(piece& function) {
        const std::uint32_t room = room_for(function);
        if (sizeof(pc::overlay_header) + room > linked.overlay_size)
            throw std::runtime_error(function.name + " is larger than an overlay");
        // Only the latest overlay is filled; a gap left in an earlier one is not used again, which
        // preserves the order.
        if (room > room_left) {
            linked.overlays.push_back(
                {"overlay " + std::to_string(linked.overlays.size()), {}, 0, sizeof(pc::overlay_header)});
            room_left = linked.overlay_size - sizeof(pc::overlay_header);
        }
        group& overlay = linked.overlays.back();
        overlay.pieces.push_back(&function);
        function.is_overlaid = true;
        // The size already counts the header, so positions are measured from the overlay's start
        // and the first function lies right behind the header.
        function.position = overlay.size;
        // Without a shared segment, a function at 0x123 gets segment 0x12 and begins at offset 3
        // in it.
        function.segment = shares_segment ? 0 : function.position / paragraph;
        overlay.size += function.size;
        // The room for relocations is taken off here but is not part of the overlay's size, which
        // covers the header and code only.
        room_left -= room;
        overlay_of[&function] = linked.overlays.size() - 1;
    }

    void lead_through_stubs(const std::vector<piece*>& holders) {
        for (piece* holder : holders)
            for (reference& use : holder->references)
                if (use.target.within->is_overlaid && !is_call_within_overlay(*holder, use))
                    use = {use.at, use.kind, use.symbol, {&stub_for(*use.target.within)}, 0};
    }

    std::vector<piece*> stubs;

private:
    bool is_call_within_overlay(const piece& holder, const reference& use) const {
        const bool is_call = use.kind == reference::form::call || use.kind == reference::form::near_branch;
        return is_call && holder.is_overlaid && overlay_of.at(&holder) == overlay_of.at(use.target.within);
    }

    piece& stub_for(const piece& function) {
        // The slot is a reference into the map, so filling it below makes later uses of the
        // function share one stub.
        piece*& stub = stub_of[&function];
        if (!stub) {
            stub = &object.define_label("stub of " + function.name, piece::content::code);
            if (is_direct) {
                store(stub->contents, 0, pc::direct_stub{.offset = std::uint16_t(function.position), .segment = 0});
                stub->size = sizeof(pc::direct_stub);
            } else {
                store(stub->contents, 0,
                      stub_code{.target = {std::uint16_t(function.position), overlay_of.at(&function)}});
                stub->size = sizeof(stub_code);
                // The manager's address is filled in through this reference, like that of an
                // ordinary call.
                stub->references = {
                    {offsetof(stub_code, manager), reference::form::call, "", object.find("overlay_entry")}};
            }
            stubs.push_back(stub);
        }
        return *stub;
    }

    object_file& object;
    program& linked;
    bool shares_segment;
    bool is_direct;
    std::uint32_t room_left = 0;
    std::map<const piece*, std::uint8_t> overlay_of;
    std::map<const piece*, piece*> stub_of;
};

} // namespace

void make_overlays(object_file& object, std::uint32_t size, const std::vector<piece*>& functions, group& stubs_place,
                   const std::vector<piece*>& data, program& linked, bool shares_segment,
                   std::optional<direct_stub_labels> direct) {
    linked.overlay_size = round_up(size, paragraph);
    overlay_maker maker(object, linked, shares_segment, direct.has_value());
    for (piece* function : functions)
        maker.add(*function);

    // Stubs wait in the maker during this walk, because `stubs_place` may be one of the groups
    // being walked and inserting would invalidate the loop over its pieces.
    for (const std::vector<group>* groups : {&linked.code, &linked.overlays})
        for (const group& holders : *groups)
            maker.lead_through_stubs(holders.pieces);
    maker.lead_through_stubs(data);
    if (direct) {
        maker.stubs.insert(maker.stubs.begin(), direct->start);
        maker.stubs.push_back(direct->end);
    }
    // The group's last piece is its end label, which has to stay behind the stubs.
    stubs_place.pieces.insert(stubs_place.pieces.end() - 1, maker.stubs.begin(), maker.stubs.end());
}

} // namespace lvlink
