// The headless backend: a runtime stepped by code with a fixed time step and input injected by a
// script or a test. No window, no GPU, no sound card.
#pragma once

#include "engine/core/runtime.h"
#include "engine/input/pointer_queue.h"

#include <glm/glm.hpp>

namespace engine {

class HeadlessWorld {
public:
    static constexpr float kDefaultDelta = 1.0f / 60.0f;

    explicit HeadlessWorld(int screenWidth = 1080, int screenHeight = 2340);
    ~HeadlessWorld();

    [[nodiscard]] Runtime& GetRuntime() { return _runtime; }

    // One frame: the queued input is applied (frame step 1), then the runtime runs the frame.
    void Step(float deltaTime = kDefaultDelta);
    void StepFrames(int frames, float deltaTime = kDefaultDelta);
    // Steps until at least `seconds` of game time have passed.
    void StepSeconds(double seconds, float deltaTime = kDefaultDelta);

    // Input for the next frame, applied in the order given.
    void PointerMove(glm::vec2 position);
    void PointerDown(glm::vec2 position, int button = 0);
    void PointerUp(int button = 0);
    // Press, one frame, release, one frame: what a player's quick tap looks like.
    void Tap(glm::vec2 position);
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    // Down, one frame, up, one frame: a key pressed and let go.
    void PressKey(KeyCode key);
    // The queue the calls above fill, for code that drives any backend the same way.
    [[nodiscard]] PointerQueue& Pointer() { return _pointer; }

    // From now on SIGTERM and SIGINT end the process's run as a quit does, at the end of the frame
    // with the quit handlers that save progress, instead of killing it on the spot; a second one
    // kills. For a whole headless run of the game (a window's SDL does the same for it).
    static void QuitOnTerminationSignals();

private:
    PointerQueue _pointer;
    Runtime _runtime;
};

} // namespace engine
