// The height palette: one button per height 0..N for the playing stage (0 empties a cell), the
// highlight of the chosen height, and hiding the whole palette once the city has been built.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite.h"
#include "game/board/place_building_wrapper.h"
#include "game/util/scene_singleton.h"

#include <memory>
#include <vector>

namespace skyline {

class PlaceMgr : public SceneSingleton<PlaceMgr> {
public:
    // Set by the scene builder.
    engine::Ref<engine::GameObject> _buildingWrapper; // button template; its root carries a wrapper
    engine::Ref<engine::Transform> _wrapperRoot;      // parent of the buttons; its object is the palette

    // The height pictures of the stage's theme, picture h for height h.
    std::vector<std::shared_ptr<engine::Sprite>> sprites;

    // Highlights the button of `level`; a level no button has (-1) clears the highlight.
    void Refresh(int level);
    // Every button, greyed out and deaf to presses or back; the palette stands down this way from
    // the solving move on.
    void SetInteractable(bool interactable);

    // The buttons in height order.
    [[nodiscard]] const std::vector<engine::Ref<PlaceBuildingWrapper>>& Wrappers() const { return _wrappers; }

    void Fields(engine::FieldVisitor& visit) override;

protected:
    void Start() override;

private:
    std::vector<engine::Ref<PlaceBuildingWrapper>> _wrappers;
};

} // namespace skyline
