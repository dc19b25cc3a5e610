// What the four commands share: their entry points, reading the table file and naming a stage in
// messages.
#pragma once

#include "tools/stages/arguments.h"
#include "tools/stages/puzzle_names.h"
#include "tools/stages/table_reading.h"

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
