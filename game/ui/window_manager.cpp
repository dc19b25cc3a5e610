/*
 * Finds, loads, shows and removes pop-up windows through one list of handles. Opening looks the
 * name up first and goes to the template only on a miss; a new copy is initialised, listed, raised
 * and then opened. A plain close leaves the window hidden but listed, so the next opening reuses
 * it. A destroying close makes the window call back here, which takes it off the list.
 */
#include "game/ui/window_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/services/resources.h"

#include <algorithm>

namespace skyline {
namespace {

constexpr std::string_view TemplateFolder = "Prefabs/UI/Window/";

} // namespace

void WindowManager::Fields(engine::FieldVisitor& visit) {
    visit("_windowRoot", _windowRoot);
    visit("_windows", _windows);
}

void WindowManager::OpenWindow(std::string_view name, std::function<void()> onClose) {
    WindowBase* window = FindWindow(name);
    if (!window) {
        window = LoadWindow(std::string(name));
        if (!window) {
            return;
        }
    }
    // Sibling order decides which window TopWindow picks, so a reused window has to be raised
    // again too.
    window->GetTransform()->SetAsLastSibling();
    window->Open(std::move(onClose));
}

WindowBase* WindowManager::LoadWindow(const std::string& name) {
    const std::string path = std::string(TemplateFolder) + name;
    const engine::GameObject* original = engine::Resources::Load<engine::GameObject>(path);
    if (!original) {
        engine::LogError("未找到弹窗资源: Resources/" + path);
        return nullptr;
    }
    // Checked on the template rather than the copy: a copy without a window component could never
    // be closed, and every later request would stack another one on the screen.
    const WindowBase* templateWindow = original->GetComponent<WindowBase>();
    if (!templateWindow) {
        engine::LogError("弹窗资源未挂载WindowBase脚本: Resources/" + path);
        return nullptr;
    }
    WindowBase* window = engine::Instantiate(*templateWindow, _windowRoot.Get());
    engine::Ref<WindowManager> self(this);
    // Init must run before any lookup: it stores the name that FindWindow compares, and without it
    // each opening would load another copy.
    window->Init(name, [self](const std::string& windowName) {
        if (WindowManager* manager = self.Get()) {
            manager->OnWindowDestory(windowName);
        }
    });
    // Handles of windows that went without the callback are dropped here, so they do not pile up.
    std::erase_if(_windows, [](const engine::Ref<WindowBase>& listed) { return !listed; });
    _windows.emplace_back(window);
    return window;
}

void WindowManager::CloseWindow(std::string_view name, bool destroy) {
    WindowBase* window = FindWindow(name);
    if (!window) {
        return;
    }
    if (destroy) {
        window->Destroy();
    } else {
        window->Close();
    }
}

void WindowManager::CloseAll() {
    // A snapshot: an on-close action may open, close or destroy windows while the walk goes on.
    const std::vector<engine::Ref<WindowBase>> listed = _windows;
    for (const engine::Ref<WindowBase>& entry : listed) {
        if (WindowBase* window = entry.Get()) {
            window->Close();
        }
    }
}

bool WindowManager::IsWindowOpen(std::string_view windowName) const {
    const WindowBase* window = FindWindow(windowName);
    return window && window->GetGameObject()->ActiveSelf();
}

WindowBase* WindowManager::TopWindow() const {
    WindowBase* top = nullptr;
    for (const engine::Ref<WindowBase>& listed : _windows) {
        WindowBase* window = listed.Get();
        // Sibling indices can be compared because the copies are made under the same root. Hidden
        // windows are passed over.
        if (window && window->GetGameObject()->ActiveSelf() &&
            (!top || window->GetTransform()->GetSiblingIndex() > top->GetTransform()->GetSiblingIndex())) {
            top = window;
        }
    }
    return top;
}

// Runs inside the window's own Destroy, before its object is removed. A name that is not listed is
// ignored.
void WindowManager::OnWindowDestory(const std::string& windowName) {
    auto found = std::find_if(_windows.begin(), _windows.end(), [&](const engine::Ref<WindowBase>& listed) {
        const WindowBase* window = listed.Get();
        return window && window->Name == windowName;
    });
    if (found != _windows.end()) {
        _windows.erase(found);
    }
}

} // namespace skyline
