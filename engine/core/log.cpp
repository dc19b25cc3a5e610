/*
 * Sends each message to stderr and then to the installed sinks. The level shortcuts all end in
 * LogAt, which reads two pieces of process-wide state: the sink list and the quiet flag. The
 * scoped classes change that state when built and undo it when destroyed.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

struct SinkEntry {
    int id;
    LogSink sink;
};

std::vector<SinkEntry>& Sinks() {
    static std::vector<SinkEntry> sinks;
    return sinks;
}

int g_nextSinkId = 1;
bool g_quiet = false;

const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Warning:
        return "WARNING: ";
    case LogLevel::Error:
        return "ERROR: ";
    case LogLevel::Info:
        break;
    }
    return "";
}

} // namespace

void LogAt(LogLevel level, std::string_view text) {
    std::string line(text);
    if (!g_quiet) {
        std::fprintf(stderr, "%s%s\n", Prefix(level), line.c_str());
    }
    // A sink may remove itself or install another while being called; walk a copy.
    auto sinks = Sinks();
    for (auto& entry : sinks) {
        entry.sink(level, line);
    }
}

void Log(std::string_view text) { LogAt(LogLevel::Info, text); }
void LogWarning(std::string_view text) { LogAt(LogLevel::Warning, text); }
void LogError(std::string_view text) { LogAt(LogLevel::Error, text); }

ScopedLogSink::ScopedLogSink(LogSink sink) : _id(g_nextSinkId++) {
    Sinks().push_back({_id, std::move(sink)});
}

ScopedLogSink::~ScopedLogSink() {
    auto& sinks = Sinks();
    // Matched by id because std::function objects cannot be compared and positions shift as other
    // sinks go.
    std::erase_if(sinks, [this](const SinkEntry& e) { return e.id == _id; });
}

// The callback holds this, so the object must keep its address; the uncopyable _sink member sees
// to that. _lines is declared before _sink, so it is ready before the first message and outlasts
// the sink.
LogCapture::LogCapture()
    : _sink([this](LogLevel level, const std::string& text) {
          _lines.push_back({level, text});
      }) {}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(
        std::count_if(_lines.begin(), _lines.end(), [level](const Line& l) { return l.level == level; }));
}

int LogCapture::CountContaining(LogLevel level, std::string_view fragment) const {
    return static_cast<int>(std::count_if(_lines.begin(), _lines.end(), [&](const Line& l) {
        return l.level == level && l.text.find(fragment) != std::string::npos;
    }));
}

bool LogCapture::Contains(std::string_view fragment) const {
    return std::any_of(_lines.begin(), _lines.end(),
                       [&](const Line& l) { return l.text.find(fragment) != std::string::npos; });
}

// Saving the earlier value lets scopes nest: an inner one puts back true, the outermost puts back
// false.
ScopedQuietLog::ScopedQuietLog() : _previous(g_quiet) { g_quiet = true; }
ScopedQuietLog::~ScopedQuietLog() { g_quiet = _previous; }

} // namespace engine
