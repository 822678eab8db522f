#pragma once

#include "graphics/picture.h"
#include "pc/keyboard.h"
#include "records/video.h"
#include "resident/kernel/ems_mapping.h"
#include "resident/viewer/framing.h"
#include "resident/viewer/geometry.h"
#include "resident/viewer/text_overlay.h"
#include "runtime/flags.h"

#include <cstdint>

namespace resident::viewer {

enum class view_option : std::uint8_t {
    in_sequence = 0x01, ///< other names may follow this one
    passive = 0x02,     ///< keys are the interrupted program's, not commands
};
using view_options = runtime::flags<view_option>;

/// What a view does next. Each step, and each key, answers the step that follows it.
enum class step {
    load,   ///< into EMS, if the layout wants the picture there
    redraw, ///< everything, from the video mode on
    pan,    ///< copy another part of the picture to the screen
    click,
    wait,
    next_picture,
    end,
};

/// One picture on show.
struct view {
    const char* file_name;
    extent picture_size;
    view_options options;

    records::layout_record* layout;
    const records::video_mode_info* mode;
    area screen_area;
    viewer::framing framing{picture_size};
    text_overlay overlay;
    bool grey_scale;

    saved_ems_mapping mapping;        ///< outlives the two buffers
    graphics::picture picture_buffer; ///< empty when the picture is drawn from its file
    graphics::picture zoom_buffer;    ///< empty at zoom level 0

    view(const char* file_name, const extent& picture_size, view_options options)
        : file_name(file_name), picture_size(picture_size), options(options) {}

    /// Runs the view over a saved screen, in a layout whose mode exists. True when the user asks for the next picture.
    bool show_picture(records::layout_record& first_layout);

    /// Starts afresh in a layout whose mode exists: placed by it, not zoomed, and with its text.
    void select_layout(records::layout_record& chosen);

    void load_picture_palette();
    /// Only for a picture in EMS, as the keys that zoom ask for one: without EMS that code is not in memory.
    void zoom_picture(zoom_step direction);

    // For the code that works on pictures in EMS.
    bool create(graphics::picture& buffer) const;
    bool build_zoom_buffer();
    void reset_zoom();

private:
    step take(step next);
    step load();
    step redraw();
    step pan();
    step wait_passively();
    step fail(const char* message);

    bool wants_ems() const;
    bool copy_picture();
};

/// Acts on a key of the interactive viewer.
step obey_key(view& shown, pc::key key);

} // namespace resident::viewer
