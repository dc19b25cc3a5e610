// What the four commands share: their entry points, reading the table file and narrowing it to
// --stage, the --budget and --nodes limits, the --json report and naming a stage in messages.
#pragma once

#include "tools/stages/arguments.h"
#include "tools/stages/puzzle_names.h"
#include "tools/stages/table_reading.h"

#include <chrono>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>

namespace stages {

inline constexpr int kExitClean = 0;
inline constexpr int kExitProblems = 1;
inline constexpr int kExitUsage = 2;

// How long generate searches for each stage unless told otherwise.
inline constexpr int kDefaultGenerateSeconds = 10;
// How long check, solve and grade may take over a whole table unless told otherwise: a few minutes,
// where a large table of hard 9 x 9 stages would take hours at the per-stage node budget.
inline constexpr int kDefaultRunSeconds = 300;

int RunCheck(const Arguments& arguments, std::ostream& out, std::ostream& err);
int RunSolve(const Arguments& arguments, std::ostream& out, std::ostream& err);
int RunGrade(const Arguments& arguments, std::ostream& out, std::ostream& err);
int RunGenerate(const Arguments& arguments, std::ostream& out, std::ostream& err);

// The shipped table is a few tens of kilobytes; this leaves room for tables far larger than any
// game would ship while keeping a runaway file from eating the memory.
inline constexpr std::uintmax_t kMaxTableBytes = 16u << 20;

// The whole file, or none with one line on err: a file that is not regular (a directory, a
// device, a pipe) or larger than kMaxTableBytes is not read.
[[nodiscard]] std::optional<std::string> ReadTextFile(const std::string& path, std::ostream& err);

// Writes a --json report, indented. A path from the command line may hold bytes that are not UTF-8,
// which become U+FFFD instead of stopping the print.
void PrintJsonReport(std::ostream& out, const nlohmann::ordered_json& report);

// A number of seconds, fractions allowed, above 0 and at most a day.
[[nodiscard]] std::optional<double> ReadSeconds(const std::string& text);

// The time a whole check, solve or grade may take, from --budget. It is looked at before each stage
// after the first, so a run ends at most one stage's search (bounded by --nodes) past it.
class RunBudget {
public:
    explicit RunBudget(double seconds);
    [[nodiscard]] bool Spent() const { return std::chrono::steady_clock::now() >= _deadline; }
    [[nodiscard]] std::chrono::steady_clock::time_point Deadline() const { return _deadline; }
    // The closing line of a run the budget cut short: how far it got, and how to go further.
    [[nodiscard]] std::string Shortfall(const std::string& command, int done, int total) const;

private:
    double _seconds;
    std::chrono::steady_clock::time_point _deadline;
};

// From --budget, kDefaultRunSeconds when absent; none, after a line on err, when the option is bad.
[[nodiscard]] std::optional<RunBudget> ReadRunBudget(const Arguments& arguments, const std::string& command,
                                                     std::ostream& err);

// "stage 3 (id 4)", or "stage 3" without an id, or "table" for index -1.
[[nodiscard]] std::string StageTitle(int index, std::optional<int> id);

// The solver's budget per stage from --nodes, kDefaultNodeBudget when absent; none, after a
// line on err, when the option is bad.
[[nodiscard]] std::optional<std::int64_t> NodeBudget(const Arguments& arguments, const std::string& command,
                                                     std::ostream& err);

// Reads the table file named by the command's one positional word and narrows it to --stage
// when given. None, after a line on err, on a usage or I/O error.
struct StageSelection {
    TableRead table;
    std::string path;
};
[[nodiscard]] std::optional<StageSelection> SelectStages(const Arguments& arguments,
                                                         const std::string& command, std::ostream& err);

} // namespace stages
