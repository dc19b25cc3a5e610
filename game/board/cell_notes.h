// Pencil notes of a board: for each cell, the heights the player keeps as still possible there.
// Notes are the player's own marks and never part of the rules: the board is judged on its blocks
// alone. The grid knows nothing of which cells hold blocks; whoever shows the notes decides that.
//
// Stored form, one text per stage: rows joined by "/", the cells of a row by ",", each cell its
// heights in ascending digits ("13,,2/,4,,..."). A cell keeps at most the heights 1..9.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skyline {

// Bit h-1 set while height h is noted.
using NoteMask = std::uint32_t;

class CellNotes {
public:
    static constexpr int MaxHeight = 9; // one digit per height in the stored form

    CellNotes() = default;
    // size x size cells without notes; a size outside 1..MaxHeight makes an empty grid.
    explicit CellNotes(int size);

    [[nodiscard]] int Size() const { return _size; }
    [[nodiscard]] bool Empty() const;
    // 0 outside the grid.
    [[nodiscard]] NoteMask Mask(int row, int column) const;
    [[nodiscard]] bool Has(int row, int column, int height) const;
    // The noted heights of a cell, ascending.
    [[nodiscard]] std::vector<int> Heights(int row, int column) const;

    // Notes `height` in a cell or takes it away; false, changing nothing, outside the grid or for a
    // height outside 1..Size().
    bool Toggle(int row, int column, int height);
    // Takes the note away; whether there was one.
    bool Remove(int row, int column, int height);
    void Set(int row, int column, NoteMask mask);

    [[nodiscard]] std::string ToStored() const;
    // The notes of a size x size board from their stored form; none, with `error` saying why, for a
    // text of another board size, a height beyond the board or anything that is no stored form.
    [[nodiscard]] static std::optional<CellNotes> FromStored(std::string_view text, int size,
                                                             std::string& error);

    friend bool operator==(const CellNotes&, const CellNotes&) = default;

private:
    [[nodiscard]] bool Inside(int row, int column) const;
    [[nodiscard]] std::size_t Index(int row, int column) const;

    int _size = 0;
    std::vector<NoteMask> _cells;
};

[[nodiscard]] constexpr NoteMask NoteBit(int height) {
    return height >= 1 && height <= CellNotes::MaxHeight ? NoteMask{1} << (height - 1) : NoteMask{0};
}

} // namespace skyline
