// solve FILE: each stage's solution as a board, or why it has none or more than one.
#include "puzzle/solver.h"
#include "tools/stages/command_support.h"
#include "tools/stages/grid_text.h"
#include "tools/stages/stage_records.h"

namespace stages {
namespace {

// Decided is asked before the count, because boards found by a search that ran out of nodes don't
// settle how many there are. The default case can promise "two of them" only because RunSolve asks
// the solver for at most two solutions.
std::string CountText(const SolveResult& solved) {
    if (!solved.Decided()) {
        return std::string(kTooHardToDecide) + " (" + std::to_string(solved.nodes) + " search nodes)";
    }
    switch (solved.Count()) {
    case 0:
        return "no solution";
    case 1:
        return "one solution";
    default:
        return "more than one solution; two of them";
    }
}

} // namespace

// Returns the usage code when an option or the selection is bad, the problems code when a selected
// stage is refused, has no puzzle, is not proved unique or was not reached, and the clean code
// otherwise. Reports go to out, while usage errors and the shortfall go to err.
int RunSolve(const Arguments& arguments, std::ostream& out, std::ostream& err) {
    if (const std::string unknown = arguments.Unknown({"json", "stage", "nodes", "budget"});
        !unknown.empty()) {
        err << "skyline-stages solve: " << unknown << "\n";
        return kExitUsage;
    }
    // Each step runs only if the one before it gave a value, so the single test of selection
    // covers all three. The later uses of *maxNodes and budget-> depend on this chain.
    const auto maxNodes = NodeBudget(arguments, "solve", err);
    const auto budget = maxNodes ? ReadRunBudget(arguments, "solve", err) : std::nullopt;
    const auto selection = budget ? SelectStages(arguments, "solve", err) : std::nullopt;
    if (!selection) {
        return kExitUsage;
    }
    const bool json = arguments.Has("json");
    bool allUnique = selection->table.refusals.empty();
    nlohmann::ordered_json results = nlohmann::ordered_json::array();

    for (const Refusal& refusal : selection->table.refusals) {
        if (json) {
            results.push_back(
                {{"stage", refusal.stage}, {"problems", {refusal.key + ": " + refusal.message}}});
        } else {
            out << StageTitle(refusal.stage, std::nullopt) << " " << refusal.key << ": " << refusal.message
                << "\n";
        }
    }
    const auto& stages = selection->table.stages;
    int reached = 0;
    for (const TableEntry& entry : stages) {
        // The budget is looked at only between stages, and never before the first, so a run always
        // handles at least one readable stage. A solve under way is bounded by maxNodes instead.
        if (reached > 0 && budget->Spent()) {
            allUnique = false;
            break;
        }
        ++reached;
        const std::string title = StageTitle(entry.index, entry.stage.Id());
        // Passing kMaxSize replaces the default kGameMaxSize, so the limit for shipped boards does
        // not apply here.
        const StageShape shape = ReadShape(entry, kMaxSize);
        nlohmann::ordered_json result = {
            {"stage", entry.index}, {"id", entry.stage.Id()}, {"name", entry.stage.Name()}};
        // Shape problems are reported only when they leave no puzzle. A stage whose sole problem
        // is a list shorter than the first still has one and is solved below.
        if (!shape.puzzle) {
            allUnique = false;
            nlohmann::ordered_json problems = nlohmann::ordered_json::array();
            for (const ShapeProblem& problem : shape.problems) {
                problems.push_back(problem.key + ": " + problem.message);
                if (!json) {
                    out << title << " " << problem.key << ": " << problem.message << "\n";
                }
            }
            result["problems"] = std::move(problems);
            results.push_back(std::move(result));
            continue;
        }
        const Puzzle& puzzle = *shape.puzzle;
        // A limit of 2 is enough to tell none, one and several apart without listing every board.
        const SolveResult solved = Solve(puzzle, 2, *maxNodes);
        allUnique = allUnique && solved.Unique();
        if (json) {
            nlohmann::ordered_json grids = nlohmann::ordered_json::array();
            for (const Grid& grid : solved.solutions) {
                grids.push_back(GridJson(grid, puzzle.size));
            }
            result["size"] = puzzle.size;
            if (puzzle.GivenCount() > 0) {
                result["givens"] = GridJson(GivensOf(puzzle), puzzle.size);
            }
            result["decided"] = solved.Decided();
            result["solutions"] = solved.Count();
            result["grids"] = std::move(grids);
            result["nodes"] = solved.nodes;
            results.push_back(std::move(result));
            continue;
        }
        out << title << " \"" << entry.stage.Name() << "\", " << puzzle.size << "x" << puzzle.size << ": "
            << CountText(solved) << "\n";
        if (puzzle.GivenCount() > 0) {
            out << puzzle.GivenCount() << " given heights, marked *\n";
        }
        // In text an undecided stage shows just its clues and givens, even if the search had found
        // a board. The JSON branch lists such boards under "grids", next to "decided".
        if (!solved.Decided() || solved.Count() == 0) {
            out << RenderBoard(puzzle);
            continue;
        }
        for (const Grid& grid : solved.solutions) {
            out << RenderBoard(puzzle, grid);
        }
    }
    if (json) {
        // With 10 readable stages and a stop after 4, stagesLeft is 6. Refused records are not
        // part of that number, as they are listed apart from stages.
        PrintJsonReport(out, {{"file", selection->path},
                              {"stages", std::move(results)},
                              {"stagesLeft", static_cast<int>(stages.size()) - reached}});
    }
    if (reached < static_cast<int>(stages.size())) {
        err << budget->Shortfall("solve", reached, static_cast<int>(stages.size())) << "\n";
    }
    return allUnique ? kExitClean : kExitProblems;
}

} // namespace stages
