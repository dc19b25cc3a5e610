// The puzzle's rules, judged on any square grid of cells: no height twice in a line (with warning
// marks on the offenders), every line a full set of 1..N, and the side clues.
//
// Entry points: CheckUniqueOnLine, CheckCurrentOnLine, CheckClues and CheckResult below. The director's board
// (SlotGrid) is itself a RuleGrid, so the play scene's checks can judge its slots as they stand;
// plain height grids (HeightGrid) serve tests and tools.
//
// Stage data beyond the board's limits never reaches outside the grid: clue entries past N are not
// tested, a height outside 1..N fails its line, and a grid whose size differs from the stage's N is
// never solved.
#pragma once

#include "puzzle/board_lines.h"
#include "puzzle/board_size.h"
#include "puzzle/cfg/stage.h"
#include "puzzle/visible_count.h"

#include <algorithm>
#include <concepts>
#include <utility>
#include <vector>

namespace puzzle {

// A grid of Size() x Size() cells indexed [row, column]; Height is 0 for an empty cell, and Warn
// sets or clears the warning mark of the cell's building.
template <class G>
concept RuleGrid = requires(G& grid, int row, int column, bool warn) {
    { std::as_const(grid).Size() } -> std::convertible_to<int>;
    { std::as_const(grid).Height(row, column) } -> std::convertible_to<int>;
    grid.Warn(row, column, warn);
};

// True when no row and no column holds two buildings of the same non-zero height. Refreshes every
// mark: each building sharing its height with another in its row or column is marked (the first
// occurrence too), every other building is cleared.
template <RuleGrid G> bool CheckUniqueOnLine(G& grid, const cfg::Stage& stage) {
    const int cells = grid.Size();
    const int n = std::min(BoardSize(stage), cells);

    struct Seen {
        CellIndex Cell;
        int Height;
    };
    std::vector<CellIndex> warned;
    std::vector<Seen> seen;
    const auto markOnce = [&warned](CellIndex cell) {
        if (std::find(warned.begin(), warned.end(), cell) == warned.end()) {
            warned.push_back(cell);
        }
    };
    const auto visit = [&](CellIndex cell) {
        const int height = grid.Height(cell.Row, cell.Column);
        if (height == 0) {
            return;
        }
        auto earlier =
            std::find_if(seen.begin(), seen.end(), [height](const Seen& s) { return s.Height == height; });
        if (earlier == seen.end()) {
            seen.push_back({cell, height});
            return;
        }
        markOnce(earlier->Cell);
        markOnce(cell);
    };

    for (int row = 0; row < n; ++row) {
        seen.clear();
        for (int column = 0; column < n; ++column) {
            visit({row, column});
        }
    }
    for (int column = 0; column < n; ++column) {
        seen.clear();
        for (int row = 0; row < n; ++row) {
            visit({row, column});
        }
    }

    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            grid.Warn(row, column, false);
        }
    }
    for (const CellIndex& cell : warned) {
        grid.Warn(cell.Row, cell.Column, true);
    }
    return warned.empty();
}

// True when every row and every column holds each height 1..N exactly once (so no cell is empty).
template <RuleGrid G> bool CheckCurrentOnLine(const G& grid, const cfg::Stage& stage) {
    const int n = BoardSize(stage);
    if (n < 1) {
        return true;
    }
    if (grid.Size() != n) {
        return false;
    }
    std::vector<bool> present(static_cast<size_t>(n));
    const auto fullSet = [&](auto heightAt) {
        std::fill(present.begin(), present.end(), false);
        for (int i = 0; i < n; ++i) {
            const int height = heightAt(i);
            if (height < 1 || height > n || present[static_cast<size_t>(height - 1)]) {
                return false;
            }
            present[static_cast<size_t>(height - 1)] = true;
        }
        return true;
    };
    for (int row = 0; row < n; ++row) {
        if (!fullSet([&](int column) { return grid.Height(row, column); })) {
            return false;
        }
    }
    for (int column = 0; column < n; ++column) {
        if (!fullSet([&](int row) { return grid.Height(row, column); })) {
            return false;
        }
    }
    return true;
}

// True when every non-zero clue of every record is met; an empty cell on a clue's line fails it.
// Records are tested in list order; a record of an unknown side is skipped, and entries beyond N
// are not tested.
template <RuleGrid G> bool CheckClues(const G& grid, const cfg::Stage& stage) {
    const int n = BoardSize(stage);
    std::vector<int> line(static_cast<size_t>(std::max(n, 0)));
    for (const cfg::DrectionTip& tip : stage.DrectionTips()) {
        if (!IsBoardSide(tip.Direction())) {
            continue;
        }
        const auto& amount = tip.Amount();
        const int lines = std::min(static_cast<int>(amount.size()), n);
        for (int k = 0; k < lines; ++k) {
            const int clue = amount[static_cast<size_t>(k)];
            if (clue == 0) {
                continue;
            }
            for (int step = 0; step < n; ++step) {
                const CellIndex cell = *LineCell(tip.Direction(), k, step, n);
                line[static_cast<size_t>(step)] = grid.Height(cell.Row, cell.Column);
            }
            if (VisibleCount(line) != clue) {
                return false;
            }
        }
    }
    return true;
}

// True when the board is solved: unique lines (marks refreshed on every call), full lines, and every
// clue met.
template <RuleGrid G> bool CheckResult(G& grid, const cfg::Stage& stage) {
    return CheckUniqueOnLine(grid, stage) && CheckCurrentOnLine(grid, stage) && CheckClues(grid, stage);
}

} // namespace puzzle
