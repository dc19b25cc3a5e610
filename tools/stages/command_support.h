// What the four commands share: their entry points, reading the table file, naming a stage in
// messages and grids in machine output.
#pragma once

#include "tools/stages/arguments.h"
#include "tools/stages/puzzle.h"
#include "tools/stages/table_reading.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>

namespace stages {

inline constexpr int kExitClean = 0;
inline constexpr int kExitProblems = 1;
inline constexpr int kExitUsage = 2;

int RunCheck(const Arguments& arguments, std::ostream& out, std::ostream& err);
int RunSolve(const Arguments& arguments, std::ostream& out, std::ostream& err);
int RunGrade(const Arguments& arguments, std::ostream& out, std::ostream& err);
int RunGenerate(const Arguments& arguments, std::ostream& out, std::ostream& err);

// The whole file, or none with one line on err.
[[nodiscard]] std::optional<std::string> ReadTextFile(const std::string& path, std::ostream& err);

// "stage 3 (id 4)", or "stage 3" without an id, or "table" for index -1.
[[nodiscard]] std::string StageTitle(int index, std::optional<int> id);

// Rows of heights, row 0 first, as the game indexes cells [row, column].
[[nodiscard]] nlohmann::ordered_json GridJson(const Grid& grid, int size);

// Reads the table file named by the command's one positional word and narrows it to --stage
// when given. None, after a line on err, on a usage or I/O error.
struct StageSelection {
    TableRead table;
    std::string path;
};
[[nodiscard]] std::optional<StageSelection> SelectStages(const Arguments& arguments,
                                                         const std::string& command, std::ostream& err);

} // namespace stages
