// Opens and closes pop-up windows by name. A window is loaded from its template the first time its
// name is asked for, kept for reuse while it is listed, brought to the front on every opening and
// handed the action to run when it closes.
#pragma once

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "game/ui/window_base.h"
#include "game/util/scene_singleton.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace skyline {

class WindowManager : public SceneSingleton<WindowManager> {
public:
    // Set by the scene builder: every window copy is made under it.
    engine::Ref<engine::Transform> _windowRoot;

    // The first listed window of that name (exact comparison), if it is a T.
    template <class T = WindowBase> [[nodiscard]] T* FindWindow(std::string_view name) const {
        for (const engine::Ref<WindowBase>& listed : _windows) {
            if (WindowBase* window = listed.Get(); window && window->Name == name) {
                return dynamic_cast<T*>(window);
            }
        }
        return nullptr;
    }

    // Shows the window, loading it first if needed. A failure is logged and the action dropped.
    void OpenWindow(std::string_view name, std::function<void()> onClose = {});
    // Destroy or Close of the listed window of that name; nothing when none is listed.
    void CloseWindow(std::string_view name, bool destroy);
    // Close on every listed window in load order, hidden ones included.
    void CloseAll();
    [[nodiscard]] bool IsWindowOpen(std::string_view windowName) const;
    // The open window drawn over every other open one (the last opened, since opening brings a
    // window to the front); null when none is open.
    [[nodiscard]] WindowBase* TopWindow() const;

    void Fields(engine::FieldVisitor& visit) override;

private:
    // Given to every window as its destroy callback.
    void OnWindowDestory(const std::string& windowName);
    [[nodiscard]] WindowBase* LoadWindow(const std::string& name);

    // Load order. Handles: a window whose object was destroyed behind the manager's back reads as
    // absent and is loaded afresh on its next opening.
    std::vector<engine::Ref<WindowBase>> _windows;
};

} // namespace skyline
