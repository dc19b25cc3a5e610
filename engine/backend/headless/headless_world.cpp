/*
 * Steps a runtime frame by frame on queued input. Input queued after one Step waits for the next,
 * so Tap and PressKey step once after the press and once after the release. A termination signal
 * only sets a process-wide flag, which Step turns into a quit request once the frame has run.
 */
#include "engine/backend/headless/headless_world.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"

#include <csignal>
#include <string>

namespace engine {
namespace {

// Written inside a signal handler, where little more than a volatile sig_atomic_t may be touched;
// logging and quitting are left to Step.
volatile std::sig_atomic_t g_terminationSignal = 0;

extern "C" void OnTerminationSignal(int signal) {
    g_terminationSignal = signal;
    std::signal(signal, SIG_DFL); // the next one kills, should the quit itself hang
}

} // namespace

void HeadlessWorld::QuitOnTerminationSignals() {
    std::signal(SIGTERM, OnTerminationSignal);
    std::signal(SIGINT, OnTerminationSignal);
}

// Input and screen are static state, so what an earlier world left there is cleared first.
HeadlessWorld::HeadlessWorld(int screenWidth, int screenHeight) {
    InputState::Reset();
    Screen::SetSize(screenWidth, screenHeight);
    Screen::ClearSafeArea();
}

HeadlessWorld::~HeadlessWorld() = default;

void HeadlessWorld::Step(float deltaTime) {
    InputState::BeginFrame();
    _pointer.Apply();
    _runtime.Step(deltaTime);
    // The flag is never cleared; QuitRequested keeps later frames from logging and asking again.
    if (g_terminationSignal != 0 && !_runtime.QuitRequested()) {
        Log("HEADLESS: signal " + std::to_string(g_terminationSignal) + " received; the run ends as a quit");
        _runtime.RequestQuit();
    }
}

void HeadlessWorld::StepFrames(int frames, float deltaTime) {
    for (int i = 0; i < frames; ++i) {
        Step(deltaTime);
    }
}

void HeadlessWorld::StepSeconds(double seconds, float deltaTime) {
    // The tolerance absorbs rounding in the summed clock: 1 s at 1/60 s should not take a 61st
    // frame because 60 steps fell a hair short.
    double until = _runtime.Clock().time + seconds - 1e-6;
    while (_runtime.Clock().time < until) {
        Step(deltaTime);
    }
}

void HeadlessWorld::PointerMove(glm::vec2 position) { _pointer.Move(position); }

void HeadlessWorld::PointerDown(glm::vec2 position, int button) { _pointer.Down(position, button); }

void HeadlessWorld::PointerUp(int button) { _pointer.Up(button); }

void HeadlessWorld::Tap(glm::vec2 position) {
    PointerDown(position);
    Step();
    PointerUp();
    Step();
}

void HeadlessWorld::KeyDown(KeyCode key) { _pointer.KeyDown(key); }

void HeadlessWorld::KeyUp(KeyCode key) { _pointer.KeyUp(key); }

void HeadlessWorld::PressKey(KeyCode key) {
    KeyDown(key);
    Step();
    KeyUp(key);
    Step();
}

} // namespace engine
