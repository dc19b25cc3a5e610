// A building piece on the board: the empty piece (height 0) or a plain block. It knows its height
// and the pool it goes back to, shows its selection marks while its slot is selected, and swaps to a
// warning model while it shares its height with another piece in its row or column. A block shows
// its height as a numeral on its top, in the ink its material names, and can turn see-through so a
// selected cell behind it shows.
//
// Every piece template carries this component, a collider and the tag "Building" on its root, and
// sets _arrowObj; block templates also set _ms and _numeral. _warnModel and _normalModel are set
// together or not at all: a piece without a warning model never shows a warning.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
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
    engine::Ref<engine::TextMesh> _numeral; // optional: the height on the block's top

    // A missing material keeps the one the renderer already shows.
    void Init(skyline::PoolType type, int level, std::shared_ptr<engine::Material> material);
    // Shows the arrow while the piece's slot is selected; no material changes.
    void ChangeMaterial(bool _selected);
    void Warn(bool warn);
    void ShowNumeral(bool shown);
    // See-through, the block lets what stands behind it show and lets taps on its sides through to
    // it; a tap on its top still finds it. A fresh Init makes it solid again.
    void SeeThrough(bool seeThrough);
    [[nodiscard]] bool IsSeeThrough() const { return _seeThrough; }

    void Fields(engine::FieldVisitor& visit) override;

private:
    std::shared_ptr<engine::Material> _normalMaterial;     // the one last applied by Init
    std::shared_ptr<engine::Material> _seeThroughMaterial; // made from it when first needed
    std::shared_ptr<engine::Material> _seeThroughOf;       // the material it was made from
    bool _seeThrough = false;
    glm::vec3 _solidCenter{0.0f}; // the collider's box while solid
    glm::vec3 _solidSize{0.0f};
};

} // namespace skyline
