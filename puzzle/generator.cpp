#include "puzzle/generator.h"

#include "puzzle/easy_squares.h"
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

StageGeneration::StageGeneration(int size, Grade grade, Rng rng, const GenerationLimits& limits)
    : _size(size), _grade(grade), _rng(rng), _limits(limits) {
    if (size < 1 || size > kMaxSize || MakeupOf(size, grade) == '-') {
        Finish(GenerationFailure::NoSuchStage);
        return;
    }
    _givens = limits.allowGivens && NeedsGivens(size, grade);
    _orders = size >= kSettleFrom && !_givens ? kOrdersPerSettledBoard : kOrdersPerBoard;
    _strongFirst = size <= kStrongFirstUpTo && grade >= Grade::Crossing;
    const Pieces pieces(size);
    _clues = pieces.Clues();
    _cells = pieces.Givens();
    _everything = _clues;
    _everything.insert(_everything.end(), _cells.begin(), _cells.end());
}

bool StageGeneration::Advance(Clock::time_point pause) {
    while (_phase != Phase::Done) {
        switch (_phase) {
        case Phase::NewBoard:
            DrawBoard();
            break;
        case Phase::TrimBoard:
            if (TakeAwayNext()) {
                _order = 0;
                _phase = Phase::NextOrder;
            }
            break;
        case Phase::NextOrder:
            StartOrder();
            break;
        case Phase::TakeClues:
            if (TakeAwayNext()) {
                if (_givens) {
                    // Fewer clues may have made a given spare after all.
                    StartTakingAway(_taken, _cells, false);
                    _phase = Phase::TakeGivens;
                } else {
                    _phase = Phase::Judge;
                }
            }
            break;
        case Phase::TakeGivens:
            if (TakeAwayNext()) {
                _phase = Phase::Judge;
            }
            break;
        case Phase::Judge:
            Judge();
            break;
        case Phase::Done:
            break;
        }
        if (_phase != Phase::Done && Clock::now() >= pause) {
            return false;
        }
    }
    return true;
}

void StageGeneration::DrawBoard() {
    if (PastDeadline()) {
        Finish(GenerationFailure::OutOfTime);
        return;
    }
    ++_attempt;
    // Where few squares stand on their clues at an easy grade, the square is one of those.
    const bool listed = !_givens && ListsEasySquares(_size, _grade);
    _solution = listed ? DrawEasySquare(_size, _grade, _rng) : RandomLatinSquare(_size, _rng);
    _board = CluesOf(_solution, _size);
    if (_givens) {
        // With every clue there, the fewest givens the grade needs stay.
        std::copy(_solution.begin(), _solution.end(), _board.givens.begin());
        StartTakingAway(_board, _size <= kMixedUpTo ? _everything : _cells, false);
        _phase = Phase::TrimBoard;
        return;
    }
    if (!listed && !Acceptable(_board, _grade)) {
        // Small boards are cheaper drawn afresh than settled.
        if (_size < kSettleFrom || !Settle(_solution, _size, _rng, _limits.deadline)) {
            return;
        }
        _board = CluesOf(_solution, _size);
        if (!listed && !Acceptable(_board, _grade)) {
            return;
        }
    }
    _order = 0;
    _phase = Phase::NextOrder;
}

void StageGeneration::StartOrder() {
    if (_order >= _orders) {
        _phase = Phase::NewBoard;
        return;
    }
    if (_order > 0 && PastDeadline()) {
        Finish(GenerationFailure::OutOfTime);
        return;
    }
    _taken = _board;
    StartTakingAway(_taken, _clues, _strongFirst);
    _phase = Phase::TakeClues;
}

// Each piece the stage can spare goes, in random order, or strong clues first in random order
// among equals.
void StageGeneration::StartTakingAway(Puzzle& target, std::vector<int>& pieces, bool strongFirst) {
    _rng.Shuffle(pieces);
    if (strongFirst) {
        const Pieces of(_size);
        std::stable_sort(pieces.begin(), pieces.end(), [&](int a, int b) {
            return Strength(of.Of(target, a), _size) > Strength(of.Of(target, b), _size);
        });
    }
    _taking = TakingAway{&target, &pieces, 0};
}

bool StageGeneration::TakeAwayNext() {
    const std::vector<int>& pieces = *_taking.pieces;
    while (_taking.next < pieces.size()) {
        int& value = Pieces(_size).Of(*_taking.target, pieces[_taking.next++]);
        if (value == 0) {
            continue;
        }
        const int kept = value;
        value = 0;
        if (!Acceptable(*_taking.target, _grade)) {
            value = kept;
        }
        return _taking.next >= pieces.size();
    }
    return true;
}

void StageGeneration::Judge() {
    const GradeReport report = GradeStage(_taken);
    if (report.grade != _grade) {
        ++_order;
        _phase = Phase::NextOrder;
        return;
    }
    _result = {GeneratedStage{_taken, std::move(_solution), report, _attempt}, GenerationFailure::None};
    _phase = Phase::Done;
}

void StageGeneration::Finish(GenerationFailure failure) {
    _result = {std::nullopt, failure};
    _phase = Phase::Done;
}

Generation GenerateStage(int size, Grade grade, Rng& rng, const GenerationLimits& limits) {
    StageGeneration generation(size, grade, rng, limits);
    generation.Advance();
    rng = generation.Draws();
    return generation.Result();
}

} // namespace puzzle
