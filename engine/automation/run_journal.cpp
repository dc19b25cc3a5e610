/*
 * Fills the journal through two subscriptions held for its lifetime: a log sink counting error
 * lines and a listener on the event all audio sources share.
 */
#include "engine/automation/run_journal.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/runtime.h"

namespace engine::automation {

RunJournal::RunJournal()
    : _errors(
          [this](LogLevel level, const std::string&) { _errorLines += level == LogLevel::Error ? 1 : 0; }) {
    _soundListener = AudioSource::OnAnyClipStarted().Add([this](const AudioClip& clip, float volume) {
        const Runtime* runtime = Runtime::TryCurrent();
        _sounds.push_back({clip.Name(), runtime ? runtime->Clock().time : 0.0, volume});
    });
}

// The event is static and outlives the journal, whose `this` the listener captured.
RunJournal::~RunJournal() { AudioSource::OnAnyClipStarted().Remove(_soundListener); }

} // namespace engine::automation
