/*
 * Records input as a list of small variant values and replays it into InputState when Apply is
 * called. Nothing reaches the shared state before that, so input may be queued at any point
 * between two calls of Apply.
 */
#include "engine/input/pointer_queue.h"

#include "engine/input/input.h"

namespace engine {

void PointerQueue::Move(glm::vec2 position) { _queued.emplace_back(MoveTo{position}); }

void PointerQueue::Down(glm::vec2 position, int button) {
    // Two entries, so the position is set before the press and frameStart stays where it was.
    _queued.emplace_back(MoveTo{position});
    _queued.emplace_back(Press{button});
}

void PointerQueue::Land(glm::vec2 position, int button) { _queued.emplace_back(PressAt{position, button}); }

void PointerQueue::Up(int button) { _queued.emplace_back(Release{button}); }

void PointerQueue::KeyDown(KeyCode key) { _queued.emplace_back(KeyPress{key}); }

void PointerQueue::KeyUp(KeyCode key) { _queued.emplace_back(KeyRelease{key}); }

// Everything queued goes into the same frame: a Down and an Up queued together leave both flags
// set and the button not held. To hold a press across frames, queue the Up after this has run.
void PointerQueue::Apply() {
    for (const auto& event : _queued) {
        if (const auto* move = std::get_if<MoveTo>(&event)) {
            InputState::SetPointerPosition(move->position);
        } else if (const auto* press = std::get_if<Press>(&event)) {
            InputState::PressButton(press->button);
        } else if (const auto* landing = std::get_if<PressAt>(&event)) {
            InputState::PressAt(landing->position, landing->button);
        } else if (const auto* release = std::get_if<Release>(&event)) {
            InputState::ReleaseButton(release->button);
        } else if (const auto* key = std::get_if<KeyPress>(&event)) {
            InputState::PressKey(key->key);
        } else if (const auto* keyUp = std::get_if<KeyRelease>(&event)) {
            InputState::ReleaseKey(keyUp->key);
        }
    }
    _queued.clear();
}

} // namespace engine
