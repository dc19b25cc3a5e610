// What a script run has heard and logged since it began: every clip a source started and the count
// of error lines. It listens from its creation, so make it before the first scene loads.
#pragma once

#include "engine/core/event.h"
#include "engine/core/log.h"

#include <string>
#include <vector>

namespace engine::automation {

struct SoundStart {
    std::string name; // the clip's
    double time;      // game seconds
    float volume;     // the source's, 0 to 1, as the clip started
};

class RunJournal {
public:
    RunJournal();
    ~RunJournal();
    RunJournal(const RunJournal&) = delete;
    RunJournal& operator=(const RunJournal&) = delete;

    [[nodiscard]] int ErrorLines() const { return _errorLines; }
    // Since the last TakeSounds.
    [[nodiscard]] const std::vector<SoundStart>& Sounds() const { return _sounds; }
    void TakeSounds() { _sounds.clear(); }

private:
    int _errorLines = 0;
    std::vector<SoundStart> _sounds;
    ScopedLogSink _errors;
    ListenerHandle _soundListener;
};

} // namespace engine::automation
