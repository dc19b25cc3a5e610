// The director's board grid: N x N slots indexed [row, column], walked row by row. It is the grid
// the rules judge (puzzle::RuleGrid): a cell's height is its slot's building level, and a warning
// mark goes to the slot's building. A cell whose slot or piece is missing reads as empty and takes
// no mark.
#pragma once

#include "engine/core/object.h"
#include "game/board/slot.h"

#include <cstddef>
#include <vector>

namespace skyline {

class SlotGrid {
public:
    SlotGrid() = default;
    // size x size cells without slots; a size below 1 makes an empty grid.
    explicit SlotGrid(int size) : _size(size > 0 ? size : 0), _cells(Count(_size)) {}

    [[nodiscard]] int Size() const { return _size; }
    // Null outside the grid or where the slot is gone.
    [[nodiscard]] Slot* At(int row, int column) const {
        return Inside(row, column) ? _cells[Index(row, column)].Get() : nullptr;
    }
    void Set(int row, int column, Slot* slot) {
        if (Inside(row, column)) {
            _cells[Index(row, column)] = slot;
        }
    }

    [[nodiscard]] int Height(int row, int column) const {
        const Slot* slot = At(row, column);
        return slot ? slot->GetBuildingLevel() : 0;
    }
    void Warn(int row, int column, bool warn) const {
        if (Slot* slot = At(row, column); slot && slot->Building) {
            slot->Building->Warn(warn);
        }
    }

    // visit(row, column, slot) for every cell, row by row (the order the rules, the history and the
    // stored city read the board in); slot is null where it is gone.
    template <class Visit> void ForEachCell(Visit&& visit) const {
        for (int row = 0; row < _size; ++row) {
            for (int column = 0; column < _size; ++column) {
                visit(row, column, At(row, column));
            }
        }
    }
    // visit(slot) for every cell that has a slot, row by row.
    template <class Visit> void ForEachSlot(Visit&& visit) const {
        ForEachCell([&visit](int, int, Slot* slot) {
            if (slot) {
                visit(*slot);
            }
        });
    }

private:
    static std::size_t Count(int size) {
        return static_cast<std::size_t>(size) * static_cast<std::size_t>(size);
    }
    [[nodiscard]] bool Inside(int row, int column) const {
        return row >= 0 && row < _size && column >= 0 && column < _size;
    }
    [[nodiscard]] std::size_t Index(int row, int column) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(_size) +
               static_cast<std::size_t>(column);
    }

    int _size = 0;
    std::vector<engine::Ref<Slot>> _cells;
};

} // namespace skyline
