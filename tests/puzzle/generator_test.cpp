#include "puzzle/generator.h"

#include "puzzle/solver.h"

#include <gtest/gtest.h>

namespace puzzle {
namespace {

using namespace std::chrono_literals;

// Taking away any clue or given left must cost the uniqueness or raise the grade.
void ExpectNoSparePiece(const Puzzle& puzzle, Grade grade, const std::string& what) {
    auto expectNeeded = [&](Puzzle fewer, const std::string& piece) {
        const GradeReport report = GradeStage(fewer, grade);
        const bool spare = report.solved || (grade == Grade::Guess && report.grade == Grade::Guess &&
                                             !report.contradiction && Solve(fewer, 2).Unique());
        EXPECT_FALSE(spare) << what << ": " << piece << " is spare";
    };
    for (int side = 0; side < 4; ++side) {
        for (int k = 0; k < puzzle.size; ++k) {
            if (puzzle.clues[side][k] != 0) {
                Puzzle fewer = puzzle;
                fewer.clues[side][k] = 0;
                expectNeeded(fewer, "clue " + std::to_string(side) + "/" + std::to_string(k));
            }
        }
    }
    for (int cell = 0; cell < puzzle.size * puzzle.size; ++cell) {
        if (puzzle.givens[cell] != 0) {
            Puzzle fewer = puzzle;
            fewer.givens[cell] = 0;
            expectNeeded(fewer, "given at cell " + std::to_string(cell));
        }
    }
}

TEST(Generator, EverySmallSizeAndGradeThatExistsIsUniqueOfTheGradeAndMinimal) {
    // Up to 6 x 6 every grade, past it the easiest grade whose boards need givens; bigger
    // boards are the benchmarks' to time.
    for (std::uint64_t seed = 1; seed <= 2; ++seed) {
        Rng rng(seed);
        for (int size = 1; size <= 9; ++size) {
            for (int g = 1; g <= kGradeCount; ++g) {
                const auto grade = static_cast<Grade>(g);
                if (size > 6 && grade != Grade::Bounds) {
                    continue;
                }
                const std::string what = std::to_string(size) + "x" + std::to_string(size) + " " +
                                         std::string(GradeName(grade)) + " seed " + std::to_string(seed);
                const Generation generation = GenerateStage(size, grade, rng);
                if (generation.failure == GenerationFailure::NoSuchStage) {
                    // Only the smallest boards lack grades: a 1 x 1 or 2 x 2 board falls to
                    // bounds, and no 3 x 3 board needs a crossing.
                    EXPECT_TRUE(size <= 2 || (size == 3 && grade == Grade::Crossing)) << what;
                    continue;
                }
                ASSERT_TRUE(generation.stage.has_value()) << what;
                const GeneratedStage& stage = *generation.stage;
                const SolveResult solved = Solve(stage.puzzle, 2);
                ASSERT_TRUE(solved.Unique()) << what;
                EXPECT_EQ(solved.solutions.front(), stage.solution) << what;
                EXPECT_TRUE(IsSolution(stage.puzzle, stage.solution)) << what;
                EXPECT_EQ(GradeStage(stage.puzzle).grade, grade) << what;
                EXPECT_EQ(stage.report.clues, stage.puzzle.ClueCount()) << what;
                EXPECT_EQ(stage.puzzle.GivenCount() > 0, NeedsGivens(size, grade)) << what;
                ExpectNoSparePiece(stage.puzzle, grade, what);
            }
        }
    }
}

TEST(Generator, TheSameSeedGivesTheSameStages) {
    for (const Grade grade : {Grade::Orderings, Grade::Bounds}) {
        Rng first(42);
        Rng second(42);
        for (int i = 0; i < 3; ++i) {
            const auto a = GenerateStage(6, grade, first).stage;
            const auto b = GenerateStage(6, grade, second).stage;
            ASSERT_TRUE(a && b);
            EXPECT_EQ(a->puzzle, b->puzzle);
        }
    }
}

TEST(Generator, WorkInSlicesMakesTheStageOfTheSeed) {
    // One piece of work per slice, the finest slicing there is; boards with givens, clue-only
    // boards and the guess grade's proofs each take their own path through the generation.
    for (const auto& [size, grade] : {std::pair{6, Grade::Crossing}, std::pair{4, Grade::Singles},
                                      std::pair{5, Grade::Guess}, std::pair{6, Grade::Bounds}}) {
        Rng whole(7);
        const Generation expected = GenerateStage(size, grade, whole);
        StageGeneration sliced(size, grade, Rng(7));
        int slices = 1;
        while (!sliced.Advance(StageGeneration::Clock::now())) {
            ++slices;
        }
        ASSERT_TRUE(expected.stage && sliced.Result().stage) << size << " " << GradeName(grade);
        EXPECT_EQ(sliced.Result().stage->puzzle, expected.stage->puzzle) << size << " " << GradeName(grade);
        EXPECT_EQ(sliced.Result().stage->attempts, expected.stage->attempts);
        EXPECT_GT(slices, 10) << "the work came in too few pieces to keep a frame short";
        // The draws go on from the same place, so the next stage of a sequence is the same too.
        Rng after = sliced.Draws();
        EXPECT_EQ(after.Next(), whole.Next());
        EXPECT_TRUE(sliced.Advance()) << "a finished generation stays finished";
    }
}

TEST(Generator, LargeBoardsAreSettledUntilTheirCluesPinThemDown) {
    // Random 7 x 7 squares are almost never determined by their own clues.
    Rng rng(3);
    const auto stage = GenerateStage(7, Grade::Orderings, rng).stage;
    ASSERT_TRUE(stage.has_value());
    EXPECT_TRUE(Solve(stage->puzzle, 2).Unique());
    EXPECT_EQ(stage->puzzle.GivenCount(), 0);
}

TEST(Generator, RefusesWhatCannotExistAndStopsAtTheDeadline) {
    Rng rng(1);
    for (const auto& [size, grade] :
         {std::pair{0, Grade::Bounds}, std::pair{kMaxSize + 1, Grade::Bounds}, std::pair{1, Grade::Singles},
          std::pair{2, Grade::Guess}, std::pair{3, Grade::Crossing}}) {
        const Generation generation = GenerateStage(size, grade, rng);
        EXPECT_EQ(generation.failure, GenerationFailure::NoSuchStage) << size << " " << GradeName(grade);
        EXPECT_FALSE(generation.stage.has_value());
    }
    // Without givens no 6 x 6 board of the easiest grade turns up: the search runs until the
    // deadline and no further.
    const auto start = std::chrono::steady_clock::now();
    const Generation clueOnly = GenerateStage(6, Grade::Bounds, rng, {start + 50ms, false});
    EXPECT_EQ(clueOnly.failure, GenerationFailure::OutOfTime);
    EXPECT_FALSE(clueOnly.stage.has_value());
    // A deadline already past stops even a search that would succeed.
    EXPECT_EQ(GenerateStage(9, Grade::Orderings, rng, {start}).failure, GenerationFailure::OutOfTime);
}

} // namespace
} // namespace puzzle
