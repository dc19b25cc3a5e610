// The engine log: one line per message to stderr and to every installed sink.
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
