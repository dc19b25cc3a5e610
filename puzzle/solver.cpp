/*
 * Solves a puzzle by narrowing candidate masks, one bit per height, and guessing where narrowing
 * stalls. Start propagates from every line; Descend then picks a cell, tries each of its heights
 * on a copy and propagates again. Pending lines are bits in a LineSet, to which SettleLine adds
 * crossing lines as cells change. Solutions, node count and the exhausted flag gather in one
 * SolveResult shared by the whole recursion.
 */
#include "puzzle/solver.h"

#include "puzzle/candidates.h"
#include "puzzle/line_orderings.h"

namespace puzzle {
namespace {

using LineSet = std::uint32_t;

// Guards both entry points, because the search indexes fixed arrays by size. Entries beyond the
// board's own size are not looked at.
bool IsWellFormed(const Puzzle& puzzle) {
    if (puzzle.size < 1 || puzzle.size > kMaxSize) {
        return false;
    }
    for (const auto& side : puzzle.clues) {
        for (int k = 0; k < puzzle.size; ++k) {
            if (side[k] < 0 || side[k] > puzzle.size) {
                return false;
            }
        }
    }
    for (int cell = 0; cell < puzzle.size * puzzle.size; ++cell) {
        if (puzzle.givens[cell] < 0 || puzzle.givens[cell] > puzzle.size) {
            return false;
        }
    }
    return true;
}

// Depth-first search over the cell with the fewest candidates, with constraint propagation at
// every node: placed heights leave their lines, a height with one place left takes it, and
// clued lines keep only heights that some fitting ordering allows.
class Search {
public:
    // Holds result by reference, so it must outlive the search.
    Search(const Puzzle& puzzle, int limit, std::int64_t maxNodes, SolveResult& result)
        : _layout(MakeLayout(puzzle)), _limit(limit), _maxNodes(maxNodes), _result(result) {}

    void Run() {
        if (auto candidates = Start()) {
            Descend(*candidates);
        }
    }

    std::optional<Candidates> Start() const {
        Candidates candidates = OpenCandidates(_layout);
        const LineSet everyLine = (LineSet{1} << _layout.LineCount()) - 1;
        if (!Propagate(candidates, everyLine)) {
            return std::nullopt;
        }
        return candidates;
    }

private:
    // Narrows one cell of a line; a change makes the crossing line worth another look.
    bool Narrow(Candidates& candidates, int line, int cell, Mask mask, LineSet& dirty, bool& changed) const {
        // An unchanged mask must not mark lines dirty, or propagation would never end. Callers
        // pass only subsets of the present candidates, so each change removes a height.
        if (mask == candidates[cell]) {
            return true;
        }
        candidates[cell] = mask;
        // The line itself is left out because SettleLine repeats its own passes while changed is
        // set.
        dirty |= _layout.LinesThrough(cell) & ~(LineSet{1} << line);
        changed = true;
        return mask != 0;
    }

