/*
 * Decides which pieces a program needs, and where each lies in the image, by following references
 * from the roots that the layout names. The linker first makes its labels, then lets the dealer
 * assign pieces to code groups line by line, then moves functions to overlays, and only then gives
 * out positions, since stubs and the overlay directory add to the sizes. The dealer remembers what
 * it has handed out across all lines, so a piece goes to the first line that reaches it, and
 * variables gather in one list for the data segment. The results point to pieces owned by the
 * object file.
 */
#include "program.h"

#include "overlays.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace lvlink {
namespace {

constexpr std::uint32_t segment_size = 0x10000;
// The stack's top lies at the very end of the data segment, and its offset must fit in 16 bits.
// 0xFFF0 does, while 0x10000 would not.
constexpr std::uint32_t largest_data_segment = segment_size - paragraph;

/// Keeps objects away from offset 0, which is the null pointer.
constexpr std::uint32_t null_guard = 4;

bool is_code_line(const layout_line& line) {
    return line.kind == layout_line::form::code || line.kind == layout_line::form::apart ||
           line.kind == layout_line::form::apart_end;
}

/// Deals the pieces out to the groups by following their references.
class dealer {
public:
    // The roots of all lines are known before any is followed, so that a root goes to the line
    // that names it even if an earlier line refers to it.
    dealer(const object_file& object, const std::vector<layout_line>& layout) : object(object) {
        for (const layout_line& line : layout)
            if (is_code_line(line))
                for (const std::string& root : line.words)
                    roots.insert(object.find(root).within);
    }

    /// The functions that the line's roots reach, but for those that the roots of the other lines reach as well, which
    /// go to `staying`.
    std::vector<piece*> take_code(const layout_line& line, const std::vector<const layout_line*>& others = {},
                                  std::vector<piece*>* staying = nullptr) {
        // `staying` may be null only without `others`, since `shared` is then empty and nothing is
        // sent there.
        code.clear();
        first_new_data = data.size();
        std::set<piece*> shared;
        for (const layout_line* other : others)
            for (const std::string& root : other->words)
                reach(*object.find(root).within, shared);
        for (const std::string& root : line.words)
            take(*object.find(root).within, shared, staying);
        return code;
    }

    /// Takes back the variables that the last code line reached first, and that no earlier line uses.
    std::vector<piece*> take_out_new_data() {
        // This has to follow its take_code directly, as the next one moves the mark. If the list
        // grew from five variables to eight, the last three are taken out and five remain.
        std::vector<piece*> variables(data.begin() + std::ptrdiff_t(first_new_data), data.end());
        data.resize(first_new_data);
        return variables;
    }

    /// Marks a piece that is placed by other means.
    piece* set_aside(piece& label) { return *taken.insert(&label).first; }

    // Larger alignments come first to save padding, so alignments 1, 4, 2 become 4, 2, 1. Equal
    // ones keep the order in which they were reached.
    std::vector<piece*> data_of(piece::content kind) const {
        std::vector<piece*> chosen;
        std::ranges::copy_if(data, std::back_inserter(chosen), [&](const piece* item) { return item->kind == kind; });
        std::ranges::stable_sort(chosen, std::greater(), &piece::alignment);
        return chosen;
    }

private:
    void take(piece& item, const std::set<piece*>& shared, std::vector<piece*>* staying) {
        // Marking the piece before following its references ends the recursion where functions
        // call each other in a circle.
        if (!taken.insert(&item).second)
            return;
        // The piece is listed before its callees, which puts each callee behind its first caller.
        // Variables are followed too, since they may point to functions.
        if (!item.is_code())
            data.push_back(&item);
        else
            (shared.contains(&item) ? *staying : code).push_back(&item);
        for (const reference& use : item.references) {
            if (!use.target.within)
                throw std::runtime_error(item.name + " needs " + use.symbol + ", which is not defined");
            if (!roots.contains(use.target.within))
                take(*use.target.within, shared, staying);
        }
    }

