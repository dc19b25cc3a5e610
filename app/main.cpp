// Skyline: starts the runtime. Until the game's scenes exist it steps one headless frame and exits.
#include "engine/backend/headless/headless_world.h"
#include "engine/core/log.h"

int main() {
    engine::HeadlessWorld world;
    world.Step();
    engine::Log("Skyline: runtime started and stopped cleanly");
    return 0;
}
