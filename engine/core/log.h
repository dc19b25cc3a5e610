// The engine log: one line per message to stderr and to every installed sink.
//
// A line starts with its module in capitals, one spelling per module ("RENDER: ..."); a call's name
// may follow when it says which call refused ("CORE: SetParent: ..."). Modules by room:
//   engine/  core CORE, render and GL RENDER, audio AUDIO, physics PHYSICS, input INPUT, ui UI,
//            tween TWEEN, overlay OVERLAY, device DEVICE, automation SCRIPT; services: preferences
//            PREFS, resources RESOURCES, shipped data DATA, publisher SDK; backends: WINDOW, FONT,
//            SCREENSHOT, SHOWCASE, HEADLESS, WEB
//   game/    board BOARD, camera CAMERA, data DATA, flow FLOW, lobby LOBBY, scenery SCENERY,
//            ui UI, util UTIL, audio AUDIO, automation SCRIPT
//   content/ CONTENT, puzzle/ PUZZLE, app/ APP (its script session SCRIPT)
// The game's Chinese error lines and the test window's "Next Level" and "Replay" keep their given
// text.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

void Log(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);
void LogAt(LogLevel level, std::string_view text);

using LogSink = std::function<void(LogLevel, const std::string&)>;

// Installs a sink for its lifetime; tests use it to read what was logged.
class ScopedLogSink {
public:
    explicit ScopedLogSink(LogSink sink);
    ~ScopedLogSink();
    ScopedLogSink(const ScopedLogSink&) = delete;
    ScopedLogSink& operator=(const ScopedLogSink&) = delete;

private:
    int _id;
};

// Collects every line logged while it lives.
class LogCapture {
public:
    LogCapture();

    struct Line {
        LogLevel level;
        std::string text;
    };

    [[nodiscard]] const std::vector<Line>& Lines() const { return _lines; }
    [[nodiscard]] int Count(LogLevel level) const;
    // Lines of the level whose text contains the fragment.
    [[nodiscard]] int CountContaining(LogLevel level, std::string_view fragment) const;
    [[nodiscard]] bool Contains(std::string_view fragment) const;
    void Clear() { _lines.clear(); }

private:
    std::vector<Line> _lines;
    ScopedLogSink _sink;
};

// Silences stderr output while it lives (sinks still receive lines); for tests that provoke
// errors on purpose.
class ScopedQuietLog {
public:
    ScopedQuietLog();
    ~ScopedQuietLog();
    ScopedQuietLog(const ScopedQuietLog&) = delete;
    ScopedQuietLog& operator=(const ScopedQuietLog&) = delete;

private:
    bool _previous;
};

} // namespace engine
