// The settings window: switches sound and vibration, each stored and saved at once, and leads to the
// help window. Its toggles show the stored values every time it opens.
#pragma once

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "game/ui/window_base.h"

namespace skyline {

class SettingWindow : public WindowBase {
public:
    // Set on the template.
    engine::Ref<engine::Toggle> _soundToggle;   // on while sound is on
    engine::Ref<engine::Toggle> _vibrateToggle; // on while vibration is on
    engine::Ref<engine::Button> _helpBtn;

    // Shows the stored settings without acting on them, then plays the opening click.
    void Open(std::function<void()> onClose) override;

    void OnSoundToggleClick(bool value);
    void OnVibrateToggleClick(bool value);
    // Hides this window without closing it (its action stays stored, no close click) and opens help.
    void OnHelpBtnClick();

    void Fields(engine::FieldVisitor& visit) override;

protected:
    void Awake() override;
};

} // namespace skyline
