/*
 * Turns a table record into a Puzzle that can be solved, and turns grids and records back into
 * JSON. ReadShape takes the board size from the stage, merges the clue lists into one clue per
 * side and line, then lets ReadGivens fill in the given heights. Faults are collected rather than
 * thrown, so one pass can report several, and the puzzle is handed out only if none of them rules
 * it out. GridJson and RecordJson go the other way and share the row by row layout that ReadGivens
 * expects.
 */
#include "tools/stages/stage_records.h"

#include "json_io/outside_json.h"
#include "puzzle/board_lines.h"
#include "puzzle/board_size.h"
#include "puzzle/cfg/json_fields.h"

#include <algorithm>

namespace stages {
namespace {

// Key paths written the way the game's reader names them, so a problem points at the same key.
std::string TipKey(std::size_t tip) { return cfg::ElementKey("drectionTips", tip); }

// Rows of n heights each, 0..n; false after a problem otherwise.
bool ReadGivens(const nlohmann::json& rows, int n, Puzzle& puzzle, std::vector<ShapeProblem>& problems) {
    const std::string wanted = std::to_string(n) + " rows of " + std::to_string(n) + " heights, 0 for none";
    // The row count must hold before the loop indexes rows[row]. The same test on each row
    // protects heights[column].
    if (!rows.is_array() || static_cast<int>(rows.size()) != n) {
        problems.push_back({kGivensKey, "wants " + wanted});
        return false;
    }
    // A bad row or cell clears this flag but does not end the loops, so every faulty cell is named
    // in one run. The puzzle may then be partly filled, and ReadShape drops it.
    bool good = true;
    for (int row = 0; row < n; ++row) {
        const std::string rowKey = cfg::ElementKey(kGivensKey, static_cast<std::size_t>(row));
        const nlohmann::json& heights = rows[row];
        if (!heights.is_array() || static_cast<int>(heights.size()) != n) {
            problems.push_back({rowKey, "wants " + std::to_string(n) + " heights, 0 for none"});
            good = false;
            continue;
        }
        for (int column = 0; column < n; ++column) {
            const nlohmann::json& height = heights[column];
            const std::string key = cfg::ElementKey(rowKey, static_cast<std::size_t>(column));
            // The type test comes first because get throws on a value such as a string. Comparing
            // as long long keeps a huge number from being narrowed to an int that happens to fit.
            if (!height.is_number_integer() || height.get<long long>() < 0 || height.get<long long>() > n) {
                problems.push_back({key, "given " + json_io::JsonExcerpt(height) + " is not a height 0.." +
                                             std::to_string(n)});
                good = false;
                continue;
            }
            // Cells are stored row by row: with n = 4, row 2 column 1 is index 9.
            puzzle.givens[row * n + column] = height.get<int>();
        }
    }
    return good;
}

} // namespace

StageShape ReadShape(const TableEntry& entry, int maxSize) {
    const cfg::Stage& stage = entry.stage;
    StageShape shape;
    auto problem = [&shape](std::string key, std::string message) {
        shape.problems.push_back({std::move(key), std::move(message)});
    };
    const auto& tips = stage.DrectionTips();
    // Without a list there is no first list to name in the size problem below, so this case
    // returns at once.
    if (tips.empty()) {
        problem("drectionTips", "no clue lists: the play scene refuses such a stage");
        return shape;
    }
    const int n = puzzle::BoardSize(stage);
    // A bad size does not return: the loop below still reports wrong sides and list lengths of the
    // same record.
    if (n < 1 || n > maxSize) {
        problem(TipKey(0) + ".amount", "board size " + std::to_string(n) +
                                           " (the first list's length) is outside 1.." +
                                           std::to_string(maxSize) + ", so it is not solved");
    }
    // kMaxSize caps the size whatever maxSize the caller passes, since source has room for only
    // that many lines per side. Once false, this flag stays false and no puzzle is returned.
    bool reasonable = n >= 1 && n <= std::min(maxSize, kMaxSize);
    Puzzle puzzle;
    puzzle.size = n;
    // Which list gave each line its clue, to name both when two lists disagree.
    std::array<std::array<int, kMaxSize>, 4> source{};
    for (std::size_t t = 0; t < tips.size(); ++t) {
        const cfg::DrectionTip& tip = tips[t];
        const auto& amount = tip.Amount();
        const int entries = static_cast<int>(amount.size());
        // The direction becomes an array index further down, so a list with an unknown side is
        // skipped whole.
        if (!puzzle::IsBoardSide(tip.Direction())) {
            problem(TipKey(t) + ".direction",
                    "side " + cfg::ToString(tip.Direction()) + " is outside 0..3 (East, South, West, North)");
            reasonable = false;
            continue;
        }
        if (entries > n) {
            problem(TipKey(t) + ".amount",
                    std::to_string(entries) + " entries: longer than the board (" + std::to_string(n) + ")");
            reasonable = false;
        } else if (entries != n) {
            problem(TipKey(t) + ".amount",
                    std::to_string(entries) + " entries where the first list has " + std::to_string(n));
        }
        // After a disqualifying fault, later lists have only their side and length checked.
        // Getting past this line means entries <= n <= kMaxSize, which keeps k inside clues and
        // source.
        if (!reasonable) {
            continue;
        }
        const int side = static_cast<int>(tip.Direction());
        // A bad clue does not stop this loop, so the rest of the same list is still checked.
        for (int k = 0; k < entries; ++k) {
            const int clue = amount[k];
            const std::string key = cfg::ElementKey(TipKey(t) + ".amount", static_cast<std::size_t>(k));
            if (clue < 0 || clue > n) {
                problem(key, "clue " + std::to_string(clue) + " is outside 0.." + std::to_string(n));
                reasonable = false;
            } else if (clue != 0 && puzzle.clues[side][k] != 0 && puzzle.clues[side][k] != clue) {
                // Several lists may serve one side as long as they agree where both give a clue: 0
                // 3 0 and 2 3 0 merge into 2 3 0. A 1 against that 3 lands here, and the earlier
                // clue stays in place for later comparisons.
                problem(key, "clue " + std::to_string(clue) + " for " + cfg::ToString(tip.Direction()) +
                                 " line " + std::to_string(k) + " contradicts clue " +
                                 std::to_string(puzzle.clues[side][k]) + " of " + TipKey(source[side][k]));
                reasonable = false;
            } else if (clue != 0) {
                // A 0 never gets this far, so a later list cannot erase a clue set by an earlier
                // one.
                puzzle.clues[side][k] = clue;
                source[side][k] = static_cast<int>(t);
            }
        }
    }
    // Givens are read only once the clue lists have passed, because their checks need a usable n.
    // A null value counts as having none.
    if (reasonable && !entry.givens.is_null()) {
        reasonable = ReadGivens(entry.givens, n, puzzle, shape.problems);
    }
    // A puzzle can come back together with problems, so callers must test the puzzle itself and
    // not whether the problem list is empty.
    if (reasonable) {
        shape.puzzle = puzzle;
    }
    return shape;
}

// Cuts the flat grid into rows: with size 4, row 1 is cells 4 to 7. The grid must hold at least
// size * size cells.
nlohmann::ordered_json GridJson(const Grid& grid, int size) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (int row = 0; row < size; ++row) {
        rows.push_back(std::vector<int>(grid.begin() + row * size, grid.begin() + (row + 1) * size));
    }
    return rows;
}

// The ordered JSON type keeps the keys in the order they are added here. A null pointer and a
// puzzle without givens both leave the givens key out.
nlohmann::ordered_json RecordJson(const cfg::Stage& stage, const Puzzle* givens) {
    nlohmann::ordered_json tips = nlohmann::ordered_json::array();
    for (const cfg::DrectionTip& tip : stage.DrectionTips()) {
        tips.push_back({{"direction", static_cast<int>(tip.Direction())}, {"amount", tip.Amount()}});
    }
    nlohmann::ordered_json record = {{"id", stage.Id()},
                                     {"Theme", stage.Theme()},
                                     {"Name", stage.Name()},
                                     {"SkyColor", stage.SkyColor()},
                                     {"drectionTips", std::move(tips)}};
    if (givens != nullptr && givens->GivenCount() > 0) {
        const int n = givens->size;
        record[kGivensKey] = GridJson(GivensOf(*givens), n);
    }
    return record;
}

} // namespace stages
