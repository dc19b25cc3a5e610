// --stage: the data manager plays that stage whatever progress is stored, in every scene.
#pragma once

namespace engine {
class Runtime;
}

namespace skyline {

// Sets the data manager's test stage as soon as one exists, before any of its scene's components
// start: the manager is looked for at the start of each frame until it is found.
void ApplyTestStage(engine::Runtime& runtime, int stage);

} // namespace skyline
