#include "screens/settings/graphics_hardware.h"

#include "core/color_schemes.h"
#include "core/layouts.h"
#include "core/video_modes.h"
#include "forms/display.h"
#include "screens/dialog.h"
#include "screens/setup_ui.h"

#include <array>

namespace screens {
namespace {

using records::adaptor_kind;
using records::vga_chip;

constexpr forms::label labels[] = {
    {1, 1, "Video card  :"}, {2, 1, "Chip set    :"}, {3, 1, "Video Memory:"}, {3, 20, "K"}, forms::rule(4, 0, 26),
};

enum class video_card : std::uint8_t { cga, ega, vga, hercules };
constexpr std::array kind_of_card{adaptor_kind::cga, adaptor_kind::ega, adaptor_kind::vga, adaptor_kind::hercules};

/// The three fields; each holds the index of its entry.
struct hardware {
    video_card card;
    vga_chip chip;
    std::uint8_t memory;
};

hardware hardware_of(const records::video_options& video) {
    const adaptor_kind kind = video.adaptor.kind();
    if (kind == adaptor_kind::vga) {
        const vga_chip chip = video.adaptor.chip();
        return {video_card::vga, chip <= vga_chip::ati ? chip : vga_chip::generic,
                video.display_memory > records::small_vga_memory};
    }
    return {video.adaptor.is_monochrome() ? video_card::hercules
            : kind == adaptor_kind::ega   ? video_card::ega
                                          : video_card::cga};
}

void store(const hardware& chosen, records::video_options& video) {
    const bool is_vga = chosen.card == video_card::vga;
    video.adaptor = {kind_of_card[unsigned(chosen.card)], is_vga ? chosen.chip : vga_chip::generic};
    video.display_memory = (is_vga ? chosen.memory + 1 : 1) * records::small_vga_memory;
}

hardware detected_hardware() {
    records::video_options found{};
    {
        // Measuring the video memory may take a graphics mode.
        const forms::pointer_hidden away;
        core::probe_adaptor(found);
        forms::restore_display_mode();
    }
    forms::repaint_all();
    return hardware_of(found);
}

class hardware_dialog : public dialog {
public:
    explicit hardware_dialog(const hardware& start)
        : dialog("Graphics Hardware", chapter::graphics_hardware, labels), chosen(start) {}

    hardware chosen;

private:
    bool may_leave(forms::field& /*current*/, result /*reason*/) override {
        if (chosen.card != video_card::vga)
            chosen.chip = vga_chip::generic;
        return true;
    }

    void act_on(result reason) override {
        if (reason == result::special)
            chosen = detected_hardware();
    }

    forms::pick_field card{*this, {1, 15, 10}, chosen.card, "CGA,EGA,VGA,Herc Mono"};
    forms::pick_field chip{*this, {2, 15, 10}, chosen.chip, "Generic,Paradise,Tseng,Video 7,ATI"};
    forms::choice_field memory{*this, {3, 17, 3}, chosen.memory, "256,512"};
    forms::button ok{*this, {5, 2}, "OK", result::ok};
    forms::button cancel{*this, {5, 9}, "CANCEL", result::cancel};
    forms::button detect{*this, {5, 20}, "AUTO", result::special};
};

} // namespace

void edit_graphics_hardware() {
    records::video_options& video = Data.global_options.video;
    const hardware before = hardware_of(video);
    hardware_dialog form(before);
    if (!form.edit(form.chosen, before))
        return;

    store(form.chosen, video);
    core::build_mode_info();
    core::match_layout_modes(video);
    if ((form.chosen.card == video_card::hercules) != (before.card == video_card::hercules)) {
        core::default_colors(Data.color_scheme);
        apply_colors();
    }
}

} // namespace screens
