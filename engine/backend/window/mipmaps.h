// Mipmaps made on the CPU and uploaded level by level. Where there is no GPU, Mesa's software
// renderer builds glGenerateMipmap's levels with a blit pipeline that it compiles on first use, a
// few hundred milliseconds for the first texture of each kind (power-of-two sides or not): the game's
// first frames paid that for the font and the first sprite.
#pragma once

#include "engine/backend/window/gl.h"

#include <cstdint>
#include <vector>

namespace engine::window {

struct MipLevel {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba; // rows from the bottom
};

// The level below a width x height RGBA picture: each side halved (rounded down, at least 1), each
// texel the bilinear blend of the picture at its centre. Weights are in 256ths and rounded, as
// Mesa's software renderer blends, so the levels are the ones glGenerateMipmap gives there.
[[nodiscard]] MipLevel HalfLevel(const uint8_t* rgba, int width, int height);

// The picture as level 0 of the bound GL_TEXTURE_2D, every level below it down to 1 x 1, and
// trilinear filtering.
void UploadWithMipmaps(const uint8_t* rgba, int width, int height);

} // namespace engine::window
