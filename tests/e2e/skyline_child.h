// The real binary as a child process the test holds on to: its stdout read line by line while it
// runs, so a test can act at a moment of the run (kill it there), and its exit status. For a run
// that simply goes to its end, RunSkyline (skyline_process.h).
#pragma once

#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace e2e {

// A headless run of the game on a data home and a script; the table comes from `dataDir` when
// one is given. Stderr goes to `errors` (empty: thrown away).
struct SkylineRun {
    std::filesystem::path home;
    std::filesystem::path script;
    std::optional<std::filesystem::path> dataDir;
    std::filesystem::path errors;
    std::vector<std::string> options; // further command-line options
};

class SkylineProcess {
public:
    explicit SkylineProcess(const SkylineRun& run);
    ~SkylineProcess(); // kills and reaps a child still running
    SkylineProcess(const SkylineProcess&) = delete;
    SkylineProcess& operator=(const SkylineProcess&) = delete;

    [[nodiscard]] bool Started() const { return _pid > 0; }
    // The next line of stdout, without its newline; none once the child has closed it.
    [[nodiscard]] std::optional<std::string> ReadLine();
    // Reads until the result line of script line `number`; false when stdout ended first.
    bool WaitForScriptLine(int number);
    // SIGKILL unless another signal is given.
    void Kill(int signal = SIGKILL);
    // The exit code, or -signal when a signal ended the child. Reads and drops unread output.
    int Wait();

private:
    pid_t _pid = -1;
    int _out = -1;
    std::string _buffer;
    std::optional<int> _status;
};

} // namespace e2e
