// The page's mouse, touch and keys, from the browser's events into the runtime's input state once
// a frame (frame step 1). Positions become the canvas's device pixels from the bottom-left corner;
// a finger is pointer button 0 as on a phone, and touches are kept from scrolling or zooming the
// page. Keys come from the whole page, as in the window; the ones the game uses are kept from
// scrolling it, and keys held when the page loses the focus are let go, since their release goes
// elsewhere. The first touch, click or key also wakes the page's sound, which browsers hold until
// then.
#pragma once

#include "engine/input/key_events.h"
#include "engine/input/pointer_events.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine::web {

class PageInput {
public:
    // Listens on the canvas (its CSS selector) and, for releases and moves outside it, the window.
    explicit PageInput(std::string canvas);
    ~PageInput();
    PageInput(const PageInput&) = delete;
    PageInput& operator=(const PageInput&) = delete;

    // Starts the runtime's input frame and applies what arrived since the last one. `screen` is
    // the canvas's drawing buffer in pixels.
    void ApplyFrame(glm::ivec2 screen);

    // For the browser's event callbacks: a point in the page's CSS pixels (clientX, clientY).
    void Queue(PointerEvent::Kind kind, int button, long finger, glm::dvec2 clientPoint);
    void QueueKey(KeyCode key, bool down);
    // The page lost the focus: every key held goes up.
    void LetGoOfKeys();

private:
    std::string _canvas;
    struct Pending {
        PointerEvent::Kind kind;
        int button;
        long finger;
        glm::dvec2 cssPoint;
    };
    std::vector<Pending> _queued;
    std::vector<PointerEvent> _events;
    std::vector<KeyEvent> _queuedKeys;
    std::vector<KeyCode> _heldKeys;
};

} // namespace engine::web
