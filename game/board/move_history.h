// The undo and redo stacks of one stage's moves. A move is kept as the board before and after it
// (its heights row-major, and its pencil notes), not as the input that made it: a placement, a
// removal, a clear and a note are then undone the same way, by putting the board of before back,
// whatever handler made the move.
#pragma once

#include "game/board/cell_notes.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace skyline {

using BoardHeights = std::vector<int>; // row-major, 0 for an empty cell

// What a move changes: the blocks and the notes (the notes of a scene without notes stay empty).
struct BoardState {
    BoardHeights heights;
    CellNotes notes;
    friend bool operator==(const BoardState&, const BoardState&) = default;
};

class MoveHistory {
public:
    // A new move ends every redo: the undone future is gone once the player plays on. A "move"
    // that changed nothing is not kept.
    void Record(BoardState before, BoardState after);
    // The board to put back, and the move goes onto the redo stack; none when nothing is left.
    std::optional<BoardState> Undo();
    // The board of after, and the move goes back onto the undo stack; none when nothing is left.
    std::optional<BoardState> Redo();
    void Clear();

    [[nodiscard]] std::size_t UndoCount() const { return _done.size(); }
    [[nodiscard]] std::size_t RedoCount() const { return _undone.size(); }

private:
    struct Move {
        BoardState before;
        BoardState after;
    };
    std::vector<Move> _done;
    std::vector<Move> _undone;
};

} // namespace skyline
