/*
 * Keeps a pooled piece's look in step with its state: Init dresses it for a height, and the other
 * methods switch the arrow, the warning, the numeral and the transparency. Warn and SeeThrough
 * share the normal model, which each shows only while the other's state is off too.
 */
#include "game/board/building.h"

#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "game/board/ink_color.h"

namespace skyline {
namespace {

// How much of a see-through block still shows: enough to tell it is there.
constexpr float SeeThroughAlpha = 0.28f;

} // namespace

void Building::Init(skyline::PoolType type, int level, std::shared_ptr<engine::Material> material) {
    HeightLevel = level;
    PoolType = type;
    // Has to come before the new material goes on: turning solid puts back the material and box
    // saved when the block turned see-through, and would overwrite the new one.
    SeeThrough(false);
    if (!material) {
        return;
    }
    _normalMaterial = std::move(material);
    if (engine::MeshRenderer* renderer = _ms.Get()) {
        renderer->SetMaterial(_normalMaterial);
    } else {
        engine::LogWarning("BOARD: '" + GetGameObject()->Name() + "' has no renderer to show its material");
    }
    if (engine::TextMesh* numeral = _numeral.Get()) {
        numeral->SetColor(InkOf(_normalMaterial.get(), numeral->Color()));
    }
}

void Building::ChangeMaterial(bool _selected) {
    if (engine::GameObject* arrow = _arrowObj.Get()) {
        arrow->SetActive(_selected);
    }
}

void Building::Warn(bool warn) {
    engine::GameObject* warnModel = _warnModel.Get();
    if (!warnModel) {
        return;
    }
    // Reached only with a warning model, so Warn never sets the flag on a piece without one.
    Warning = warn;
    warnModel->SetActive(warn);
    if (engine::GameObject* normalModel = _normalModel.Get()) {
        normalModel->SetActive(!warn && !_seeThrough);
    }
}

void Building::ShowNumeral(bool shown) {
    if (engine::TextMesh* numeral = _numeral.Get();
        numeral && numeral->GetGameObject()->ActiveSelf() != shown) {
        numeral->GetGameObject()->SetActive(shown);
    }
}

void Building::SeeThrough(bool seeThrough) {
    engine::MeshRenderer* renderer = _ms.Get();
    auto* box = GetComponent<engine::BoxCollider>();
    // A repeated call must end here: a second see-through call would save the flattened box as the
    // solid one.
    if (seeThrough == _seeThrough || !renderer || !box) {
        return;
    }
    _seeThrough = seeThrough;
    if (seeThrough) {
        const std::shared_ptr<engine::Material>& solid = renderer->GetMaterial();
        // The copy is kept between uses and made again only when the renderer shows another
        // material than the one last copied. Copying leaves the solid material as it is for
        // whatever else shows it.
        if (!_seeThroughMaterial || _seeThroughOf != solid) {
            _seeThroughOf = solid;
            _seeThroughMaterial = solid ? solid->Copy() : engine::Material::Create("SeeThrough");
            glm::vec4 colour = _seeThroughMaterial->Color();
            colour.a *= SeeThroughAlpha;
            _seeThroughMaterial->SetColor(colour);
            _seeThroughMaterial->SetTransparent(true);
        }
        renderer->SetMaterial(_seeThroughMaterial);
        // Saved before the box is flattened: one centred at y 1 with height 2 becomes a plate at y
        // 2.
        _solidCenter = box->Center();
        _solidSize = box->Size();
        // Its top face alone, with no thickness: no ray can enter it through a side.
        box->SetCenter({_solidCenter.x, _solidCenter.y + _solidSize.y * 0.5f, _solidCenter.z});
        box->SetSize({_solidSize.x, 0.0f, _solidSize.z});
    } else {
        renderer->SetMaterial(_seeThroughOf);
        box->SetCenter(_solidCenter);
        box->SetSize(_solidSize);
    }
    if (engine::GameObject* normalModel = _normalModel.Get()) {
        normalModel->SetActive(!Warning && !seeThrough);
    }
}

void Building::Fields(engine::FieldVisitor& visit) {
    visit("HeightLevel", HeightLevel);
    visit("PoolType", PoolType);
    visit("_ms", _ms);
    visit("_normalMaterial", _normalMaterial);
    visit("_arrowObj", _arrowObj);
    visit("_warnModel", _warnModel);
    visit("_normalModel", _normalModel);
    visit("_numeral", _numeral);
    visit("Warning", Warning);
}

} // namespace skyline
