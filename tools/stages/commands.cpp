/*
 * Picks the command named by the first argument and hands it the remaining ones, already parsed.
 * The exit status of that command is returned unchanged. Help and an unknown command are answered
 * here, with the same usage text.
 */
#include "tools/stages/commands.h"

#include "puzzle/solver.h"
#include "tools/stages/command_support.h"

#include <string>

namespace stages {
namespace {

// The default limits and the wording for undecided stages are spliced in from the constants the
// commands use, so the help follows when those change. The option lists are plain text and have to
// be kept in step with the names each command passes to Unknown.
std::string Usage() {
    return "usage: skyline-stages COMMAND ...\n"
           "  check FILE [--max-size N] [--nodes K] [--budget SECONDS] [--json]\n"
           "                                        every problem of a stage table (exit 1 if any)\n"
           "  solve FILE [--stage I] [--nodes K] [--budget SECONDS] [--json]\n"
           "                                        each stage's solution, or why there is none or more\n"
           "  grade FILE [--stage I] [--nodes K] [--budget SECONDS] [--json]\n"
           "                                        the hardest deduction each stage needs, and its clues\n"
           "  generate --size N --count K --difficulty D --seed S\n"
           "           [--first-id I] [--theme T] [--sky HEX] [--budget SECONDS] [--json]\n"
           "                                        new uniquely solvable stages, as table records\n"
           "grades: 1 bounds, 2 singles, 3 orderings, 4 crossing, 5 guess; sizes 1 to 9\n"
           "--nodes: the solver's search budget per stage (default " +
           std::to_string(kDefaultNodeBudget) +
           "); a stage beyond it is\n"
           "         reported as " +
           kTooHardToDecide +
           "\n"
           "--budget: seconds a whole check, solve or grade may take (default " +
           std::to_string(kDefaultRunSeconds) +
           "); the run then says how far\n"
           "          it got and exits 1; for generate, seconds each stage may take (default " +
           std::to_string(kDefaultGenerateSeconds) + ")\n";
}

} // namespace

int RunStageTool(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    // The empty test has to come first, since front() on an empty span is undefined. Usage that
    // was asked for goes to out with status 0; a call without arguments gets it on err with status
    // 2.
    if (args.empty() || args.front() == "--help" || args.front() == "help") {
        (args.empty() ? err : out) << Usage();
        return args.empty() ? kExitUsage : kExitClean;
    }
    const std::string& command = args.front();
    // The command word is cut off, so Positional() holds just the words after it. Of the options
    // in the usage text, --json is the one that takes no value.
    const Arguments arguments(args.subspan(1), {"json"});
    if (command == "check") {
        return RunCheck(arguments, out, err);
    }
    if (command == "solve") {
        return RunSolve(arguments, out, err);
    }
    if (command == "grade") {
        return RunGrade(arguments, out, err);
    }
    if (command == "generate") {
        return RunGenerate(arguments, out, err);
    }
    err << "skyline-stages: unknown command \"" << command << "\"\n" << Usage();
    return kExitUsage;
}

} // namespace stages
