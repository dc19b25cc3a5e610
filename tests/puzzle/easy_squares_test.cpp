// The lists of small squares whose full clues fall to the easiest grades: exactly the squares a
// count of every Latin square finds, and drawn evenly.
#include "puzzle/easy_squares.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace puzzle {
namespace {

// Every Latin square of the size, cell by cell.
void EachLatinSquare(Grid& grid, int size, int cell, std::vector<Grid>& squares) {
    if (cell == size * size) {
        squares.push_back(grid);
        return;
    }
    const int row = cell / size;
    const int column = cell % size;
    for (int height = 1; height <= size; ++height) {
        bool free = true;
        for (int i = 0; i < size && free; ++i) {
            free = (i >= column || grid[row * size + i] != height) &&
                   (i >= row || grid[i * size + column] != height);
        }
        if (free) {
            grid[cell] = height;
            EachLatinSquare(grid, size, cell + 1, squares);
        }
    }
    grid[cell] = 0;
}

TEST(EasySquares, AreExactlyTheSquaresWhoseFullCluesNeedTheGrade) {
    for (const int size : {4, 5}) {
        Grid grid(static_cast<std::size_t>(size * size), 0);
        std::vector<Grid> all;
        EachLatinSquare(grid, size, 0, all);
        ASSERT_EQ(all.size(), size == 4 ? 576u : 161280u);
        for (const Grade grade : {Grade::Bounds, Grade::Singles}) {
            SCOPED_TRACE(std::to_string(size) + " " + std::string(GradeName(grade)));
            std::set<Grid> expected;
            for (const Grid& square : all) {
                const GradeReport report = GradeStage(CluesOf(square, size), grade);
                if (report.solved && report.grade == grade) {
                    expected.insert(square);
                }
            }
            // None at 4 x 4 needs singles: there is no list to make.
            EXPECT_EQ(ListsEasySquares(size, grade), !expected.empty());
            const std::vector<Grid> listed = EasySquares(size, grade);
            EXPECT_EQ(std::set<Grid>(listed.begin(), listed.end()).size(), listed.size()) << "listed twice";
            EXPECT_EQ(std::set<Grid>(listed.begin(), listed.end()), expected);
        }
    }
    EXPECT_FALSE(ListsEasySquares(6, Grade::Bounds)); // from 6 x 6 up easy boards take givens
    EXPECT_FALSE(ListsEasySquares(5, Grade::Orderings));
}

TEST(EasySquares, EachSquareIsDrawnAsOftenAsAnother) {
    // 4 x 4 bounds: 104 squares, some of them kept by a turn or a mirror, so that drawing by
    // entry and image alone would favour those.
    const std::vector<Grid> listed = EasySquares(4, Grade::Bounds);
    ASSERT_EQ(listed.size(), 104u);
    Rng rng(3);
    std::map<Grid, int> drawn;
    const int draws = 50 * static_cast<int>(listed.size());
    for (int i = 0; i < draws; ++i) {
        ++drawn[DrawEasySquare(4, Grade::Bounds, rng)];
    }
    EXPECT_EQ(drawn.size(), listed.size()) << "a square never drawn, or one drawn from outside the list";
    for (const auto& [square, count] : drawn) {
        EXPECT_TRUE(std::find(listed.begin(), listed.end(), square) != listed.end());
        EXPECT_GT(count, 25);
        EXPECT_LT(count, 80);
    }
    Rng again(3);
    Rng once(3);
    EXPECT_EQ(DrawEasySquare(5, Grade::Singles, again), DrawEasySquare(5, Grade::Singles, once));
}

} // namespace
} // namespace puzzle
