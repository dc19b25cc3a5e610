// The undo and redo stacks of one stage's moves. A move is kept as the board's heights before and
// after it (row-major), not as the input that made it: a placement, a removal and a clear are then
// undone the same way, by putting the heights of before back, whatever handler made the move.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace skyline {

using BoardHeights = std::vector<int>; // row-major, 0 for an empty cell

class MoveHistory {
public:
    // A new move ends every redo: the undone future is gone once the player plays on. A "move"
    // that changed nothing is not kept.
    void Record(BoardHeights before, BoardHeights after);
    // The heights to put back, and the move goes onto the redo stack; none when nothing is left.
    std::optional<BoardHeights> Undo();
    // The heights of after, and the move goes back onto the undo stack; none when nothing is left.
    std::optional<BoardHeights> Redo();
    void Clear();

    [[nodiscard]] std::size_t UndoCount() const { return _done.size(); }
    [[nodiscard]] std::size_t RedoCount() const { return _undone.size(); }

private:
    struct Move {
        BoardHeights before;
        BoardHeights after;
    };
    std::vector<Move> _done;
    std::vector<Move> _undone;
};

} // namespace skyline
