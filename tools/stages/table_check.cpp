/*
 * Checks a table's text stage by stage and gathers everything found into one list ordered by
 * stage. CheckTable reads the text, copies the reader's refusals, then runs CheckStage on each
 * accepted record until the deadline. CheckStage does the cheap checks of the record first and
 * solves the board only if ReadShape yields a puzzle. The map of ids is shared across those calls,
 * so stages must be checked in file order for a repeat to name the first holder.
 */
#include "tools/stages/table_check.h"

#include "json_io/outside_json.h"
#include "puzzle/solver.h"
#include "puzzle/stage_themes.h"
#include "tools/stages/sky_color.h"

#include <algorithm>
#include <map>
#include <set>

namespace stages {
namespace {

void CheckStage(const TableEntry& entry, int maxSize, std::int64_t maxNodes, std::map<int, int>& firstOfId,
                std::vector<StageProblem>& problems) {
    const cfg::Stage& stage = entry.stage;
    auto problem = [&](std::string key, std::string message) {
        problems.push_back({entry.index, stage.Id(), std::move(key), std::move(message)});
    };
    // emplace leaves an existing entry alone, so every repeat points at the first holder: with one
    // id at stages 0, 3 and 5, both 3 and 5 name stage 0.
    const auto [first, isNew] = firstOfId.emplace(stage.Id(), entry.index);
    if (!isNew) {
        problem("id", "id " + std::to_string(stage.Id()) + " is already the id of stage " +
                          std::to_string(first->second));
    }
    if (!IsSkyColor(stage.SkyColor())) {
        problem("SkyColor",
                "\"" + json_io::TextExcerpt(stage.SkyColor()) +
                    "\" is not an HTML colour's hex digits (RGB, RGBA, RRGGBB or RRGGBBAA, no #)");
    }
    if (FindTheme(stage.Theme()) == nullptr) {
        problem("Theme",
                "\"" + json_io::TextExcerpt(stage.Theme()) + "\" is not a theme token (" + ThemeList() + ")");
    }
    if (!entry.givens.is_null()) {
        problem(kGivensKey, "the game has no given heights: it would start this board empty");
    }
    // Givens reported above are still read into the puzzle, so the solution count below is for the
    // board with them in place.
    const StageShape shape = ReadShape(entry, maxSize);
    for (const ShapeProblem& fault : shape.problems) {
        problem(fault.key, fault.message);
    }
    if (!shape.puzzle) {
        return;
    }
    const SolveResult solved = Solve(*shape.puzzle, 2, maxNodes);
    if (!solved.Decided()) {
        problem("", kTooHardToDecide);
    } else if (solved.Count() == 0) {
        problem("", "no solution");
    } else if (solved.Count() > 1) {
        problem("", "more than one solution (skyline-stages solve shows two)");
    }
    // The solver keeps every board its own propagation completes, without asking the game; the
    // game's rules judge each one here on the record itself, so a fault in the solver's reasoning
    // or in the board rules shows up here instead of in a shipped stage.
    for (const Grid& grid : solved.solutions) {
        // This also runs when the search was undecided or found two boards, so each board it kept
        // is judged.
        if (!GameAccepts(stage, grid, shape.puzzle->size)) {
            problem("", "a solution the solver found fails the game's rule check");
        }
    }
}

} // namespace

// One stage can have several problems, and the set counts it once.
int TableCheck::StagesWithProblems() const {
    std::set<int> stages;
    for (const StageProblem& problem : problems) {
        stages.insert(problem.stage);
    }
    return static_cast<int>(stages.size());
}

TableCheck CheckTable(std::string_view text, int maxSize, std::int64_t maxNodes,
                      std::chrono::steady_clock::time_point deadline) {
    TableCheck check;
    const TableRead read = ReadTable(text);
    check.stageCount = read.elementCount;
    for (const Refusal& refusal : read.refusals) {
        check.problems.push_back({refusal.stage, std::nullopt, refusal.key, refusal.message});
    }
    std::map<int, int> firstOfId;
    for (const TableEntry& entry : read.stages) {
        // The first stage is exempt, so even a deadline already past gives some result. Refused
        // records count in stageCount but in neither of the other two: of 10 elements with 2
        // refused, stopping after 3 leaves 5.
        if (check.stagesChecked > 0 && std::chrono::steady_clock::now() >= deadline) {
            check.stagesLeft = static_cast<int>(read.stages.size()) - check.stagesChecked;
            break;
        }
        CheckStage(entry, maxSize, maxNodes, firstOfId, check.problems);
        ++check.stagesChecked;
    }
    // Refusals were added before any check ran, so sorting puts them among their stage's other
    // problems, with stage -1 in front. A stable sort keeps each stage's problems in the order
    // they were found.
    std::stable_sort(check.problems.begin(), check.problems.end(),
                     [](const StageProblem& a, const StageProblem& b) { return a.stage < b.stage; });
    return check;
}

} // namespace stages
