#include "puzzle/grader.h"

#include "puzzle/candidates.h"
#include "puzzle/line_orderings.h"

#include <charconv>

namespace puzzle {
namespace {

constexpr std::array<std::string_view, kGradeCount> kGradeNames = {"bounds", "singles", "orderings",
                                                                   "crossing", "guess"};

int Index(Grade grade) { return static_cast<int>(grade) - 1; }

// Each technique sweeps the whole board once and reports whether it narrowed anything; a cell
// or a height with no place left turns into a contradiction that ends the grading.
class Deductions {
public:
    explicit Deductions(const Puzzle& puzzle)
        : _layout(MakeLayout(puzzle)), _candidates(OpenCandidates(_layout)) {}

    [[nodiscard]] bool Contradiction() const { return _contradiction; }

    // From now on every cell narrowed down to one height is written there, with the reason set by
    // the last Because.
    void Trace(std::vector<Deduction>* trace) { _trace = trace; }

    [[nodiscard]] bool Solved() const {
        for (int cell = 0; cell < _layout.CellCount(); ++cell) {
            if (!IsSingle(_candidates[cell])) {
                return false;
            }
        }
        return true;
    }

    // With clue c, the building d cells from the viewer is at most n - c + 1 + d tall: the c - 1
    // buildings seen behind it must all be taller. A clue of 1 shows the tallest first. Facing
    // clues a and b put the tallest between a - 1 and n - b from the front, so a + b = n + 1
    // pins it.
    void ApplyClueBounds() {
        const int n = _layout.size;
        for (int line = 0; line < _layout.LineCount(); ++line) {
            const BoardLine& spec = _layout.lines[line];
            for (int end = 0; end < 2; ++end) {
                const int clue = end == 0 ? spec.front : spec.back;
                if (clue == 0) {
                    continue;
                }
                Because(Grade::Bounds, clue == n ? Rule::ClueAll : Rule::ClueBound, line, clue);
                for (int d = 0; d < n; ++d) {
                    const int cell = spec.cells[end == 0 ? d : n - 1 - d];
                    const int cap = std::min(n, n - clue + 1 + d);
                    Restrict(cell, cap >= 1 ? static_cast<Mask>((1u << cap) - 1) : Mask{0});
                }
                if (clue == 1) {
                    Because(Grade::Bounds, Rule::ClueOne, line, 1);
                    Restrict(spec.cells[end == 0 ? 0 : n - 1], HeightBit(n));
                }
            }
            if (spec.front != 0 && spec.back != 0) {
                if (spec.front + spec.back > n + 1) {
                    _contradiction = true;
                } else if (spec.front + spec.back == n + 1) {
                    Because(Grade::Bounds, Rule::FacingPair, line, spec.front, spec.back);
                    Restrict(spec.cells[spec.front - 1], HeightBit(n));
                }
            }
        }
    }

    // A placed height leaves every other cell of its row and column, until nothing changes.
    bool EliminatePlaced() {
        Because(Grade::Bounds, Rule::LastHeight);
        bool any = false;
        bool changed = true;
        while (changed && !_contradiction) {
            changed = false;
            for (int line = 0; line < _layout.LineCount(); ++line) {
                const BoardLine& spec = _layout.lines[line];
                Mask placed = 0;
                for (int i = 0; i < _layout.size; ++i) {
                    const Mask mask = _candidates[spec.cells[i]];
                    if (IsSingle(mask)) {
                        if ((placed & mask) != 0) {
                            _contradiction = true;
                        }
                        placed |= mask;
                    }
                }
                for (int i = 0; i < _layout.size; ++i) {
                    const int cell = spec.cells[i];
                    if (!IsSingle(_candidates[cell])) {
                        changed |= Restrict(cell, static_cast<Mask>(~placed));
                    }
                }
            }
            any |= changed;
        }
        return any;
    }

