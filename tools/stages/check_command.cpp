// check FILE: every problem of a stage table, one line each, and a closing count.
#include "tools/stages/command_support.h"
#include "tools/stages/table_check.h"

namespace stages {

// Options are vetted first, then the file is read, and only then does CheckTable run, so a usage
// or I/O error exits with 2 before anything is written to out.
int RunCheck(const Arguments& arguments, std::ostream& out, std::ostream& err) {
    if (const std::string unknown = arguments.Unknown({"json", "max-size", "nodes", "budget"});
        !unknown.empty()) {
        err << "skyline-stages check: " << unknown << "\n";
        return kExitUsage;
    }
    if (arguments.Positional().size() != 1) {
        err << "skyline-stages check: give one stage table file\n";
        return kExitUsage;
    }
    std::string error;
    // error, not the returned number, tells whether --max-size was acceptable, which is why it is
    // tested right after the fallback has been applied. Without the option the limit is
    // kGameMaxSize, while kMaxSize caps what may be asked for.
    const int maxSize =
        static_cast<int>(arguments.Integer("max-size", 1, kMaxSize, error).value_or(kGameMaxSize));
    if (!error.empty()) {
        err << "skyline-stages check: " << error << "\n";
        return kExitUsage;
    }
    const auto maxNodes = NodeBudget(arguments, "check", err);
    // Skipped when --nodes was refused, so one message is printed and the single test of budget
    // below covers both options. Past that test maxNodes holds a value too. The clock starts here,
    // so reading the file counts against the budget.
    const auto budget = maxNodes ? ReadRunBudget(arguments, "check", err) : std::nullopt;
    if (!budget) {
        return kExitUsage;
    }
    const std::string& path = arguments.Positional().front();
    const auto text = ReadTextFile(path, err);
    if (!text) {
        return kExitUsage;
    }
    const TableCheck check = CheckTable(*text, maxSize, *maxNodes, budget->Deadline());

    if (arguments.Has("json")) {
        nlohmann::ordered_json problems = nlohmann::ordered_json::array();
        for (const StageProblem& problem : check.problems) {
            problems.push_back({{"stage", problem.stage},
                                {"id", problem.id ? nlohmann::ordered_json(*problem.id) : nullptr},
                                {"key", problem.key},
                                {"message", problem.message}});
        }
        PrintJsonReport(out, {{"file", path},
                              {"stages", check.stageCount},
                              {"clean", check.Clean()},
                              {"problems", std::move(problems)},
                              {"stagesLeft", check.stagesLeft}});
    } else {
        for (const StageProblem& problem : check.problems) {
            // The key is set off by a space only when there is one: "stage 3 (id 4) KEY: message",
            // or "table: message" for a problem of the whole table.
            out << StageTitle(problem.stage, problem.id) << (problem.key.empty() ? "" : " " + problem.key)
                << ": " << problem.message << "\n";
        }
        out << path << ": " << check.stageCount << " stages, ";
        if (check.problems.empty()) {
            out << "no problems\n";
        } else {
            out << check.problems.size() << " problems in " << check.StagesWithProblems() << " stages\n";
        }
    }
    // Goes to err, so the report on out stays parseable with --json. The total is rebuilt from
    // both counts: 40 checked and 60 left reads "after 40 of 100 stages; the other 60".
    if (check.stagesLeft > 0) {
        err << budget->Shortfall("check", check.stagesChecked, check.stagesChecked + check.stagesLeft)
            << "\n";
    }
    return check.Clean() ? kExitClean : kExitProblems;
}

} // namespace stages
