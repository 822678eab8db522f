#pragma once

#include "graphics/surface.h"
#include "runtime/scope.h"

// Whatever works on pixels in EMS maps its own pages into all four windows of the page frame: the caller saves and
// restores the mapping around it, and makes sure that there is a driver.

namespace graphics {

/// How much EMS all pictures and the kept screen may hold together. None, until this is called.
void set_ems_limit(unsigned kilobytes);

enum class picture_colors : bool { as_screen, two };

/// A picture in EMS, in the pixel format of the display type that was chosen when it was created.
class picture : runtime::pinned {
public:
    ~picture() { release(); }

    explicit operator bool() const { return pixels.pages != 0; }

    /// Replaces what it held with pixels of no particular colour. False, and empty, when EMS does not allow the size.
    [[nodiscard]] bool create(extent size, picture_colors colors);
    void release();

    [[nodiscard]] bool load_pcx(const char* name);

    /// Fills this picture with the whole of one that has the same colours, stretched or shrunk.
    [[nodiscard]] bool rescale_from(const picture& original);

    /// Copies as much of the picture from `origin` on as fits into `area` of the screen.
    [[nodiscard]] bool show(point origin, const rectangle& area) const;

private:
    surface pixels;
};

} // namespace graphics
