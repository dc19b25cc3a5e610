// The real skyline binary run headless as a child process, its results read back line by line.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace e2e {

struct ProcessRun {
    int exitCode = -1;              // -1 when the process did not end by itself
    std::vector<std::string> lines; // stdout, one entry per line
    std::string log;                // stderr

    // Each stdout line parsed; a line that is no JSON object fails the test that asks.
    [[nodiscard]] std::vector<nlohmann::json> Results() const;
    // The "state" of each state command, in order.
    [[nodiscard]] std::vector<nlohmann::json> States() const;
    // The results that were not ok, and the end of the log: what a failing test shows.
    [[nodiscard]] std::string Trouble() const;
};

// `skyline --headless <arguments>`, stderr kept in `logFile`.
[[nodiscard]] ProcessRun RunSkyline(const std::string& arguments, const std::filesystem::path& logFile);
// Any shell command line (an installed copy of the game, cmake), stderr kept in `logFile`.
[[nodiscard]] ProcessRun RunCommand(const std::string& command, const std::filesystem::path& logFile);

// A script of the project's own, under tests/e2e/scripts/.
[[nodiscard]] std::filesystem::path ScriptPath(const std::string& name);

} // namespace e2e