    bool PlaceLoneHeights() {
        bool changed = false;
        for (int line = 0; line < _layout.LineCount() && !_contradiction; ++line) {
            Because(Grade::Singles, Rule::LoneHeight, line);
            const BoardLine& spec = _layout.lines[line];
            Mask once = 0;
            Mask twice = 0;
            for (int i = 0; i < _layout.size; ++i) {
                const Mask mask = _candidates[spec.cells[i]];
                twice |= once & mask;
                once |= mask;
            }
            if (once != _layout.full) {
                _contradiction = true;
                break;
            }
            const Mask lone = once & static_cast<Mask>(~twice);
            for (int i = 0; i < _layout.size; ++i) {
                const int cell = spec.cells[i];
                const Mask here = _candidates[cell] & lone;
                if (here != 0 && !IsSingle(_candidates[cell])) {
                    changed |= Restrict(cell, here);
                    _contradiction |= !IsSingle(here);
                }
            }
        }
        return changed;
    }

    // Fitting is idempotent, so a line that has not changed since it was last fitted is skipped.
    bool FitOrderings() {
        bool changed = false;
        for (int line = 0; line < _layout.LineCount() && !_contradiction; ++line) {
            const BoardLine& spec = _layout.lines[line];
            if ((spec.front == 0 && spec.back == 0) || (_fitted & (1u << line)) != 0) {
                continue;
            }
            std::array<Mask, kMaxSize> cells{};
            for (int i = 0; i < _layout.size; ++i) {
                cells[i] = _candidates[spec.cells[i]];
            }
            Because(Grade::Orderings, Rule::Orderings, line, spec.front, spec.back);
            if (!FitLineOrderings(_layout.size, spec.front, spec.back, cells)) {
                _contradiction = true;
                break;
            }
            for (int i = 0; i < _layout.size; ++i) {
                changed |= Restrict(spec.cells[i], cells[i]);
            }
            _fitted |= 1u << line;
        }
        return changed;
    }

    // k open cells of a line whose heights together number k hold exactly those heights (the
    // complement gives the hidden form); a height whose open places in k rows fall in k columns
    // fills those columns from these rows (the column form is the same set seen from the other
    // side).
    bool EliminateConfined() {
        bool changed = false;
        for (int line = 0; line < _layout.LineCount() && !_contradiction; ++line) {
            Because(Grade::Crossing, Rule::Confined, line);
            std::array<Mask, kMaxSize> sets{};
            for (int i = 0; i < _layout.size; ++i) {
                sets[i] = _candidates[_layout.lines[line].cells[i]];
            }
            ConfinedSubsets(sets);
            for (int i = 0; i < _layout.size; ++i) {
                changed |= Restrict(_layout.lines[line].cells[i], sets[i]);
            }
        }
        const int n = _layout.size;
        Because(Grade::Crossing, Rule::Confined);
        for (int height = 1; height <= n && !_contradiction; ++height) {
            std::array<Mask, kMaxSize> columnsOfRow{};
            for (int row = 0; row < n; ++row) {
                for (int column = 0; column < n; ++column) {
                    if ((_candidates[row * n + column] & HeightBit(height)) != 0) {
                        columnsOfRow[row] |= static_cast<Mask>(1u << column);
                    }
                }
            }
            ConfinedSubsets(columnsOfRow);
            for (int row = 0; row < n; ++row) {
                for (int column = 0; column < n; ++column) {
                    if ((columnsOfRow[row] & (1u << column)) == 0) {
                        changed |= Restrict(row * n + column, static_cast<Mask>(~HeightBit(height)));
                    }
                }
            }
        }
        return changed;
    }

