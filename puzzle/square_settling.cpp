#include "puzzle/square_settling.h"

#include "puzzle/candidates.h"
#include "puzzle/latin_square.h"
#include "puzzle/solver.h"

#include <cmath>

namespace puzzle {
namespace {

// How many orderings of 1..n show f buildings from one end and b from the other:
// c(n-1, f+b-2) * C(f+b-2, f-1), with c the unsigned Stirling numbers of the first kind.
// A line whose clues allow few orderings tells the solver much, so the log of this count is
// the "vagueness" of a line.
class LineVagueness {
public:
    explicit LineVagueness(int size) {
        std::array<std::array<double, kMaxSize + 1>, kMaxSize + 1> stirling{};
        std::array<std::array<double, kMaxSize + 1>, kMaxSize + 1> choose{};
        stirling[0][0] = 1;
        for (int m = 1; m <= kMaxSize; ++m) {
            for (int k = 1; k <= m; ++k) {
                stirling[m][k] = stirling[m - 1][k - 1] + (m - 1) * stirling[m - 1][k];
            }
        }
        for (int m = 0; m <= kMaxSize; ++m) {
            choose[m][0] = 1;
            for (int k = 1; k <= m; ++k) {
                choose[m][k] = choose[m - 1][k - 1] + choose[m - 1][k];
            }
        }
        for (int f = 1; f <= size; ++f) {
            for (int b = 1; b <= size && f + b - 2 <= size - 1; ++b) {
                const double orderings = stirling[size - 1][f + b - 2] * choose[f + b - 2][f - 1];
                _log[f][b] = orderings > 0 ? std::log(orderings) : 0;
            }
        }
    }

    [[nodiscard]] double Of(const Layout& layout) const {
        double sum = 0;
        for (int line = 0; line < layout.LineCount(); ++line) {
            sum += _log[layout.lines[line].front][layout.lines[line].back];
        }
        return sum;
    }

private:
    std::array<std::array<double, kMaxSize + 1>, kMaxSize + 1> _log{};
};

// Candidates the propagation leaves open beyond one per cell.
int OpenAfterPropagation(const Puzzle& puzzle) {
    const auto candidates = Propagate(puzzle);
    int open = 0;
    for (int cell = 0; cell < puzzle.size * puzzle.size; ++cell) {
        open += CountOf((*candidates)[cell]) - 1;
    }
    return open;
}

// Tuned on 9 x 9 boards: vagueness alone falls fast but flattens out far from a settled board;
// the open count alone gives no slope to follow from a random square. The mix, with worse
// steps taken now and then (simulated annealing), settles a 9 x 9 within the budget about half
// of the time; a caller settles on from where a round left off.
constexpr int kVaguenessSteps = 5000;
constexpr int kAnnealSteps = 1000;
constexpr double kVaguenessWeight = 5.0;
constexpr double kTemperature = 2.0;
// A few milliseconds of steps at 9 x 9 between looks at the clock.
constexpr int kStepsPerClockLook = 64;

} // namespace

bool SettleSquare(Grid& square, int size, Rng& rng, std::chrono::steady_clock::time_point deadline) {
    const LineVagueness vagueness(size);
    const int cells = size * size;
    auto randomSwap = [&](Grid& grid) { SwapCycle(grid, size, rng.Below(cells), 1 + rng.Below(size)); };

    double vague = vagueness.Of(MakeLayout(CluesOf(square, size)));
    for (int step = 0; step < kVaguenessSteps; ++step) {
        if (step % kStepsPerClockLook == 0 && std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        Grid trial = square;
        randomSwap(trial);
        const double trialVague = vagueness.Of(MakeLayout(CluesOf(trial, size)));
        if (trialVague <= vague) {
            square = std::move(trial);
            vague = trialVague;
        }
    }

    Puzzle clues = CluesOf(square, size);
    int open = OpenAfterPropagation(clues);
    double current = open + kVaguenessWeight * vagueness.Of(MakeLayout(clues));
    for (int step = 0; step < kAnnealSteps && open > 0; ++step) {
        if (step % kStepsPerClockLook == 0 && std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        Grid trial = square;
        randomSwap(trial);
        // A step worse by w is taken with chance exp(-w / T). Drawn first, the chance says how
        // much worse a step may be; the vagueness alone often exceeds that, and the costly
        // propagation for the open count is then spared.
        constexpr int kChances = 1 << 16;
        const int chance = rng.Below(kChances);
        const double allowance = chance == 0 ? HUGE_VAL : -kTemperature * std::log(chance / double{kChances});
        clues = CluesOf(trial, size);
        const double trialVague = kVaguenessWeight * vagueness.Of(MakeLayout(clues));
        if (trialVague - current > 0 && trialVague - current >= allowance) {
            continue;
        }
        const int trialOpen = OpenAfterPropagation(clues);
        const double worse = trialOpen + trialVague - current;
        if (worse <= 0 || worse < allowance) {
            square = std::move(trial);
            current = trialOpen + trialVague;
            open = trialOpen;
        }
    }
    return open == 0;
}

} // namespace puzzle