    // This only looks: it leaves `taken` alone, so the later lines can still take these pieces.
    // Undefined symbols are passed over here, and take reports them if the piece is really used.
    void reach(piece& item, std::set<piece*>& reached) const {
        if (!reached.insert(&item).second)
            return;
        for (const reference& use : item.references)
            if (use.target.within && !roots.contains(use.target.within))
                reach(*use.target.within, reached);
    }

    const object_file& object;
    std::set<piece*> roots, taken;
    std::vector<piece*> code, data;
    std::size_t first_new_data = 0;
};

// The words of such a line are the names of code lines, whose new variables then lie among their
// functions.
std::set<std::string> lines_with_own_data(const std::vector<layout_line>& layout) {
    std::set<std::string> names;
    for (const layout_line& line : layout)
        if (line.kind == layout_line::form::own_data)
            names.insert(line.words.begin(), line.words.end());
    return names;
}

/// Answers the position behind the last piece.
std::uint32_t place(const std::vector<piece*>& pieces, std::uint32_t position) {
    // From position 5, a piece of 3 bytes aligned to 4 lies at 8 and ends at 11, and the answer is
    // 16.
    for (piece* item : pieces) {
        item->position = round_up(position, item->alignment);
        position = item->position + item->size;
    }
    return round_up(position, paragraph);
}

void append(std::vector<piece*>& pieces, const std::vector<piece*>& more) {
    pieces.insert(pieces.end(), more.begin(), more.end());
}

// Carries one layout from labels to final positions. It serves a single run, as the dealer and the
// result keep their state.
class linker {
public:
    linker(object_file& object, const std::vector<layout_line>& layout)
        : object(object), layout(layout), pieces(object, layout) {}

    program run() {
        // All labels exist before any reference is followed.
        for (const layout_line& line : layout)
            if (line.kind == layout_line::form::code)
                result.code.push_back({line.name, {code_label(line.name + "_start"), code_label(line.name + "_end")}});
        const auto is_apart = [](const layout_line& line) { return line.kind == layout_line::form::apart; };
        if (std::ranges::any_of(layout, is_apart))
            apart_stubs = {label("direct_stubs_start", piece::content::code, 1),
                           label("direct_stubs_end", piece::content::code, 1)};
        deal_code();
        place_all();
        result.entry = object.find("_start");
        return result;
    }

private:
    piece* label(const std::string& name, piece::content kind, std::uint32_t alignment) {
        // Setting the label aside keeps the dealer from placing it a second time when some
        // function refers to it.
        piece* made = pieces.set_aside(object.define_label(name, kind));
        made->alignment = alignment;
        return made;
    }

    piece* code_label(const std::string& name) { return label(name, piece::content::code, paragraph); }

    void deal_code() {
        // This iterator keeps step with the code lines, for which run made one group each in the
        // same order. At any other line it stands at the group of the next code line.
        auto code = result.code.begin();
        for (auto line = layout.begin(); line != layout.end(); ++line) {
            if (line->kind == layout_line::form::code) {
                std::vector<piece*> taken = pieces.take_code(*line);
                if (own_data.contains(line->name))
                    append(taken, pieces.take_out_new_data());
                add_to(*code++, taken);
            } else if (line->kind == layout_line::form::apart || line->kind == layout_line::form::apart_end) {
                deal_apart(line, code);
            }
        }
        // Overlays wait until all lines are dealt, because any of them may still add pieces or
        // references that have to lead through stubs.
        for (const layout_line& line : layout)
            if (line.kind == layout_line::form::overlays)
                move_to_overlays(line);
        if (apart_line)
            move_apart();
    }

