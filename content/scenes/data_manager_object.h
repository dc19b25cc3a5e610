// The data manager's object: made by the boot scene, it survives every scene change, so the stage
// table is loaded once per run and every scene asks the same instance.
#pragma once

#include "engine/core/scene.h"

namespace skyline::content {

void BuildDataManagerObject(engine::Scene& scene);

} // namespace skyline::content
