// grade FILE: the hardest deduction each stage needs and its clue count, then the makeup of the
// table per board size.
#include "puzzle/grader.h"
#include "puzzle/solver.h"
#include "tools/stages/command_support.h"
#include "tools/stages/stage_records.h"

#include <map>

namespace stages {

int RunGrade(const Arguments& arguments, std::ostream& out, std::ostream& err) {
    if (const std::string unknown = arguments.Unknown({"json", "stage", "nodes"}); !unknown.empty()) {
        err << "skyline-stages grade: " << unknown << "\n";
        return kExitUsage;
    }
    const auto maxNodes = NodeBudget(arguments, "grade", err);
    const auto selection = maxNodes ? SelectStages(arguments, "grade", err) : std::nullopt;
    if (!selection) {
        return kExitUsage;
    }
    const bool json = arguments.Has("json");
    bool allGraded = selection->table.refusals.empty();
    nlohmann::ordered_json results = nlohmann::ordered_json::array();
    // Stages per board size and grade, for the closing lines.
    std::map<int, std::array<int, kGradeCount>> makeup;

    for (const Refusal& refusal : selection->table.refusals) {
        if (!json) {
            out << StageTitle(refusal.stage, std::nullopt) << " " << refusal.key << ": " << refusal.message
                << "\n";
        }
    }
    for (const TableEntry& entry : selection->table.stages) {
        const std::string title = StageTitle(entry.index, entry.stage.Id());
        const StageShape shape = ReadShape(entry, kMaxSize);
        if (!shape.puzzle) {
            allGraded = false;
            if (!json) {
                out << title << ": cannot be graded, its clue lists have problems (see check)\n";
            }
            continue;
        }
        const Puzzle& puzzle = *shape.puzzle;
        const GradeReport report = GradeStage(puzzle);
        // The deductions decide most stages; the rest need the solver, within its budget.
        SolveResult solved;
        if (!report.solved && !report.contradiction) {
            solved = Solve(puzzle, 2, *maxNodes);
        }
        const bool decided = solved.Decided();
        const int solutions = report.solved ? 1 : report.contradiction ? 0 : solved.Count();
        ++makeup[puzzle.size][static_cast<int>(report.grade) - 1];
        if (json) {
            results.push_back({{"stage", entry.index},
                               {"id", entry.stage.Id()},
                               {"size", puzzle.size},
                               {"grade", static_cast<int>(report.grade)},
                               {"gradeName", GradeName(report.grade)},
                               {"clues", report.clues},
                               {"givenCount", puzzle.GivenCount()},
                               {"steps", report.steps},
                               {"solutions", decided ? nlohmann::ordered_json(solutions) : nullptr}});
            continue;
        }
        out << title << " " << puzzle.size << "x" << puzzle.size << ": grade "
            << static_cast<int>(report.grade) << " " << GradeName(report.grade) << ", " << report.clues
            << " clues";
        if (puzzle.GivenCount() > 0) {
            out << ", " << puzzle.GivenCount() << " givens";
        }
        if (!decided) {
            out << ", " << kTooHardToDecide;
        } else if (solutions != 1) {
            out << (solutions == 0 ? ", no solution" : ", more than one solution");
        }
        out << "\n";
    }
    if (json) {
        out << nlohmann::ordered_json{{"file", selection->path}, {"stages", std::move(results)}}.dump(2)
            << "\n";
        return allGraded ? kExitClean : kExitProblems;
    }
    for (const auto& [size, grades] : makeup) {
        int total = 0;
        std::string parts;
        for (int g = 0; g < kGradeCount; ++g) {
            total += grades[g];
            if (grades[g] > 0) {
                parts += (parts.empty() ? "" : ", ") + std::string(GradeName(static_cast<Grade>(g + 1))) +
                         " " + std::to_string(grades[g]);
            }
        }
        out << size << "x" << size << ": " << total << " stages (" << parts << ")\n";
    }
    return allGraded ? kExitClean : kExitProblems;
}

} // namespace stages
