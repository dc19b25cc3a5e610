// New stages of a chosen grade: a random finished board (for the easy grades of 4 x 4 and 5 x 5
// one whose full clues need that grade), all its clues, then clues taken away one at a time, in
// random order, as long as the stage keeps one solution and its grade does not rise above the one
// asked for. Where no board of that size and grade stands on clues alone, the board starts with
// every height given as well, and the givens go first.
#pragma once

#include "puzzle/grader.h"
#include "puzzle/puzzle.h"
#include "puzzle/rng.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <vector>

namespace puzzle {

struct GeneratedStage {
    Puzzle puzzle;
    Grid solution;
    GradeReport report;
    // Finished boards tried before one gave the grade asked for.
    int attempts = 0;
};

enum class GenerationFailure {
    None,
    // No stage of that size and grade exists, not even with givens.
    NoSuchStage,
    // The deadline came first.
    OutOfTime,
};

struct GenerationLimits {
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
    // Without givens, a size and grade that need them search until the deadline.
    bool allowGivens = true;
};

struct Generation {
    std::optional<GeneratedStage> stage;
    GenerationFailure failure = GenerationFailure::None;
};

// Whether stages of this size and grade need givens: no clue-only one is known.
[[nodiscard]] bool NeedsGivens(int size, Grade grade);

// One stage in the making, worked on in pieces: each Advance goes on where the last one stopped,
// so a caller that must stay responsive (a game drawing frames) gives it a slice of time at a
// time. The pieces are small: one grading (or, for the guess grade, one proof of uniqueness) each,
// a few milliseconds at most on the boards the game plays. However the work is sliced, the same
// draws are made in the same order, so the stage is the one GenerateStage makes from that seed.
class StageGeneration {
public:
    using Clock = std::chrono::steady_clock;

    StageGeneration(int size, Grade grade, Rng rng, const GenerationLimits& limits = {});

    // Works until the stage is made or the generation has failed (true), or until `pause` has
    // passed (false, to be called again). Once done it does nothing more.
    bool Advance(Clock::time_point pause = Clock::time_point::max());
    [[nodiscard]] bool Done() const { return _phase == Phase::Done; }
    // Meaningful once done.
    [[nodiscard]] const Generation& Result() const { return _result; }
    // The draws left, for a caller that goes on drawing from the same sequence.
    [[nodiscard]] const Rng& Draws() const { return _rng; }

private:
    enum class Phase { NewBoard, TrimBoard, NextOrder, TakeClues, TakeGivens, Judge, Done };

    // Clues or givens being taken away one at a time from `target`, in the order of `pieces`.
    struct TakingAway {
        Puzzle* target = nullptr;
        std::vector<int>* pieces = nullptr;
        std::size_t next = 0;
    };

    void DrawBoard();
    void StartOrder();
    void StartTakingAway(Puzzle& target, std::vector<int>& pieces, bool strongFirst);
    // Tries the next piece that is still there; true once every piece has been tried.
    bool TakeAwayNext();
    void Judge();
    void Finish(GenerationFailure failure);
    [[nodiscard]] bool PastDeadline() const { return Clock::now() >= _limits.deadline; }

    int _size;
    Grade _grade;
    Rng _rng;
    GenerationLimits _limits;
    bool _givens = false;
    int _orders = 0;
    bool _strongFirst = false;
    // The piece orders are shuffled in place, each shuffle from where the last one left them.
    std::vector<int> _clues;
    std::vector<int> _cells;
    std::vector<int> _everything;

    Phase _phase = Phase::NewBoard;
    int _attempt = 0;
    int _order = 0;
    Grid _solution;
    Puzzle _board; // the finished board's clues (and givens), before an order takes any away
    Puzzle _taken; // the board after this order's taking away
    TakingAway _taking;
    Generation _result;
};

// The clues and givens left are as few as the grade allows for that board: taking away any one
// of them would leave two solutions or need a harder deduction. The seed alone says which
// stage comes out; the deadline only says whether it comes out at all. All in one go: a
// StageGeneration advanced until done.
[[nodiscard]] Generation GenerateStage(int size, Grade grade, Rng& rng, const GenerationLimits& limits = {});

} // namespace puzzle
