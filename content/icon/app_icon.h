// The game's desktop icon, painted from the content's own colours: a row of four blocks of rising
// height on the Classic theme's ground under its sky, the puzzle in one picture.
#pragma once

#include <cstdint>
#include <vector>

namespace skyline::content {

// size x size RGBA pixels, rows from the bottom (as the PNG writer takes them); transparent outside
// the icon's rounded square. Sizes below 16 are painted at 16.
[[nodiscard]] std::vector<std::uint8_t> PaintAppIcon(int size);

} // namespace skyline::content