    [[nodiscard]] const Candidates& Cells() const { return _candidates; }

private:
    // sets[i] is what item i of a line may take; items already down to one choice are settled.
    // For every group of k open items whose choices together number k, removes those choices
    // from the other open items.
    void ConfinedSubsets(std::array<Mask, kMaxSize>& sets) const {
        const int n = _layout.size;
        unsigned open = 0;
        for (int i = 0; i < n; ++i) {
            if (CountOf(sets[i]) > 1) {
                open |= 1u << i;
            }
        }
        const int openCount = CountOf(open);
        for (unsigned group = open; group != 0; group = (group - 1) & open) {
            const int size = CountOf(group);
            if (size < 2 || size > openCount - 1) {
                continue;
            }
            Mask together = 0;
            for (unsigned rest = group; rest != 0; rest &= rest - 1) {
                together |= sets[std::countr_zero(rest)];
            }
            if (CountOf(together) != size) {
                continue;
            }
            for (unsigned rest = open & ~group; rest != 0; rest &= rest - 1) {
                sets[std::countr_zero(rest)] &= static_cast<Mask>(~together);
            }
        }
    }

    void Because(Grade grade, Rule rule, int line = -1, int clue = 0, int otherClue = 0) {
        _because = Deduction{0, 0, grade, rule, clue, otherClue, line};
    }

    // Narrows a cell to mask & its candidates; returns whether it changed.
    bool Restrict(int cell, Mask mask) {
        const Mask narrowed = _candidates[cell] & mask;
        if (narrowed == _candidates[cell]) {
            return false;
        }
        if (_trace && IsSingle(narrowed)) {
            Deduction settled = _because;
            settled.cell = cell;
            settled.height = HeightOf(narrowed);
            _trace->push_back(settled);
        }
        _candidates[cell] = narrowed;
        _contradiction |= narrowed == 0;
        _fitted &= ~_layout.LinesThrough(cell);
        return true;
    }

    Layout _layout;
    Candidates _candidates;
    bool _contradiction = false;
    // Lines whose cells are unchanged since their orderings were last fitted.
    std::uint32_t _fitted = 0;
    std::vector<Deduction>* _trace = nullptr;
    Deduction _because;
};

} // namespace

std::string_view GradeName(Grade grade) { return kGradeNames[Index(grade)]; }

std::optional<Grade> ParseGrade(std::string_view text) {
    for (int i = 0; i < kGradeCount; ++i) {
        if (text == kGradeNames[i]) {
            return static_cast<Grade>(i + 1);
        }
    }
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc{} && end == text.data() + text.size() && number >= 1 && number <= kGradeCount) {
        return static_cast<Grade>(number);
    }
    return std::nullopt;
}

namespace {

GradeReport RunGrading(const Puzzle& puzzle, Grade ceiling, std::vector<Deduction>* trace) {
    GradeReport report;
    report.clues = puzzle.ClueCount();
    Deductions deductions(puzzle);
    deductions.Trace(trace);
    deductions.ApplyClueBounds();
    auto use = [&](Grade grade) {
        report.grade = std::max(report.grade, grade);
        ++report.steps[Index(grade)];
    };
    use(Grade::Bounds);
    while (!deductions.Contradiction() && !deductions.Solved()) {
        if (deductions.EliminatePlaced()) {
            use(Grade::Bounds);
            continue;
        }
        // Each harder kind is tried only when every easier one is spent.
        const std::array<Grade, 3> harder = {Grade::Singles, Grade::Orderings, Grade::Crossing};
        bool progressed = false;
        for (Grade grade : harder) {
            if (grade > ceiling) {
                report.grade = grade;
                return report;
            }
            const bool narrowed = grade == Grade::Singles     ? deductions.PlaceLoneHeights()
                                  : grade == Grade::Orderings ? deductions.FitOrderings()
                                                              : deductions.EliminateConfined();
            if (narrowed) {
                use(grade);
                progressed = true;
                break;
            }
        }
        if (!progressed) {
            use(Grade::Guess);
            return report;
        }
    }
    report.contradiction = deductions.Contradiction();
    report.solved = !report.contradiction;
    return report;
}

} // namespace

GradeReport GradeStage(const Puzzle& puzzle, Grade ceiling) { return RunGrading(puzzle, ceiling, nullptr); }

std::vector<Deduction> DeductionOrder(const Puzzle& puzzle) {
    std::vector<Deduction> order;
    RunGrading(puzzle, Grade::Guess, &order);
    return order;
}

} // namespace puzzle
