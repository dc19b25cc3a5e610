#include "puzzle/generator.h"

#include "puzzle/latin_square.h"
#include "puzzle/solver.h"
#include "puzzle/square_settling.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string_view>
#include <vector>

namespace puzzle {
namespace {

// Unique and no harder than the grade. Up to the crossing grade the grader's own deductions
// prove uniqueness by filling the board; stalled stages need the solver's proof.
bool Acceptable(const Puzzle& puzzle, Grade grade) {
    const GradeReport report = GradeStage(puzzle, grade);
    if (report.solved) {
        return true;
    }
    return grade == Grade::Guess && report.grade == Grade::Guess && !report.contradiction &&
           Solve(puzzle, 2).Unique();
}

// From this size up most random squares are not even determined by all of their clues.
constexpr int kSettleFrom = 7;

// Orders of taking away tried on one board before the next is drawn: a random order ends on
// one grade or another, and a fresh board costs more than another order, far more once settled.
constexpr int kOrdersPerSettledBoard = 8;
constexpr int kOrdersPerBoard = 4;

// Up to this size a board that needs givens loses clues and givens in one mixed order: taking
// all spare givens first there ends on boards too easy for the grade asked.
constexpr int kMixedUpTo = 3;

// A clue or a given: pieces 0 .. 4 size - 1 are the clues, side by side, then the cells.
class Pieces {
public:
    explicit Pieces(int size) : _size(size) {}

    [[nodiscard]] int& Of(Puzzle& puzzle, int piece) const {
        const int clues = 4 * _size;
        return piece < clues ? puzzle.clues[piece / _size][piece % _size] : puzzle.givens[piece - clues];
    }

    [[nodiscard]] std::vector<int> Clues() const { return Range(0, 4 * _size); }
    [[nodiscard]] std::vector<int> Givens() const { return Range(4 * _size, 4 * _size + _size * _size); }

private:
    static std::vector<int> Range(int from, int to) {
        std::vector<int> pieces(static_cast<std::size_t>(to - from));
        std::iota(pieces.begin(), pieces.end(), from);
        return pieces;
    }

    int _size;
};

// On small boards the strong clues (1 and N, then 2 and N - 1) settle most cells by bounds
// alone. Offered first for taking away, they go where they can, and the stage keeps the weaker
// clues that leave the harder deductions to do: 4 x 4 crossing stages come about six times
// sooner. From 5 x 5 up a plain random order does as well or better for most grades.
constexpr int kStrongFirstUpTo = 4;

// How much a clue of a line tells by bounds alone.
int Strength(int clue, int size) {
    return clue == 1 || clue == size ? 2 : clue == 2 || clue == size - 1 ? 1 : 0;
}

// Takes away each piece the stage can spare, in random order, or strong clues first in random
// order among equals.
void TakeAwaySpare(Puzzle& puzzle, Grade grade, const Pieces& pieces, std::vector<int>& order, Rng& rng,
                   bool strongFirst = false) {
    rng.Shuffle(order);
    if (strongFirst) {
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return Strength(pieces.Of(puzzle, a), puzzle.size) > Strength(pieces.Of(puzzle, b), puzzle.size);
        });
    }
    for (const int piece : order) {
        int& value = pieces.Of(puzzle, piece);
        const int kept = value;
        if (kept == 0) {
            continue;
        }
        value = 0;
        if (!Acceptable(puzzle, grade)) {
            value = kept;
        }
    }
}

// A square that did not settle is often close, and settling it on from there beats a fresh
// one; more rounds than these mostly lengthen the longest searches at 9 x 9.
constexpr int kSettlingRounds = 3;

bool Settle(Grid& square, int size, Rng& rng, std::chrono::steady_clock::time_point deadline) {
    for (int round = 0; round < kSettlingRounds; ++round) {
        if (SettleSquare(square, size, rng, deadline)) {
            return true;
        }
    }
    return false;
}

// What each size offers per grade, bounds first: 'c' boards on clues alone, 'g' boards only
// with givens, '-' none at all. Sizes 1 to 3 are settled by grading every clue set and given
// set of every square: a 1 x 1 or 2 x 2 board falls to bounds, and no 3 x 3 board needs a
// crossing. From 4 x 4 up every grade exists with givens; clue-only boards of the two easiest
// grades turned up in none of 20,000 squares per size above 5 x 5, nor of singles at 4 x 4.
constexpr std::array<std::string_view, kMaxSize + 1> kMakeup = {
    "", "c----", "c----", "cgc-g", "cgccc", "ccccc", "ggccc", "ggccc", "ggccc", "ggccc",
};

char MakeupOf(int size, Grade grade) { return kMakeup[size][static_cast<int>(grade) - 1]; }

} // namespace

bool NeedsGivens(int size, Grade grade) {
    return size >= 1 && size <= kMaxSize && MakeupOf(size, grade) == 'g';
}

Generation GenerateStage(int size, Grade grade, Rng& rng, const GenerationLimits& limits) {
    if (size < 1 || size > kMaxSize || MakeupOf(size, grade) == '-') {
        return {std::nullopt, GenerationFailure::NoSuchStage};
    }
    const bool givens = limits.allowGivens && NeedsGivens(size, grade);
    const Pieces pieces(size);
    std::vector<int> clues = pieces.Clues();
    std::vector<int> cells = pieces.Givens();
    std::vector<int> everything = clues;
    everything.insert(everything.end(), cells.begin(), cells.end());

    for (int attempt = 1;; ++attempt) {
        if (std::chrono::steady_clock::now() >= limits.deadline) {
            return {std::nullopt, GenerationFailure::OutOfTime};
        }
        Grid solution = RandomLatinSquare(size, rng);
        Puzzle puzzle = CluesOf(solution, size);
        if (givens) {
            std::copy(solution.begin(), solution.end(), puzzle.givens.begin());
            // With every clue there, the fewest givens the grade needs stay.
            TakeAwaySpare(puzzle, grade, pieces, size <= kMixedUpTo ? everything : cells, rng);
        } else if (!Acceptable(puzzle, grade)) {
            // Small boards are cheaper drawn afresh than settled.
            if (size < kSettleFrom || !Settle(solution, size, rng, limits.deadline)) {
                continue;
            }
            puzzle = CluesOf(solution, size);
            if (!Acceptable(puzzle, grade)) {
                continue;
            }
        }
        const int orders = size >= kSettleFrom && !givens ? kOrdersPerSettledBoard : kOrdersPerBoard;
        const bool strongFirst = size <= kStrongFirstUpTo && grade >= Grade::Crossing;
        for (int order = 0; order < orders; ++order) {
            if (order > 0 && std::chrono::steady_clock::now() >= limits.deadline) {
                return {std::nullopt, GenerationFailure::OutOfTime};
            }
            Puzzle taken = puzzle;
            TakeAwaySpare(taken, grade, pieces, clues, rng, strongFirst);
            if (givens) {
                // Fewer clues may have made a given spare after all.
                TakeAwaySpare(taken, grade, pieces, cells, rng);
            }
            const GradeReport report = GradeStage(taken);
            if (report.grade == grade) {
                return {GeneratedStage{taken, std::move(solution), report, attempt}, GenerationFailure::None};
            }
        }
    }
}

} // namespace puzzle
