#include "game/board/board_hint.h"

#include "puzzle/grader.h"

namespace skyline {
namespace {

std::string Number(int value) { return std::to_string(value); }

std::string Reason(const puzzle::Deduction& step, int size) {
    switch (step.rule) {
    case puzzle::Rule::ClueOne:
        return "the 1 sign sees only the tallest, so the " + Number(size) + " stands first";
    case puzzle::Rule::ClueAll:
        return "the " + Number(size) + " sign sees every building, so they rise from 1 to " + Number(size);
    case puzzle::Rule::ClueBound:
        return "the " + Number(step.clue) +
               " sign needs taller buildings behind the front ones, leaving only " + Number(step.height) +
               " here";
    case puzzle::Rule::FacingPair:
        return "the " + Number(step.clue) + " and " + Number(step.otherClue) +
               " signs face each other, and together they put the tallest here";
    case puzzle::Rule::LastHeight:
        return "with the heights already in its row and its column, only a " + Number(step.height) +
               " is left here";
    case puzzle::Rule::LoneHeight:
        return "its row or its column has no other place for a " + Number(step.height);
    case puzzle::Rule::Orderings:
        return "every order of the line that its signs allow puts a " + Number(step.height) + " here";
    case puzzle::Rule::Confined:
        return "the heights other cells of its lines must take leave only a " + Number(step.height) + " here";
    }
    return "it follows from the signs";
}

} // namespace

std::optional<BoardHint> NextHint(const cfg::Stage& stage, const std::vector<int>& heights) {
    const puzzle::Puzzle puzzle = puzzle::PuzzleOf(stage);
    const int n = puzzle.size;
    if (n < 1 || static_cast<int>(heights.size()) != n * n) {
        return std::nullopt;
    }
    for (const puzzle::Deduction& step : puzzle::DeductionOrder(puzzle)) {
        if (heights[static_cast<std::size_t>(step.cell)] != step.height) {
            return BoardHint{step.cell / n, step.cell % n, step.height, Reason(step, n)};
        }
    }
    return std::nullopt;
}

} // namespace skyline
