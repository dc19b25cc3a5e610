/*
 * Forwards each reading to the clock of whichever runtime is current at the call; nothing is
 * cached here.
 */
#include "engine/core/time.h"

#include "engine/core/runtime.h"

namespace engine {

float Time::DeltaTime() { return Runtime::Current().Clock().deltaTime; }
double Time::GameTime() { return Runtime::Current().Clock().time; }
double Time::ClockTime() { return Runtime::Current().Clock().clockTime; }
long Time::FrameCount() { return Runtime::Current().Clock().frameCount; }

} // namespace engine
