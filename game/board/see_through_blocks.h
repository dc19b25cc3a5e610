// While a cell is selected, every block that stands between the camera and any part of that cell
// turns see-through, so the cell (and its selection marks, drawn over everything) stays in view from
// any side; the rest are solid. Looked at every frame, after the camera has been placed.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace skyline {

class GameDirector;

class SeeThroughBlocks : public engine::Component {
public:
    // Set by the scene builder.
    engine::Ref<GameDirector> _director;

    void Fields(engine::FieldVisitor& visit) override;

protected:
    void LateUpdate() override;
};

} // namespace skyline
