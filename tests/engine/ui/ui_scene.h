// Small UI scenes for tests: a canvas and widgets placed in screen pixels.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

#include <string>

namespace ui_scene {

inline engine::Canvas* MakeCanvas(const std::string& name = "Canvas") {
    return engine::CreateGameObject(name)->AddComponent<engine::Canvas>();
}

// A rectangle pinned to its parent's bottom-left corner: its centre is `centre` pixels from there.
inline engine::RectTransform* Place(engine::GameObject* go, glm::vec2 centre, glm::vec2 size) {
    engine::RectTransform* rt = engine::RequireRectTransform(*go);
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(centre);
    return rt;
}

inline engine::Image* MakeImage(engine::Component* parent, const std::string& name, glm::vec2 centre,
                                glm::vec2 size) {
    engine::GameObject* go = engine::CreateGameObject(name, parent->GetTransform());
    Place(go, centre, size);
    return go->AddComponent<engine::Image>();
}

// An image with a button on it; clicks, when given, counts its clicks.
inline engine::Button* MakeButton(engine::Component* parent, const std::string& name, glm::vec2 centre,
                                  glm::vec2 size = {200, 100}, int* clicks = nullptr) {
    engine::Image* image = MakeImage(parent, name, centre, size);
    auto* button = image->GetGameObject()->AddComponent<engine::Button>();
    if (clicks) {
        button->OnClick().Add([clicks] { ++*clicks; });
    }
    return button;
}

} // namespace ui_scene
