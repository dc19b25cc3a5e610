/*
 * Stores pencil notes as one bit mask per cell in a single row-by-row vector and converts them to
 * and from text. Reads and edits go through Inside before they index the vector, so a cell off the
 * grid reads as no notes and is never written. FromStored indexes directly and keeps its own
 * position in bounds instead. An invalid size gives a grid of size 0, on which edits do nothing.
 */
#include "game/board/cell_notes.h"

#include <algorithm>

namespace skyline {

CellNotes::CellNotes(int size)
    : _size(size >= 1 && size <= MaxHeight ? size : 0),
      _cells(static_cast<std::size_t>(_size) * static_cast<std::size_t>(_size), 0) {}

bool CellNotes::Empty() const {
    return std::all_of(_cells.begin(), _cells.end(), [](NoteMask mask) { return mask == 0; });
}

bool CellNotes::Inside(int row, int column) const {
    return row >= 0 && row < _size && column >= 0 && column < _size;
}

// Does no bounds check, so the caller must know the cell is inside. On a 4 x 4 grid, row 2, column
// 1 is entry 9.
std::size_t CellNotes::Index(int row, int column) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(_size) + static_cast<std::size_t>(column);
}

NoteMask CellNotes::Mask(int row, int column) const {
    return Inside(row, column) ? _cells[Index(row, column)] : 0;
}

bool CellNotes::Has(int row, int column, int height) const {
    // NoteBit gives 0 for a height outside 1..9, so such a height reads as not noted.
    return (Mask(row, column) & NoteBit(height)) != 0;
}

std::vector<int> CellNotes::Heights(int row, int column) const {
    std::vector<int> heights;
    for (int h = 1; h <= _size; ++h) {
        if (Has(row, column, h)) {
            heights.push_back(h);
        }
    }
    return heights;
}

bool CellNotes::Toggle(int row, int column, int height) {
    if (!Inside(row, column) || height < 1 || height > _size) {
        return false;
    }
    _cells[Index(row, column)] ^= NoteBit(height);
    return true;
}

bool CellNotes::Remove(int row, int column, int height) {
    if (!Has(row, column, height)) {
        return false;
    }
    _cells[Index(row, column)] &= ~NoteBit(height);
    return true;
}

void CellNotes::Set(int row, int column, NoteMask mask) {
    if (Inside(row, column)) {
        // Only the heights of this board: a mask from elsewhere cannot smuggle in a 7 on a 4 x 4.
        _cells[Index(row, column)] = mask & ((NoteMask{1} << _size) - 1);
    }
}

// Empty cells still get their separators, which is how the reader finds its place: a 2 x 2 board
// with 1 and 2 in the first cell and 2 in the last gives "12,/,2".
std::string CellNotes::ToStored() const {
    std::string text;
    for (int row = 0; row < _size; ++row) {
        text += row > 0 ? "/" : "";
        for (int column = 0; column < _size; ++column) {
            text += column > 0 ? "," : "";
            for (int h : Heights(row, column)) {
                text += static_cast<char>('0' + h);
            }
        }
    }
    return text;
}

std::optional<CellNotes> CellNotes::FromStored(std::string_view text, int size, std::string& error) {
    CellNotes notes(size);
    if (notes.Size() == 0) {
        error = "a board of size " + std::to_string(size) + " keeps no notes";
        return std::nullopt;
    }
    int row = 0;
    int column = 0;
    // The checks after each character keep row and column inside the grid for the next one.
    for (const char c : text) {
        if (c == '/') {
            // Commas move the column, so a full row ends in column size - 1, even if its cells are
            // empty.
            if (column != size - 1) {
                error = "row " + std::to_string(row) + " has " + std::to_string(column + 1) + " cells, not " +
                        std::to_string(size);
                return std::nullopt;
            }
            ++row;
            column = 0;
        } else if (c == ',') {
            ++column;
        } else if (c >= '1' && c <= '9' && c - '0' <= size) {
            // Bits are or-ed in, so repeated or unordered digits are accepted: "31" and "131" both
            // give mask 5, written back as "13".
            notes._cells[notes.Index(row, column)] |= NoteBit(c - '0');
        } else {
            error = std::string("'") + c + "' is no height of a " + std::to_string(size) + " x " +
                    std::to_string(size) + " board";
            return std::nullopt;
        }
        if (row >= size || column >= size) {
            error = "more than " + std::to_string(size) + (row >= size ? " rows" : " cells in a row");
            return std::nullopt;
        }
    }
    // Catches text that stops early. Empty text passes only for size 1, where it means one cell
    // without notes.
    if (row != size - 1 || column != size - 1) {
        error = "it ends in cell " + std::to_string(column) + " of row " + std::to_string(row) +
                ", short of a " + std::to_string(size) + " x " + std::to_string(size) + " board";
        return std::nullopt;
    }
    return notes;
}

} // namespace skyline
