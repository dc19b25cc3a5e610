#include "tools/stages/commands.h"

#include "tools/stages/command_support.h"

namespace stages {
namespace {

constexpr const char* kUsage =
    "usage: skyline-stages COMMAND ...\n"
    "  check FILE [--max-size N] [--json]    every problem of a stage table (exit 1 if any)\n"
    "  solve FILE [--stage I] [--json]       each stage's solution, or why there is none or more\n"
    "  grade FILE [--stage I] [--json]       the hardest deduction each stage needs, and its clues\n"
    "  generate --size N --count K --difficulty D --seed S\n"
    "           [--first-id I] [--theme T] [--sky HEX] [--json]\n"
    "                                        new uniquely solvable stages, as table records\n"
    "grades: 1 bounds, 2 singles, 3 orderings, 4 crossing, 5 guess; sizes 1 to 9\n";

} // namespace

int RunStageTool(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    if (args.empty() || args.front() == "--help" || args.front() == "help") {
        (args.empty() ? err : out) << kUsage;
        return args.empty() ? kExitUsage : kExitClean;
    }
    const std::string& command = args.front();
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
    err << "skyline-stages: unknown command \"" << command << "\"\n" << kUsage;
    return kExitUsage;
}

} // namespace stages
