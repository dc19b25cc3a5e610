// The base of every pop-up window: its name, showing and hiding, the on-close action that runs once
// per opening, and the window's own close button.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"

#include <functional>
#include <string>

namespace skyline {

class WindowBase : public engine::Component {
public:
    using DestroyCallback = std::function<void(const std::string&)>;

    std::string Name;

    // Set on the template; a window without one closes only when code closes it.
    engine::Ref<engine::Button> _closeBtn;
    // Set on the template: the card the window's contents sit on (the automation driver reports it
    // as the window's panel).
    engine::Ref<engine::GameObject> _plate;

    // Runs once per window copy, right after loading.
    virtual void Init(std::string windowName, DestroyCallback OnDestroy);
    // Shows the window; `onClose` replaces any stored action without calling it.
    virtual void Open(std::function<void()> onClose);
    // Hides the window, runs the stored action once, then plays the click.
    virtual void Close();
    // Runs the stored action, tells the manager and removes the window for good. No click.
    virtual void Destroy();

    void Fields(engine::FieldVisitor& visit) override;

private:
    // Runs the stored action at most once per opening.
    void RunCloseAction();

    DestroyCallback _destroyCallback;
    std::function<void()> _onclose;
};

} // namespace skyline