    /// What a later group reaches too stays with the group that the apart line follows, and so do the stubs.
    void deal_apart(std::vector<layout_line>::const_iterator line, std::vector<group>::iterator next_group) {
        const bool is_end = line->kind == layout_line::form::apart_end;
        if (is_end ? !apart_line : next_group == result.code.begin())
            throw std::runtime_error(std::string("the code that lies apart needs ") +
                                     (is_end ? "an apart line" : "a code line") + " before it");
        if (!is_end) {
            apart_line = &*line;
            // An apart_end line does not change this, so its shared functions also go to the group
            // in front of the apart line.
            apart_stubs_place = &next_group[-1];
        }
        std::vector<piece*> staying;
        append(is_end ? apart_end : apart, pieces.take_code(*line, later_code_lines(line), &staying));
        add_to(*apart_stubs_place, staying);
    }

    static void add_to(group& code, const std::vector<piece*>& pieces) {
        code.pieces.insert(code.pieces.end() - 1, pieces.begin(), pieces.end());
    }

    // Earlier lines need no check, since what they reach is already taken.
    std::vector<const layout_line*> later_code_lines(std::vector<layout_line>::const_iterator line) const {
        std::vector<const layout_line*> later;
        for (++line; line != layout.end(); ++line)
            if (line->kind == layout_line::form::code)
                later.push_back(&*line);
        return later;
    }

    void move_to_overlays(const layout_line& line) {
        // A word matches anywhere in a name, so "menu" also selects "draw_menu".
        const auto is_named = [&](const piece* function) {
            return std::ranges::any_of(
                line.words, [&](const std::string& word) { return function->name.find(word) != std::string::npos; });
        };
        // Only the last code group gives functions to overlays, and it also receives their stubs.
        std::vector<piece*>& staying = result.code.back().pieces;
        std::vector<piece*> named;
        std::ranges::copy_if(staying, std::back_inserter(named), is_named);
        std::erase_if(staying, is_named);
        make_overlays(object, line.size, named, result.code.back(), pieces.data_of(piece::content::data), result, false,
                      std::nullopt);
    }

    /// The stubs stay with the code that the line follows.
    void move_apart() {
        // The end part goes last so that the program can leave it out by cutting the overlay
        // short.
        append(apart, apart_end);
        // This has to come before make_overlays, which can replace a target with a stub of another
        // name.
        check_apart_uses();
        make_overlays(object, apart_line->size, apart, *apart_stubs_place, pieces.data_of(piece::content::data), result,
                      is_one_segment, apart_stubs);
        // Positions in an overlay begin behind its header, so a real start is never 0, the value
        // that means none.
        if (!apart_end.empty())
            result.overlay_end_start = apart_end.front()->position;
        // A second overlay means that the code did not fit into the first.
        if (result.overlays.size() > 1)
            throw std::runtime_error("the code that lies apart needs more than " + std::to_string(apart_line->size) +
                                     " bytes");
        result.overlays.front().name = "apart";
        result.pads_overlays = false;
    }

    // Only direct uses count, matched by the start of the target's name. The functions of the end
    // part are checked as well, being in the list by now.
    void check_apart_uses() const {
        for (const layout_line& line : layout)
            if (line.kind == layout_line::form::never_apart)
                for (const piece* function : apart)
                    for (const reference& use : function->references)
                        for (const std::string& word : line.words)
                            if (use.target.within->name.starts_with(word))
                                throw std::runtime_error(function->name + " lies apart, and so may not use " +
                                                         use.target.within->name);
    }

    // Lines are placed in layout order, each starting where the memory used so far ends. That is
    // always a paragraph boundary, because place rounds up.
    void place_all() {
        auto code = result.code.begin();
        for (const layout_line& line : layout) {
            if (line.kind == layout_line::form::code)
                place_code(*code++);
            else if (line.kind == layout_line::form::data)
                place_data(line.size);
        }
    }

