/*
 * Keeps the list of enabled canvases and derives the draw order from it. Enabling and disabling
 * also tell the event system, which dispatches only while some canvas is enabled. The list holds
 * nested canvases too; RootCanvases filters them on each call, so reparenting needs no
 * bookkeeping.
 */
#include "engine/ui/canvas.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace engine {
namespace {

// Enabled canvases in the order they were enabled; the sort by order is stable over it.
std::vector<Ref<Canvas>>& EnabledCanvases() {
    static std::vector<Ref<Canvas>> canvases;
    return canvases;
}

} // namespace

bool Canvas::IsRootCanvas() const {
    // This loop does not ask whether a canvas above is enabled, only whether it is there.
    for (Transform* t = GetTransform()->Parent(); t; t = t->Parent()) {
        if (t->GetGameObject()->GetComponent<Canvas>()) {
            return false;
        }
    }
    return true;
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> roots;
    for (const Ref<Canvas>& ref : EnabledCanvases()) {
        if (Canvas* c = ref.Get(); c && c->IsRootCanvas()) {
            roots.push_back(c);
        }
    }
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->_sortingOrder < b->_sortingOrder; });
    return roots;
}

void Canvas::Awake() { RequireRectTransform(*GetGameObject()); }

void Canvas::OnEnable() {
    // Enabling again appends at the end, so the canvas then draws last among equals.
    EnabledCanvases().emplace_back(this);
    EventSystem::CanvasEnabled();
}

void Canvas::OnDisable() {
    std::erase(EnabledCanvases(), Ref<Canvas>(this));
    EventSystem::CanvasDisabled();
}

void Canvas::Fields(FieldVisitor& visit) { visit("sortingOrder", _sortingOrder); }

} // namespace engine
