/*
 * Keeps moves as before and after boards on two stacks and passes the latest one between them.
 * Undo hands back its before, Redo its after, and recording a real change empties the redo side.
 */
#include "game/board/move_history.h"

#include <utility>

namespace skyline {

void MoveHistory::Record(BoardState before, BoardState after) {
    if (before == after) {
        return;
    }
    _done.push_back({std::move(before), std::move(after)});
    _undone.clear();
}

std::optional<BoardState> MoveHistory::Undo() {
    if (_done.empty()) {
        return std::nullopt;
    }
    _undone.push_back(std::move(_done.back()));
    _done.pop_back();
    // The move now lies on top of _undone, so it is read from there.
    return _undone.back().before;
}

std::optional<BoardState> MoveHistory::Redo() {
    if (_undone.empty()) {
        return std::nullopt;
    }
    _done.push_back(std::move(_undone.back()));
    _undone.pop_back();
    return _done.back().after;
}

void MoveHistory::Clear() {
    _done.clear();
    _undone.clear();
}

} // namespace skyline
