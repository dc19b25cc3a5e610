/*
 * Builds a random Latin square row by row and alters a finished one without breaking it. For each
 * row, RandomLatinSquare shuffles the columns, has a new RowMatcher give every column a height it
 * still lacks, then strikes those heights from the masks the next row reads. SwapCycle exchanges
 * two heights along a closed loop of cells.
 */
#include "puzzle/latin_square.h"

#include <array>
#include <numeric>
#include <span>
#include <vector>

namespace puzzle {
namespace {

class RowMatcher {
public:
    RowMatcher(int size, const std::array<unsigned, kMaxSize>& lacking, Rng& rng)
        : _size(size), _lacking(lacking) {
        for (int column = 0; column < size; ++column) {
            for (int height = 1; height <= size; ++height) {
                _order[column][height - 1] = height;
            }
            std::span<int> heights(_order[column].data(), static_cast<std::size_t>(size));
            rng.Shuffle(heights);
        }
        _columnOfHeight.fill(-1);
    }

    // Kuhn's augmenting paths; the shuffled height order per column makes the matching random.
    std::array<int, kMaxSize> Match(std::span<const int> columnOrder) {
        // Augment's result can be ignored: after r full rows each column lacks size - r heights
        // and each height is lacking in size - r columns, so a complete matching exists and no -1
        // is left to index with below.
        for (int column : columnOrder) {
            _visited = 0;
            Augment(column);
        }
        std::array<int, kMaxSize> row{};
        for (int height = 1; height <= _size; ++height) {
            row[_columnOfHeight[height]] = height;
        }
        return row;
    }

private:
    bool Augment(int column) {
        for (int i = 0; i < _size; ++i) {
            const int height = _order[column][i];
            if ((_lacking[column] & (1u << height)) == 0 || (_visited & (1u << height)) != 0) {
                continue;
            }
            _visited |= 1u << height;
            // A taken height is free once its holder moves to another; _visited keeps that
            // recursion from circling.
            if (_columnOfHeight[height] < 0 || Augment(_columnOfHeight[height])) {
                _columnOfHeight[height] = column;
                return true;
            }
        }
        return false;
    }

    int _size;
    const std::array<unsigned, kMaxSize>& _lacking;
    std::array<std::array<int, kMaxSize>, kMaxSize> _order{};
    std::array<int, kMaxSize + 1> _columnOfHeight{};
    unsigned _visited = 0;
};

} // namespace

Grid RandomLatinSquare(int size, Rng& rng) {
    Grid grid(static_cast<std::size_t>(size * size));
    std::array<unsigned, kMaxSize> lacking{};
    // Bit h stands for height h and bit 0 stays clear: size 4 gives 0b11110.
    lacking.fill(((1u << size) - 1) << 1);
    std::array<int, kMaxSize> columnOrder{};
    std::iota(columnOrder.begin(), columnOrder.begin() + size, 0);
    for (int row = 0; row < size; ++row) {
        std::span<int> columns(columnOrder.data(), static_cast<std::size_t>(size));
        rng.Shuffle(columns);
        const auto heights = RowMatcher(size, lacking, rng).Match(columns);
        for (int column = 0; column < size; ++column) {
            grid[row * size + column] = heights[column];
            lacking[column] &= ~(1u << heights[column]);
        }
    }
    return grid;
}

// Needs a full Latin square and a height in 1..size, or the searches below run off the grid. In
// rows 1 2 / 2 1, cell 0 with height 2 walks cells 0, 1, 3, 2.
void SwapCycle(Grid& grid, int size, int cell, int height) {
    const int start = grid[cell];
    if (start == height) {
        return;
    }
    // From each cell of `start` to the cell of `height` in its row, then to the cell of `start`
    // in that column, until the walk comes back.
    std::vector<int> cycle;
    int row = cell / size;
    int column = cell % size;
    do {
        cycle.push_back(row * size + column);
        int across = 0;
        while (grid[row * size + across] != height) {
            ++across;
        }
        cycle.push_back(row * size + across);
        column = across;
        row = 0;
        while (grid[row * size + column] != start) {
            ++row;
        }
    } while (row * size + column != cell);
    // Swapped only after the walk, which searches by the old values. Each row and column touched
    // holds both heights in the cycle, so none gains a duplicate.
    for (int member : cycle) {
        grid[member] = grid[member] == start ? height : start;
    }
}

} // namespace puzzle
