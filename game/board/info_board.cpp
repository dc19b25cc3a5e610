#include "game/board/info_board.h"

#include "engine/core/transform.h"

#include <string>

namespace skyline {

void InfoBoard::Init(cfg::DirectionType direction, int amount) {
    engine::Transform* root = GetTransform();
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
    }
    if (engine::MeshRenderer* plate = _plate.Get()) {
        _openMaterial = plate->GetMaterial();
    }
    Light(puzzle::SignLight::Open);
}

void InfoBoard::Light(puzzle::SignLight light) {
    _light = light;
    if (engine::MeshRenderer* plate = _plate.Get()) {
        std::shared_ptr<engine::Material> material = _openMaterial;
        if (light == puzzle::SignLight::Met && _metMaterial) {
            material = _metMaterial;
        } else if (light == puzzle::SignLight::Broken && _brokenMaterial) {
            material = _brokenMaterial;
        }
        plate->SetMaterial(std::move(material));
    }
    if (engine::TextMesh* mark = _mark.Get()) {
        mark->SetText(light == puzzle::SignLight::Met      ? MetMark
                      : light == puzzle::SignLight::Broken ? BrokenMark
                                                           : "");
    }
}

void InfoBoard::Fields(engine::FieldVisitor& visit) {
    visit("_text", _text);
    visit("_plate", _plate);
    visit("_metMaterial", _metMaterial);
    visit("_brokenMaterial", _brokenMaterial);
    visit("_mark", _mark);
}

} // namespace skyline
