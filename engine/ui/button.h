// Button: clicks when the pointer is pressed and released on it (it may wander off and come back
// in between); a press that ends on another widget clicks neither.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

#include <memory>

namespace engine {

class Button final : public Selectable {
public:
    Button() = default;
    // Listeners are added by code at run time and stay with their button: a copy starts with none.
    Button(const Button& other) : Selectable(other) {}

    [[nodiscard]] Event<>& OnClick() { return *_onClick; }

protected:
    void Click() override {
        // Shared so that a listener which destroys the button (a window closing itself) does not
        // pull the event out from under the listeners after it.
        std::shared_ptr<Event<>> event = _onClick;
        event->Invoke();
    }

private:
    std::shared_ptr<Event<>> _onClick = std::make_shared<Event<>>();
};

} // namespace engine
