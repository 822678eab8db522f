/*
 * Offers two pick lists over the layouts of the video options, one with a row for each layout and
 * one with a row for each set. Both put a list field on a dialog, let forms::choose_row run it and
 * turn the chosen row into the caller's result. The list fields hold references, so the options
 * and the groups must outlive them.
 */
#include "screens/layouts/layout_lists.h"

#include "forms/display.h"
#include "forms/list_field.h"
#include "runtime/ascii.h"
#include "screens/dialog.h"

#include <algorithm>
#include <array>

namespace screens {
namespace {

using records::layout_record;
using records::video_options;

constexpr int summary_width = 58;
constexpr int rows_around_summary = 14;

/// The border, the menu bar and the title line.
constexpr int rows_around_groups = 4;

// clang-format off
constexpr forms::label summary_headings[] = {
    {0, 17, "Currently Defined Layouts"},
    {2, 2, "#     Mode   Hres x Vres x Colors  Set name"},
    forms::rule(3, 1, 3), forms::rule(3, 8, 4), forms::rule(3, 15, 4), forms::rule(3, 22, 4), forms::rule(3, 29, 6),
    forms::rule(3, 37, 20),
};
// clang-format on

class summary_list final : public forms::list_field {
public:
    // The height is the number of layouts, up to what the display leaves. On 25 rows that is 11: 5
    // layouts get 5 rows, and 20 get 11 and scroll.
    summary_list(forms::form& owner, const video_options& video)
        : list_field(
              owner,
              {4, 0, summary_width, std::min<int>(video.mode_map_count, forms::display_rows() - rows_around_summary)},
              forms::list_frame::scroll_bar),
          video(video) {}

    int count() const override { return video.mode_map_count; }

    forms::field_text row_text(int index) const override {
        const layout_record& layout = video.mode_map[index];
        // The gaps in this format place the values under the rules of the headings, so the two
        // must change together: number at column 1, mode at 9, resolution at 15 and 22, colors at
        // 30, name at 37.
        return runtime::formatted<sizeof(forms::field_text)>(
            " %2d      %2X    %4d   %4d    %4d   %s", index + 1, layout.mode_options.video_mode, layout.match.x_pixels,
            layout.match.y_pixels, layout.color_count(), layout.id_name);
    }

private:
    const video_options& video;
};

/// The first layout of each run of layouts with one set name.
class layout_groups {
public:
    explicit layout_groups(const video_options& video) {
        for (const layout_record& layout : video.layouts())
            if (count == 0 || !runtime::equal_ignoring_case(layout.id_name, first[count - 1]->id_name))
                first[count++] = &layout;
    }

    int size() const { return count; }
    const layout_record* operator[](int index) const { return first[index]; }

    std::string_view name(int index) const {
        return first[index]->id_name.empty() ? "Default" : first[index]->id_name.view();
    }

    /// 0 when no name begins so.
    int find(std::string_view beginning) const {
        // Case counts here, and the shown name is searched: "Def" finds the set with the blank
        // name. An empty beginning matches the first group.
        for (int index = 0; index < count; ++index)
            if (name(index).starts_with(beginning))
                return index;
        return 0;
    }

private:
    // Has room for the extreme case in which no two neighbours share a name.
    std::array<const layout_record*, records::max_layouts> first{};
    int count = 0;
};

class group_list final : public forms::list_field {
public:
    // With 25 display rows the room is 21: 21 groups fit without a scroll bar, and 22 bring one.
    group_list(forms::form& owner, const layout_groups& groups, int room)
        : list_field(owner, {0, 1, records::layout_set_name::capacity, std::min(groups.size(), room)},
                     groups.size() > room ? forms::list_frame::scroll_bar : forms::list_frame::none,
                     "Enter/click selects"),
          groups(groups) {}

    int count() const override { return groups.size(); }
    forms::field_text row_text(int index) const override { return forms::field_text(groups.name(index)); }

private:
    const layout_groups& groups;
};

} // namespace

std::optional<int> list_layouts(const video_options& video, int start) {
    dialog form("", chapter::none, summary_headings, panel::second);
    summary_list layouts(form, video);
    return forms::choose_row(form, layouts, start);
}

const layout_record* pick_layout_group(const video_options& video, std::string_view search) {
    const layout_groups groups(video);
    dialog form("Layout Groups", chapter::none, {}, panel::second);
    group_list names(form, groups, forms::display_rows() - rows_around_groups);
    // The list takes its size from the number of groups, so the form can be fitted round it only
    // now.
    form.resize(names.place.right() + 1, names.place.bottom());
    const std::optional<int> chosen = forms::choose_row(form, names, groups.find(search));
    // The pointer leads into the caller's `video`, so it outlives the local `groups`.
    return chosen ? groups[*chosen] : nullptr;
}

} // namespace screens
