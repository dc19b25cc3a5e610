// Toggle: an on/off switch that flips on a click. Its checkmark graphic is shown exactly while it
// is on. Changing the state, by a click or from code, notifies the value-changed listeners with
// the new state; setting the state it already has notifies nobody.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

#include <memory>

namespace engine {

class Toggle final : public Selectable {
public:
    Toggle() = default;
    // Listeners stay with their toggle: a copy starts with none.
    Toggle(const Toggle& other);

    [[nodiscard]] bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    // For code that shows a stored state without acting on it.
    void SetIsOnWithoutNotify(bool on);
    [[nodiscard]] Event<bool>& OnValueChanged() { return *_onValueChanged; }

    [[nodiscard]] Graphic* Checkmark() const { return _checkmark.Get(); }
    void SetCheckmark(Graphic* checkmark);

    void Fields(FieldVisitor& visit) override;

protected:
    void Click() override { SetIsOn(!_isOn); }
    void OnEnable() override { ShowCheckmark(); }

private:
    void ShowCheckmark();

    bool _isOn = false;
    Ref<Graphic> _checkmark;
    // Shared for the same reason as a button's click event: a listener may destroy the toggle.
    std::shared_ptr<Event<bool>> _onValueChanged = std::make_shared<Event<bool>>();
};

} // namespace engine
