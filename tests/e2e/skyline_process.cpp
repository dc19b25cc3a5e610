/*
 * Runs a shell command to its end and gathers what came of it: stdout split into lines, stderr by
 * way of a log file, and an exit code. RunSkyline puts the binary's path and the headless flag in
 * front of its arguments and leaves the rest to RunCommand. The ProcessRun that comes back holds
 * plain text; Results parses it anew on each call, and States builds on Results.
 */
#include "e2e/skyline_process.h"

#include "engine/services/scratch_folder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>

namespace e2e {

using nlohmann::json;

std::vector<json> ProcessRun::Results() const {
    std::vector<json> results;
    for (const std::string& line : lines) {
        // Parsing without exceptions turns bad text into a discarded value. It is still pushed, so
        // the results keep the positions of the lines, and States has to ask is_object before it
        // looks for a key.
        json parsed = json::parse(line, nullptr, false);
        EXPECT_TRUE(parsed.is_object()) << "not a JSON object: " << line;
        results.push_back(std::move(parsed));
    }
    return results;
}

std::vector<json> ProcessRun::States() const {
    std::vector<json> states;
    for (const json& result : Results()) {
        if (result.is_object() && result.contains("state")) {
            states.push_back(result["state"]);
        }
    }
    return states;
}

std::string ProcessRun::Trouble() const {
    std::string text = "exit code " + std::to_string(exitCode) + "\n";
    for (const std::string& line : lines) {
        if (line.find("\"ok\":true") == std::string::npos) {
            text += line + "\n";
        }
    }
    constexpr std::size_t LogTail = 4000;
    // A log of 5000 characters is cut to its last 4000, from offset 1000 on.
    text += "log:\n" + (log.size() > LogTail ? log.substr(log.size() - LogTail) : log);
    return text;
}

ProcessRun RunSkyline(const std::string& arguments, const std::filesystem::path& logFile) {
    return RunCommand(std::string(SKYLINE_BINARY) + " --headless " + arguments, logFile);
}

ProcessRun RunCommand(const std::string& commandLine, const std::filesystem::path& logFile) {
    const std::string command = commandLine + " 2>'" + logFile.string() + "'";
    ProcessRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        ADD_FAILURE() << "cannot start " << command;
        return run;
    }
    std::string text;
    char buffer[4096];
    // Reading goes on to the end of the stream before pclose, which waits for the child; a child
    // with a full pipe could not finish otherwise.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        text.append(buffer, n);
    }
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    for (std::size_t begin = 0, end; (end = text.find('\n', begin)) != std::string::npos; begin = end + 1) {
        run.lines.push_back(text.substr(begin, end - begin));
    }
    run.log = engine::testing_support::ReadText(logFile);
    return run;
}

std::filesystem::path ScriptPath(const std::string& name) {
    return std::filesystem::path(SKYLINE_E2E_SCRIPTS) / name;
}

} // namespace e2e
