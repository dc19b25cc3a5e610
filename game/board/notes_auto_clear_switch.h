// The settings window's switch for the notes' auto-clear: placing height h takes the note h off
// the row and the column. It shows the stored setting each time the window opens and stores a
// change at once.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/toggle.h"

namespace skyline {

class NotesAutoClearSwitch : public engine::Component {
public:
    // Set on the template.
    engine::Ref<engine::Toggle> _toggle;

    void OnToggleClick(bool value);

    void Fields(engine::FieldVisitor& visit) override;

protected:
    void Awake() override;
    void OnEnable() override;
};

} // namespace skyline
