// A scene object that belongs to either the board being played or the finished city: shown before
// the city is complete when `isdefault` is set, and the other way round afterwards.
#pragma once

#include "engine/core/component.h"

namespace skyline {

class BuildObject : public engine::Component {
public:
    // Set by the scene builder or the template: shown while the board is played.
    bool isdefault = true;

    void Fields(engine::FieldVisitor& visit) override;

protected:
    // One that starts after the city was raised keeps its default: a copy inside a city building
    // starts only after the event that raised it.
    void Start() override;
};

} // namespace skyline
