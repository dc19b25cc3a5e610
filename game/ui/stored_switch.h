// A settings window's switch for an on/off setting kept in the preference store: it shows the stored
// value each time the window opens and stores a change at once, with a click. Each setting is a
// small subclass that says where its value lives.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/toggle.h"

namespace skyline {

class StoredSwitch : public engine::Component {
public:
    // Set on the template.
    engine::Ref<engine::Toggle> _toggle;

    void OnToggleClick(bool value);

    void Fields(engine::FieldVisitor& visit) override;

protected:
    void Awake() override;
    void OnEnable() override;

    [[nodiscard]] virtual bool Stored() const = 0;
    virtual void Store(bool on) = 0;
};

} // namespace skyline
