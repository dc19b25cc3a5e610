#include "engine/services/publisher_sdk.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "json_io/json_text.h"
#include "engine/services/player_prefs.h"
#include "engine/services/runtime_state.h"
#include "engine/services/user_data.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

RuntimeState<PublisherSdk>& State() {
    static RuntimeState<PublisherSdk> state;
    return state;
}

// gmtime_r fills a struct of our own, where gmtime would hand out a shared static one.
std::string UtcNow() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// Opened as the store reads its file: never through a link (which could aim the append at any file
// of the player's), never blocking (a FIFO would hang the victory), and only a regular file.
int OpenLog(const std::filesystem::path& file, std::string& error) {
    const int fd = ::open(
        file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = errno == ELOOP ? "it is a symbolic link" : std::strerror(errno);
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = "it is not a regular file";
        ::close(fd);
        return -1;
    }
    return fd;
}

// One write of the whole line with O_APPEND, so two runs writing at once never interleave lines.
bool AppendLine(const std::filesystem::path& file, const std::string& line, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    const int fd = OpenLog(file, error);
    if (fd < 0) {
        return false;
    }
    ssize_t written = ::write(fd, line.data(), line.size());
    if (written != static_cast<ssize_t>(line.size())) {
        error = written < 0 ? std::strerror(errno) : "short write";
    }
    ::close(fd);
    return written == static_cast<ssize_t>(line.size());
}

} // namespace

PublisherSdk& PublisherSdk::GetAPI() { return State().Get(); }

PublisherSdk::PublisherSdk(Runtime& runtime) : _runtime(runtime) {
    // The hook captures a bare this, so the object must stay at its address for as long as the
    // runtime can call it.
    runtime.AddHook(FramePhase::AfterInput, [this] { OnFrame(); });
}

void PublisherSdk::AddReadyListener(std::function<void()> listener) {
    if (!listener) {
        return;
    }
    if (_ready) {
        // At frame 7 this gives 8, so a listener added by a callback during OnFrame waits for the
        // next pass.
        _due.push_back({_runtime.Clock().frameCount + 1, std::move(listener)});
    } else {
        _readyListeners.push_back(std::move(listener));
    }
}

void PublisherSdk::Init(std::optional<Parameters> parameters) {
    if (_initialised) {
        LogWarning("SDK: Init called again; ignored");
        return;
    }
    _initialised = true;
    _readyFrame = _runtime.Clock().frameCount + 1;
    std::size_t count = parameters ? parameters->size() : 0;
    // The listener count shows whether a caller got its listener in before Init: a real SDK may
    // report readiness from inside Init, and a listener added after it would miss that.
    Log("SDK: initialising the local stand-in (no network), " + std::to_string(count) + " parameter(s), " +
        std::to_string(_readyListeners.size()) + " ready listener(s) waiting");
}

void PublisherSdk::LevelCompleted(std::int64_t level, std::function<void()> onComplete,
                                  std::optional<std::string> levelName) {
    if (!_initialised) {
        LogWarning("SDK: level-completed notice before Init");
    }
    std::string line =
        "{\"event\": \"level_completed\", \"level\": " + std::to_string(level) + ", \"name\": ";
    if (levelName) {
        json_io::AppendJsonString(line, *levelName);
    } else {
        line += "null";
    }
    line += ", \"time\": \"" + UtcNow() + "\"}\n";
    // A game that leaves the data home to another one writes nothing there, this log included.
    std::filesystem::path file = UserDataDirectory() / kEventLogFileName;
    std::string error;
    if (!PlayerPrefs::IsReadOnly() && !AppendLine(file, line, error)) {
        LogError("SDK: could not record the notice in [" + file.string() + "]: " + error);
    }
    Log("SDK: level completed " + std::to_string(level) + (levelName ? " (" + *levelName + ")" : ""));
    if (onComplete) {
        _due.push_back({_runtime.Clock().frameCount + 1, std::move(onComplete)});
    }
}

void PublisherSdk::OnFrame() {
    const long frame = _runtime.Clock().frameCount;
    // Callbacks may add listeners or send notices; what they add waits for a later frame.
    std::vector<std::function<void()>> now;
    // _readyFrame is 0 before Init, so the frame test alone would pass too early.
    if (_initialised && !_ready && frame >= _readyFrame) {
        _ready = true;
        Log("SDK: ready");
        now = std::move(_readyListeners);
        _readyListeners.clear();
    }
    // Ready listeners are already in the list, so they run before the answers due on the same
    // frame.
    std::erase_if(_due, [&](Due& d) {
        if (d.frame > frame) {
            return false;
        }
        now.push_back(std::move(d.callback));
        return true;
    });
    // Looping over the local list matters: a callback may push to _due and reallocate it.
    for (auto& callback : now) {
        callback();
    }
}

} // namespace engine