    // Runs the cheap elimination rules to a standstill before each ordering fit. On false the
    // candidates are left half narrowed, and callers drop them.
    bool SettleLine(Candidates& candidates, int line, LineSet& dirty) const {
        const int n = _layout.size;
        const BoardLine& spec = _layout.lines[line];
        const bool clued = spec.front != 0 || spec.back != 0;
        // Fitting is idempotent: once fitted, the line needs it again only after another change.
        bool fitted = false;
        while (true) {
            bool changed = false;
            Mask placed = 0;
            int placedCount = 0;
            for (int i = 0; i < n; ++i) {
                const Mask mask = candidates[spec.cells[i]];
                if (IsSingle(mask)) {
                    placed |= mask;
                    ++placedCount;
                }
            }
            // Two cells fixed to the same height share one bit but count twice, so the numbers
            // differ.
            if (CountOf(placed) != placedCount) {
                return false;
            }
            Mask once = 0;
            Mask twice = 0;
            for (int i = 0; i < n; ++i) {
                const int cell = spec.cells[i];
                Mask mask = candidates[cell];
                if (!IsSingle(mask)) {
                    mask &= static_cast<Mask>(~placed);
                    if (!Narrow(candidates, line, cell, mask, dirty, changed)) {
                        return false;
                    }
                }
                // For cells {1,2}, {2,3}, {2,3}, once ends as {1,2,3} and twice as {2,3}, which
                // leaves 1 as the lone height that must go in the first cell.
                twice |= once & mask;
                once |= mask;
            }
            if (once != _layout.full) {
                return false;
            }
            const Mask loneHeights = once & static_cast<Mask>(~twice);
            for (int i = 0; i < n; ++i) {
                const int cell = spec.cells[i];
                const Mask lone = candidates[cell] & loneHeights;
                if (lone != 0 && lone != candidates[cell]) {
                    // The cell is the last place for two or more heights and can hold only one.
                    if (!IsSingle(lone)) {
                        return false;
                    }
                    if (!Narrow(candidates, line, cell, lone, dirty, changed)) {
                        return false;
                    }
                }
            }
            if (changed) {
                fitted = false;
                continue;
            }
            if (!clued || fitted) {
                return true;
            }
            fitted = true;
            std::array<Mask, kMaxSize> cells{};
            for (int i = 0; i < n; ++i) {
                cells[i] = candidates[spec.cells[i]];
            }
            if (!FitLineOrderings(n, spec.front, spec.back, cells)) {
                return false;
            }
            // Narrowing from the fit leaves fitted set: the next pass applies the cheap rules to
            // it, and only a change they make calls for another fit.
            for (int i = 0; i < n; ++i) {
                if (!Narrow(candidates, line, spec.cells[i], cells[i], dirty, changed)) {
                    return false;
                }
            }
        }
    }

    bool Propagate(Candidates& candidates, LineSet dirty) const {
        while (dirty != 0) {
            const int line = std::countr_zero(dirty);
            // Cleared before settling, which may set bits again for lines already done.
            dirty &= dirty - 1;
            if (!SettleLine(candidates, line, dirty)) {
                return false;
            }
        }
        return true;
    }

    // Expects candidates that Propagate has accepted, so each cell has at least one height.
    void Descend(const Candidates& candidates) {
        // Tested before counting, so nodes stops at the budget; the flag then unwinds every level
        // above.
        if (_result.nodes >= _maxNodes) {
            _result.exhausted = true;
            return;
        }
        ++_result.nodes;
        int branchCell = -1;
        int fewest = kMaxSize + 1;
        for (int cell = 0; cell < _layout.CellCount(); ++cell) {
            const int options = CountOf(candidates[cell]);
            if (options > 1 && options < fewest) {
                fewest = options;
                branchCell = cell;
            }
        }
        // Propagation has settled every line of a board with one height in each cell, so the
        // board is kept as it is: callers hold it to the game's rules themselves, which a check
        // here would hide.
        if (branchCell < 0) {
            _result.solutions.push_back(GridOf(_layout, candidates));
            return;
        }
        // Only the guessed cell differs from the settled parent, so its lines are enough to start
        // from.
        const LineSet lines = _layout.LinesThrough(branchCell);
        for (Mask rest = candidates[branchCell]; rest != 0; rest &= static_cast<Mask>(rest - 1)) {
            Candidates guess = candidates;
            // Isolates the lowest set bit: 0b0110 gives 0b0010 first, then 0b0100.
            guess[branchCell] = rest & static_cast<Mask>(-rest);
            if (Propagate(guess, lines)) {
                Descend(guess);
            }
            if (_result.Count() >= _limit || _result.exhausted) {
                return;
            }
        }
    }

    Layout _layout;
    int _limit;
    std::int64_t _maxNodes;
    SolveResult& _result;
};

} // namespace

std::optional<Candidates> Propagate(const Puzzle& puzzle) {
    if (!IsWellFormed(puzzle)) {
        return std::nullopt;
    }
    SolveResult unused;
    // Start reads neither the limit nor the budget and leaves the result untouched.
    return Search(puzzle, 1, 0, unused).Start();
}

SolveResult Solve(const Puzzle& puzzle, int limit, std::int64_t maxNodes) {
    SolveResult result;
    // Descend compares the count with the limit only after a guess, so a limit of 0 has to be
    // turned away here.
    if (IsWellFormed(puzzle) && limit > 0) {
        Search(puzzle, limit, maxNodes, result).Run();
    }
    return result;
}

} // namespace puzzle
