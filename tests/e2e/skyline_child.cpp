/*
 * Starts the game binary with its stdout on a pipe and hands that output to the test a line at a
 * time. The constructor leaves _pid at -1 when the pipe or the spawn fails, and Kill and Wait then
 * touch no process. Wait stores the decoded status in _status; from then on the pid is neither
 * signalled nor waited for again, as the system may have given it to another process.
 */
#include "e2e/skyline_child.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

extern char** environ;

namespace e2e {

SkylineProcess::SkylineProcess(const SkylineRun& run) {
    std::vector<std::string> arguments{SKYLINE_BINARY, "--headless",      "--seed",   "7",
                                       "--data-home",  run.home.string(), "--script", run.script.string()};
    if (run.dataDir) {
        arguments.insert(arguments.end(), {"--data-dir", run.dataDir->string()});
    }
    arguments.insert(arguments.end(), run.options.begin(), run.options.end());
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        // These pointers lead into the strings of arguments, which must not change or grow until
        // the spawn is done.
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    const std::string errors = run.errors.empty() ? std::string("/dev/null") : run.errors.string();
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    if (::posix_spawn(&_pid, SKYLINE_BINARY, &actions, nullptr, argv.data(), environ) != 0) {
        _pid = -1;
    }
    // The parent has to give up its own write end, or read would never report the end of the
    // child's output.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    _out = pipeFds[0];
}

SkylineProcess::~SkylineProcess() {
    if (_pid > 0 && !_status) {
        Kill();
        Wait();
    }
    if (_out >= 0) {
        ::close(_out);
    }
}

std::optional<std::string> SkylineProcess::ReadLine() {
    for (;;) {
        if (const auto end = _buffer.find('\n'); end != std::string::npos) {
            std::string line = _buffer.substr(0, end);
            _buffer.erase(0, end + 1);
            return line;
        }
        char chunk[4096];
        const ssize_t got = ::read(_out, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return std::nullopt;
        }
        _buffer.append(chunk, static_cast<std::size_t>(got));
    }
}

bool SkylineProcess::WaitForScriptLine(int number) {
    while (const std::optional<std::string> line = ReadLine()) {
        // Parsing without exceptions turns a line that is no JSON into a discarded value, which is
        // no object and is passed over.
        const nlohmann::json result = nlohmann::json::parse(*line, nullptr, false);
        if (result.is_object() && result.value("line", 0) == number) {
            return true;
        }
    }
    return false;
}

void SkylineProcess::Kill(int signal) {
    if (_pid > 0 && !_status) {
        ::kill(_pid, signal);
    }
}

int SkylineProcess::Wait() {
    if (_pid <= 0) {
        return -1;
    }
    if (!_status) {
        // Draining comes before waitpid, because a child blocked on a full pipe would never exit.
        while (ReadLine()) {
        }
        int status = 0;
        while (::waitpid(_pid, &status, 0) < 0 && errno == EINTR) {
        }
        // An exit with code 1 gives 1, a death by SIGKILL gives -9.
        _status = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? -WTERMSIG(status) : -1;
    }
    return *_status;
}

} // namespace e2e
