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
}

void InfoBoard::Fields(engine::FieldVisitor& visit) { visit("_text", _text); }

} // namespace skyline
