// A building piece on the board: the empty piece (height 0) or a plain block. It knows its height
// and the pool it goes back to, shows an arrow while its slot is selected, and swaps to a warning
// model while it shares its height with another piece in its row or column.
//
// Every piece template carries this component, a collider and the tag "Building" on its root, and
// sets _arrowObj; block templates also set _ms. _warnModel and _normalModel are set together or not
// at all: a piece without a warning model never shows a warning.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/flow/pool_type.h"

#include <memory>

namespace skyline {

class Building : public engine::Component {
public:
    // The tag every piece's root carries; a tap counts only on a collider tagged so.
    static constexpr const char* Tag = "Building";

    int HeightLevel = 0;
    skyline::PoolType PoolType = skyline::PoolType::Building0;
    bool Warning = false;

    // Set by the scene builder.
    engine::Ref<engine::MeshRenderer> _ms;
    engine::Ref<engine::GameObject> _arrowObj;
    engine::Ref<engine::GameObject> _warnModel;
    engine::Ref<engine::GameObject> _normalModel;

    // A missing material keeps the one the renderer already shows.
    void Init(skyline::PoolType type, int level, std::shared_ptr<engine::Material> material);
    // Shows the arrow while the piece's slot is selected; no material changes.
    void ChangeMaterial(bool _selected);
    void Warn(bool warn);

    void Fields(engine::FieldVisitor& visit) override;

private:
    std::shared_ptr<engine::Material> _normalMaterial; // the one last applied by Init
};

} // namespace skyline
