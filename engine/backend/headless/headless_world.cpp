#include "engine/backend/headless/headless_world.h"

#include "engine/input/input.h"
#include "engine/input/screen.h"

namespace engine {

HeadlessWorld::HeadlessWorld(int screenWidth, int screenHeight) {
    InputState::Reset();
    Screen::SetSize(screenWidth, screenHeight);
    Screen::ClearSafeArea();
}

HeadlessWorld::~HeadlessWorld() = default;

void HeadlessWorld::Step(float deltaTime) {
    InputState::BeginFrame();
    for (auto& event : _queued) {
        if (auto* move = std::get_if<Move>(&event)) {
            InputState::SetPointerPosition(move->position);
        } else if (auto* down = std::get_if<Down>(&event)) {
            InputState::PressButton(down->button);
        } else if (auto* up = std::get_if<Up>(&event)) {
            InputState::ReleaseButton(up->button);
        }
    }
    _queued.clear();
    _runtime.Step(deltaTime);
}

void HeadlessWorld::StepFrames(int frames, float deltaTime) {
    for (int i = 0; i < frames; ++i) {
        Step(deltaTime);
    }
}

void HeadlessWorld::StepSeconds(double seconds, float deltaTime) {
    double until = _runtime.Clock().time + seconds - 1e-6;
    while (_runtime.Clock().time < until) {
        Step(deltaTime);
    }
}

void HeadlessWorld::PointerMove(glm::vec2 position) { _queued.emplace_back(Move{position}); }

void HeadlessWorld::PointerDown(glm::vec2 position, int button) {
    _queued.emplace_back(Move{position});
    _queued.emplace_back(Down{button});
}

void HeadlessWorld::PointerUp(int button) { _queued.emplace_back(Up{button}); }

void HeadlessWorld::Tap(glm::vec2 position) {
    PointerDown(position);
    Step();
    PointerUp();
    Step();
}

} // namespace engine
