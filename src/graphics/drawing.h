#pragma once

#include "graphics/adaptor_state.h"
#include "graphics/geometry.h"

#include <cstdint>

namespace graphics {

enum class write_mode : std::uint8_t { replace, exclusive_or };

/// Gives every pixel colour 0.
void clear_screen();

/// Takes as many low bits of `value` as the screen has to a pixel. Call it only while a `screen_access` lives.
void xor_pixel(point at, std::uint8_t value);

} // namespace graphics