    void place_code(group& code) {
        code.start = result.memory_size;
        result.memory_size = place(code.pieces, code.start);
        code.size = result.memory_size - code.start;
        for (piece* item : code.pieces) {
            if (!item->is_code()) {
                keep_in_data_segment(*item);
                continue;
            }
            // The labels at a group's ends serve as segments.
            const bool shares_segment = is_one_segment && item->size > 0;
            // On its own, a function at 0x1234 gets segment 0x123 and offset 4, so the code as a
            // whole may exceed 64 KB. In one segment, everything counts from the first code group,
            // and the check below limits the distance from there.
            item->segment = (shares_segment ? result.code.front().start : item->position) / paragraph;
            if (item->position + item->size - item->segment * paragraph > segment_size)
                throw std::runtime_error("the code segment is full at " + item->name);
        }
    }

    /// A variable among functions is still addressed from the data segment, and has its zeros in the image.
    void keep_in_data_segment(piece& variable) const {
        // place_data sets this name, so an empty one shows that the data segment has no start yet
        // to measure from.
        if (result.data.name.empty())
            throw std::runtime_error(variable.name + " lies among functions that come before the data segment");
        // With the data segment at 0x2000, a variable at 0x2A40 in the image gets position 0xA40.
        variable.position -= result.data.start;
        if (variable.position + variable.size > segment_size)
            throw std::runtime_error("the data segment cannot reach " + variable.name);
        if (variable.kind == piece::content::zeros)
            variable.contents.assign(variable.size, 0);
    }

    void place_data(std::uint32_t stack_size) {
        group& data = result.data;
        stack_bottom->size = result.stack_size = stack_size;
        data.name = "data";
        data.pieces = pieces.data_of(piece::content::data);
        // The directory takes up room only if there are overlays. Its contents are zeros at this
        // point.
        if (!result.overlays.empty()) {
            directory->size = sizeof(pc::overlay_places);
            directory->contents.resize(directory->size);
            result.overlay_directory = data.pieces.emplace_back(directory);
        }
        // Everything from this label on is zeros, so pieces with contents must come before it.
        data.pieces.push_back(zeroed_data_start);
        append(data.pieces, pieces.data_of(piece::content::zeros));
        append(data.pieces, {stack_bottom, stack_top});

        // This label belongs to no group, so place never sees it and its position and segment are
        // set by hand.
        data_segment_start->position = data.start = result.memory_size;
        data_segment_start->segment = data.start / paragraph;
        // Positions count from the segment's start rather than the image's, so the answer is the
        // segment's size.
        data.size = place(data.pieces, null_guard);
        if (data.size > largest_data_segment)
            throw std::runtime_error("the data segment is full: " + std::to_string(data.size) + " bytes");
        result.memory_size += data.size;
    }

    object_file& object;
    const std::vector<layout_line>& layout;
    bool is_one_segment = std::ranges::count(layout, layout_line::form::one_segment, &layout_line::kind) > 0;
    std::set<std::string> own_data = lines_with_own_data(layout);
    // Members are initialised in this order, and the labels below call `object` and `pieces`, so
    // they must be declared after both.
    dealer pieces;
    const layout_line* apart_line = nullptr;
    std::vector<piece*> apart;
    std::vector<piece*> apart_end;
    group* apart_stubs_place = nullptr;
    std::optional<direct_stub_labels> apart_stubs;
    piece* data_segment_start = code_label("data_segment_start");
    piece* directory = label("overlay_directory", piece::content::data, alignof(pc::overlay_places));
    piece* zeroed_data_start = label("zeroed_data_start", piece::content::zeros, 1);
    piece* stack_bottom = label("stack_bottom", piece::content::zeros, 4);
    // Having no size and a paragraph's alignment, this label ends up exactly at the data segment's
    // size.
    piece* stack_top = label("stack_top", piece::content::zeros, paragraph);
    program result;
};

} // namespace

// The object file is changed on the way, gaining labels and stubs, and must outlive the program,
// whose groups point into it.
program lay_out(object_file& object, const std::vector<layout_line>& layout) { return linker(object, layout).run(); }

} // namespace lvlink
