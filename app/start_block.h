// --daily and --endless: the data manager plays a generated block instead of the table's stage.
#pragma once

#include "app/app_options.h"

namespace engine {
class Runtime;
}

namespace skyline {

// Makes the block at once (the run waits for it, as for the table's file), then hands it to the
// data manager as soon as one exists, before any of its scene's components start. A block the
// generator cannot make leaves the table's stage, with one error line.
void ApplyStartBlock(engine::Runtime& runtime, const AppOptions& options);

} // namespace skyline
