// A plain square grid of heights with a warning mark per cell: the rules' board without any scene,
// for tests and for tools that judge solutions.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace puzzle {

class HeightGrid {
public:
    // size x size empty cells.
    explicit HeightGrid(int size) : _size(size), _heights(Cells(size), 0), _warned(Cells(size), false) {}

    // Rows of heights, row 0 first; rows are expected to be as long as there are rows.
    HeightGrid(std::initializer_list<std::initializer_list<int>> rows)
        : HeightGrid(static_cast<int>(rows.size())) {
        int row = 0;
        for (const auto& values : rows) {
            int column = 0;
            for (const int height : values) {
                if (column < _size) {
                    Set(row, column, height);
                }
                ++column;
            }
            ++row;
        }
    }

    [[nodiscard]] int Size() const { return _size; }
    [[nodiscard]] int Height(int row, int column) const { return _heights[Index(row, column)]; }
    void Set(int row, int column, int height) { _heights[Index(row, column)] = height; }

    void Warn(int row, int column, bool warn) { _warned[Index(row, column)] = warn; }
    [[nodiscard]] bool Warned(int row, int column) const { return _warned[Index(row, column)]; }

private:
    static size_t Cells(int size) {
        return size > 0 ? static_cast<size_t>(size) * static_cast<size_t>(size) : 0;
    }
    [[nodiscard]] size_t Index(int row, int column) const {
        return static_cast<size_t>(row) * static_cast<size_t>(_size) + static_cast<size_t>(column);
    }

    int _size;
    std::vector<int> _heights;
    std::vector<bool> _warned;
};

} // namespace puzzle
