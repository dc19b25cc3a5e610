// A clue sign beside the board: shows the clue's number and faces its side. The template is laid
// out for the South side (on the -z edge of its slot); the other sides turn its root about the
// vertical axis, which carries the sign to that side's outer edge.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/text_mesh.h"
#include "game/data/cfg/direction_type.h"

namespace skyline {

class InfoBoard : public engine::Component {
public:
    // Set by the scene builder.
    engine::Ref<engine::TextMesh> _text;

    void Init(cfg::DirectionType direction, int amount);

    void Fields(engine::FieldVisitor& visit) override;
};

} // namespace skyline
