/*
 * Generates stages and then judges them with the solver and the grader, so the generator's own
 * report is not taken on trust. The main test walks kRequests under three seeds and strips clues
 * one at a time to show that none is spare. The others cover repeatability from a seed, a 7 x 7
 * board, and requests that must come back empty.
 */
#include "tools/stages/generator.h"

#include "tools/stages/solver.h"

#include <gtest/gtest.h>

namespace stages {
namespace {

struct Request {
    int size;
    Grade grade;
};

// Every grade each shipped size has; 3 x 3 boards and 4 x 4 boards never need singles at
// their hardest, so no such request is made.
const Request kRequests[] = {
    {3, Grade::Bounds},    {3, Grade::Orderings}, {4, Grade::Bounds}, {4, Grade::Orderings},
    {4, Grade::Crossing},  {4, Grade::Guess},     {5, Grade::Bounds}, {5, Grade::Singles},
    {5, Grade::Orderings}, {5, Grade::Crossing},  {5, Grade::Guess},
};

TEST(Generator, StagesAreUniqueOfTheGradeAskedAndKeepNoSpareClue) {
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        // One Rng serves all requests of a seed, so a stage depends on the requests before it:
        // reordering kRequests changes the boards tested.
        Rng rng(seed);
        for (const Request& request : kRequests) {
            const auto stage = GenerateStage(request.size, request.grade, rng);
            const std::string what = std::to_string(request.size) + "x" + std::to_string(request.size) + " " +
                                     std::string(GradeName(request.grade)) + " seed " + std::to_string(seed);
            ASSERT_TRUE(stage.has_value()) << what;
            // The second argument caps the solutions collected. Two is enough to tell a unique
            // stage from an ambiguous one.
            const SolveResult solved = Solve(stage->puzzle, 2);
            ASSERT_EQ(solved.Count(), 1) << what;
            EXPECT_EQ(solved.solutions.front(), stage->solution) << what;
            EXPECT_EQ(GradeStage(stage->puzzle).grade, request.grade) << what;
            EXPECT_EQ(stage->report.clues, stage->puzzle.ClueCount()) << what;
            // Taking away any clue left must cost the uniqueness or raise the grade.
            for (int side = 0; side < 4; ++side) {
                for (int k = 0; k < request.size; ++k) {
                    // Zero means no clue here. Clearing it again would leave the same unique stage
                    // at the same grade and fail the check below.
                    if (stage->puzzle.clues[side][k] == 0) {
                        continue;
                    }
                    Puzzle fewer = stage->puzzle;
                    fewer.clues[side][k] = 0;
                    const bool unique = Solve(fewer, 2).Count() == 1;
                    // The grade is computed only when the reduced stage is still unique, since ||
                    // stops at the first true operand.
                    EXPECT_TRUE(!unique || GradeStage(fewer).grade > request.grade)
                        << what << ": clue " << side << "/" << k << " is spare";
                }
            }
        }
    }
}

TEST(Generator, TheSameSeedGivesTheSameStages) {
    Rng first(42);
    Rng second(42);
    // Three rounds also show that both generators stay in step after the first stage, not just at
    // the start.
    for (int i = 0; i < 3; ++i) {
        const auto a = GenerateStage(5, Grade::Orderings, first);
        const auto b = GenerateStage(5, Grade::Orderings, second);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->puzzle, b->puzzle);
    }
}

TEST(Generator, LargeBoardsAreSettledUntilTheirCluesPinThemDown) {
    // Random 7 x 7 squares are almost never determined by their own clues.
    Rng rng(3);
    const auto stage = GenerateStage(7, Grade::Orderings, rng);
    ASSERT_TRUE(stage.has_value());
    EXPECT_EQ(Solve(stage->puzzle, 2).Count(), 1);
}

TEST(Generator, GivesUpOnASizeWithoutThatGrade) {
    Rng rng(1);
    EXPECT_FALSE(GenerateStage(3, Grade::Singles, rng, 200).has_value());
    // Sizes 0 and kMaxSize + 1 must yield an empty result too, even for a grade that smaller
    // boards do have.
    EXPECT_FALSE(GenerateStage(0, Grade::Bounds, rng).has_value());
    EXPECT_FALSE(GenerateStage(kMaxSize + 1, Grade::Bounds, rng).has_value());
}

} // namespace
} // namespace stages
