// A local stand-in for the publisher's SDK: the same calls, no network. Readiness comes on a frame
// after Init, as it would after a round trip; each level-completed notice is appended as one JSON
// line to events.jsonl in the user data folder (a regular file only; never by a game that leaves the
// folder read-only, player_prefs.h) and written to the log, so it can be checked.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Runtime;

class PublisherSdk {
public:
    using Parameters = std::map<std::string, std::string>;

    // The API object of the current runtime.
    [[nodiscard]] static PublisherSdk& GetAPI();

    // Each listener is called once, on the main thread, at frame step 1 of the frame after Init; one
    // added once the SDK is ready is called on the next frame.
    void AddReadyListener(std::function<void()> listener);
    // A second call is ignored with a warning. The log line says how many ready listeners wait.
    void Init(std::optional<Parameters> parameters = std::nullopt);
    [[nodiscard]] bool IsReady() const { return _ready; }

    // onComplete, when given, is called on the next frame, as the answer of a real SDK would come.
    void LevelCompleted(std::int64_t level, std::function<void()> onComplete = {},
                        std::optional<std::string> levelName = std::nullopt);

    explicit PublisherSdk(Runtime& runtime);

private:
    void OnFrame();

    Runtime& _runtime;
    bool _initialised = false;
    bool _ready = false;
    long _readyFrame = 0;
    // Callbacks waiting for their frame: ready listeners and level-completed answers.
    struct Due {
        long frame;
        std::function<void()> callback;
    };
    std::vector<std::function<void()>> _readyListeners; // before readiness
    std::vector<Due> _due;
};

} // namespace engine
