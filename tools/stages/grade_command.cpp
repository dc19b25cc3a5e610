// grade FILE: the hardest deduction each stage needs and its clue count, then the makeup of the
// table per board size. Every stage is graded first; then one printer writes the report, as text
// or as JSON.
#include "puzzle/grader.h"
#include "puzzle/solver.h"
#include "tools/stages/command_support.h"
#include "tools/stages/stage_records.h"

#include <map>
#include <vector>

namespace stages {
namespace {

// One stage of the table as grading left it.
struct GradedStage {
    // Points into the table that RunGrade holds, so that table must stay alive and unchanged for
    // as long as the graded stages are used.
    const TableEntry* entry = nullptr;
    std::string title;
    // None when the clue lists have problems: the stage is not graded.
    std::optional<Puzzle> puzzle;
    // Keeps its default values when puzzle is empty, so readers test puzzle first.
    GradeReport report;
    bool decided = true;
    // Has a meaning only when decided is true.
    int solutions = 0;
};

// Works in three steps: read the shape, let the grader deduce, and call the solver only for what
// the deductions leave open. An entry whose shape cannot be read still comes back with its title,
// so it gets a line in the text report.
GradedStage GradeEntry(const TableEntry& entry, std::int64_t maxNodes) {
    GradedStage graded;
    graded.entry = &entry;
    graded.title = StageTitle(entry.index, entry.stage.Id());
    graded.puzzle = ReadShape(entry, kMaxSize).puzzle;
    if (!graded.puzzle) {
        return graded;
    }
    graded.report = GradeStage(*graded.puzzle);
    // The deductions decide most stages; the rest need the solver, within its budget.
    SolveResult solved;
    if (!graded.report.solved && !graded.report.contradiction) {
        // Two solutions are enough to tell a unique stage from an ambiguous one, so the search is
        // not asked for more.
        solved = Solve(*graded.puzzle, 2, maxNodes);
    }
    // If the solver was not called, this asks a default-constructed SolveResult, so the answer for
    // stages settled by deduction rests on its defaults.
    graded.decided = solved.Decided();
    // A filled board counts as one solution and a contradiction as none; the solver's count
    // matters only when neither holds.
    graded.solutions = graded.report.solved ? 1 : graded.report.contradiction ? 0 : solved.Count();
    return graded;
}

void PrintJson(std::ostream& out, const std::string& path, const std::vector<GradedStage>& stages,
               int stagesLeft) {
    nlohmann::ordered_json results = nlohmann::ordered_json::array();
    for (const GradedStage& graded : stages) {
        // Ungraded entries are left out, so a reader must go by the "stage" value and not by the
        // position in the array.
        if (!graded.puzzle) {
            continue;
        }
        const GradeReport& report = graded.report;
        results.push_back(
            {{"stage", graded.entry->index},
             {"id", graded.entry->stage.Id()},
             {"size", graded.puzzle->size},
             {"grade", static_cast<int>(report.grade)},
             {"gradeName", GradeName(report.grade)},
             {"clues", report.clues},
             {"givenCount", graded.puzzle->GivenCount()},
             {"steps", report.steps},
             {"solutions", graded.decided ? nlohmann::ordered_json(graded.solutions) : nullptr}});
    }
    // stagesLeft counts just the stages the budget cut off, not the ones skipped above.
    PrintJsonReport(out, {{"file", path}, {"stages", std::move(results)}, {"stagesLeft", stagesLeft}});
}

void PrintStageLine(std::ostream& out, const GradedStage& graded) {
    if (!graded.puzzle) {
        out << graded.title << ": cannot be graded, its clue lists have problems (see check)\n";
        return;
    }
    const Puzzle& puzzle = *graded.puzzle;
    const GradeReport& report = graded.report;
    out << graded.title << " " << puzzle.size << "x" << puzzle.size << ": grade "
        << static_cast<int>(report.grade) << " " << GradeName(report.grade) << ", " << report.clues
        << " clues";
    if (puzzle.GivenCount() > 0) {
        out << ", " << puzzle.GivenCount() << " givens";
    }
    // Must come before the look at solutions, whose count says nothing for an undecided stage. A
    // stage with exactly one solution gets no remark.
    if (!graded.decided) {
        out << ", " << kTooHardToDecide;
    } else if (graded.solutions != 1) {
        out << (graded.solutions == 0 ? ", no solution" : ", more than one solution");
    }
    out << "\n";
}

// Stages per board size and grade, for the closing lines.
void PrintMakeup(std::ostream& out, const std::vector<GradedStage>& stages) {
    // The ordered maps make the lines come out by rising size and, within a line, by rising grade.
    // Missing counters start at 0: two 5x5 stages of grade 1 and one of grade 3 give {1: 2, 3: 1}
    // under 5, and a total of 3.
    std::map<int, std::map<Grade, int>> makeup;
    for (const GradedStage& graded : stages) {
        if (graded.puzzle) {
            ++makeup[graded.puzzle->size][graded.report.grade];
        }
    }
    for (const auto& [size, grades] : makeup) {
        int total = 0;
        std::string parts;
        for (const auto& [grade, count] : grades) {
            total += count;
            parts +=
                (parts.empty() ? "" : ", ") + std::string(GradeName(grade)) + " " + std::to_string(count);
        }
        out << size << "x" << size << ": " << total << " stages (" << parts << ")\n";
    }
}

// Refusals come first and are titled by index alone, as no id is passed for them. The makeup
// leaves out stages without a puzzle, so its totals can be lower than the number of stage lines.
void PrintText(std::ostream& out, const TableRead& table, const std::vector<GradedStage>& stages) {
    for (const Refusal& refusal : table.refusals) {
        out << StageTitle(refusal.stage, std::nullopt) << " " << refusal.key << ": " << refusal.message
            << "\n";
    }
    for (const GradedStage& graded : stages) {
        PrintStageLine(out, graded);
    }
    PrintMakeup(out, stages);
}

} // namespace

int RunGrade(const Arguments& arguments, std::ostream& out, std::ostream& err) {
    if (const std::string unknown = arguments.Unknown({"json", "stage", "nodes", "budget"});
        !unknown.empty()) {
        err << "skyline-stages grade: " << unknown << "\n";
        return kExitUsage;
    }
    const auto maxNodes = NodeBudget(arguments, "grade", err);
    // Each step runs only if the one before it gave a value, so the first bad option prints the
    // only message and one test of selection covers all three. The budget is read before the
    // table, so loading the file uses up part of it.
    const auto budget = maxNodes ? ReadRunBudget(arguments, "grade", err) : std::nullopt;
    const auto selection = budget ? SelectStages(arguments, "grade", err) : std::nullopt;
    if (!selection) {
        return kExitUsage;
    }
    const auto& entries = selection->table.stages;
    std::vector<GradedStage> stages;
    // With --stage the refusals have already been narrowed, so a refused element elsewhere in the
    // table does not change the exit status.
    bool allGraded = selection->table.refusals.empty();
    for (const TableEntry& entry : entries) {
        // The test for an empty list lets the first stage through even when loading has used up
        // the budget, so a run over a table with entries grades at least one.
        if (!stages.empty() && budget->Spent()) {
            allGraded = false;
            break;
        }
        stages.push_back(GradeEntry(entry, *maxNodes));
        // An entry without a puzzle spoils the exit status but does not stop the loop.
        allGraded = allGraded && stages.back().puzzle.has_value();
    }
    // Entries that could not be graded are in stages as well, so this difference is purely what
    // the budget left undone.
    const int left = static_cast<int>(entries.size() - stages.size());
    if (arguments.Has("json")) {
        PrintJson(out, selection->path, stages, left);
    } else {
        PrintText(out, selection->table, stages);
    }
    if (left > 0) {
        err << budget->Shortfall("grade", static_cast<int>(stages.size()), static_cast<int>(entries.size()))
            << "\n";
    }
    return allGraded ? kExitClean : kExitProblems;
}

} // namespace stages
