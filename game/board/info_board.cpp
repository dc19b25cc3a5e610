/*
 * Turns a clue sign to its side, then keeps its plate, number and badge in step with the state of
 * its line. Init saves the plate's material and the number's colour, and Light falls back on both,
 * so Init has to come first. StandAmongBuildings belongs last: a Light call after it would put a
 * saved or lit material back on the plate in place of the sign's own copy.
 */
#include "game/board/info_board.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/board/ink_color.h"

#include <string>

namespace skyline {

void InfoBoard::Init(cfg::DirectionType direction, int amount) {
    engine::Transform* root = GetTransform();
    // The angles replace the root's rotation instead of adding to it. South sets none, so it
    // counts on a root that has not been turned yet.
    switch (direction) {
    case cfg::DirectionType::North:
        root->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
        break;
    case cfg::DirectionType::West:
        root->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
        break;
    case cfg::DirectionType::East:
        root->SetLocalEulerAngles({0.0f, -90.0f, 0.0f});
        break;
    case cfg::DirectionType::South:
        break; // the template's own rotation
    }
    if (engine::TextMesh* text = _text.Get()) {
        text->SetText(std::to_string(amount));
        _openInk = text->Color();
    }
    if (engine::MeshRenderer* plate = _plate.Get()) {
        // Taken while the plate still wears its own material; on a lit sign this would save the
        // lit one as open.
        _openMaterial = plate->GetMaterial();
    }
    Light(puzzle::SignLight::Open);
}

void InfoBoard::Light(puzzle::SignLight light) {
    _light = light;
    std::shared_ptr<engine::Material> material = _openMaterial;
    // A state whose material is not set keeps the open material, and the mark and badge below
    // still show it.
    if (light == puzzle::SignLight::Met && _metMaterial) {
        material = _metMaterial;
    } else if (light == puzzle::SignLight::Broken && _brokenMaterial) {
        material = _brokenMaterial;
    }
    if (engine::MeshRenderer* plate = _plate.Get()) {
        plate->SetMaterial(material);
    }
    // The ink follows the material chosen, not the state: a broken sign without a broken material
    // keeps its open ink.
    const glm::vec4 ink = material == _openMaterial ? _openInk : InkOf(material.get(), _openInk);
    if (engine::TextMesh* text = _text.Get()) {
        text->SetColor(ink);
    }
    // The material is null when the sign has no plate and nothing lit was chosen; the badge then
    // keeps what it wears.
    if (engine::MeshRenderer* badgePlate = _badgePlate.Get(); badgePlate && material) {
        badgePlate->SetMaterial(material);
    }
    if (engine::TextMesh* mark = _mark.Get()) {
        mark->SetText(light == puzzle::SignLight::Met      ? MetMark
                      : light == puzzle::SignLight::Broken ? BrokenMark
                                                           : "");
        mark->SetColor(ink);
    }
    if (engine::GameObject* badge = _badge.Get()) {
        badge->SetActive(light != puzzle::SignLight::Open);
    }
}

void InfoBoard::StandAmongBuildings() {
    // Copies: the sign's materials are shared with every sign of its theme, in this scene and later.
    for (engine::MeshRenderer* renderer :
         GetGameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        // Materials that are not overlays stay shared, so a second call makes no further copies.
        if (const std::shared_ptr<engine::Material>& shared = renderer->GetMaterial();
            shared && shared->Overlay()) {
            std::shared_ptr<engine::Material> own = shared->Copy();
            own->SetOverlay(false);
            renderer->SetMaterial(std::move(own));
        }
    }
    for (engine::TextMesh* text : GetGameObject()->GetComponentsInChildren<engine::TextMesh>(true)) {
        text->SetOverlay(false);
    }
}

void InfoBoard::Fields(engine::FieldVisitor& visit) {
    visit("_text", _text);
    visit("_plate", _plate);
    visit("_metMaterial", _metMaterial);
    visit("_brokenMaterial", _brokenMaterial);
    visit("_mark", _mark);
    visit("_badge", _badge);
    visit("_badgePlate", _badgePlate);
}

} // namespace skyline
