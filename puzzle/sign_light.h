// How a clue sign reads once its line is filled: lit as met when the line shows as many buildings
// as the clue says, as broken when it shows another number, and unlit (open) while a cell of the
// line is still empty, since a half-filled line can still go either way.
#pragma once

#include "puzzle/board_lines.h"
#include "puzzle/board_rules.h"
#include "puzzle/cfg/stage.h"
#include "puzzle/visible_count.h"

#include <string_view>
#include <vector>

namespace puzzle {

enum class SignLight { Open, Met, Broken };

[[nodiscard]] constexpr std::string_view ToString(SignLight light) {
    switch (light) {
    case SignLight::Met:
        return "met";
    case SignLight::Broken:
        return "broken";
    case SignLight::Open:
        break;
    }
    return "open";
}

// The light of the sign for clue `clue` on line `line` of `side`. A line that leaves the grid (or a
// side outside the four) stays open.
template <RuleGrid G> SignLight LightOf(const G& grid, cfg::DirectionType side, int line, int clue) {
    const int n = grid.Size();
    std::vector<int> heights;
    heights.reserve(static_cast<std::size_t>(n > 0 ? n : 0));
    for (int step = 0; step < n; ++step) {
        const auto cell = LineCell(side, line, step, n);
        if (!cell || cell->Row < 0 || cell->Row >= n || cell->Column < 0 || cell->Column >= n) {
            return SignLight::Open;
        }
        heights.push_back(grid.Height(cell->Row, cell->Column));
    }
    const auto seen = VisibleCount(heights);
    if (!seen) {
        return SignLight::Open;
    }
    return *seen == clue ? SignLight::Met : SignLight::Broken;
}

} // namespace puzzle
