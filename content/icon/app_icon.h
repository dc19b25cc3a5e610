// The game's icon, painted from the content's own colours: a row of four blocks of rising height on
// the Classic theme's ground under its sky, the puzzle in one picture. The desktop and the browser's
// tab show it as a rounded square; a phone's home screen cuts its own shape out of a full square.
#pragma once

#include <cstdint>
#include <vector>

namespace skyline::content {

enum class IconShape {
    Rounded,   // transparent outside a square with rounded corners
    FullBleed, // sky and ground to every edge, the blocks inside the middle circle of 80% of the
               // side, which every mask a launcher applies leaves whole (a "maskable" web app icon)
};

// size x size RGBA pixels, rows from the bottom (as the PNG writer takes them). Sizes below 16 are
// painted at 16.
[[nodiscard]] std::vector<std::uint8_t> PaintAppIcon(int size, IconShape shape = IconShape::Rounded);

} // namespace skyline::content
