// PathFollowing: steers its car from waypoint to waypoint of a Path with a mass-damped seek and
// turns it to face where it is going. The velocity is a displacement per frame: each frame closes
// one mass-th of the gap to a step of speed x frame time towards the waypoint. No physics.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/scenery/path.h"

#include <glm/glm.hpp>

namespace skyline {

class PathFollowing : public engine::Component {
public:
    engine::Ref<Path> path;
    float speed = 20.0f; // world units per second
    float mass = 5.0f;   // the larger, the more slowly the velocity turns
    bool isLooping = true;
    float curSpeed = 0.0f; // distance aimed at this frame
    int curPathIndex = 0;  // waypoint headed for
    int pathLength = 0;    // waypoint count, copied at Init
    glm::vec3 targetPosition{0.0f};
    glm::vec3 curVelocity{0.0f}; // displacement per frame

    // Starts the car standing on a random waypoint of the path; the car does nothing before.
    void Init(Path& route);
    // The change of velocity for this frame towards target.
    [[nodiscard]] glm::vec3 Accelerate(glm::vec3 target) const;

    [[nodiscard]] bool Inited() const { return _inited; }

    void Fields(engine::FieldVisitor& visit) override;

protected:
    void Update() override;

private:
    // The seek of Accelerate with the offset to the target and its length already known.
    [[nodiscard]] glm::vec3 AccelerateTowards(glm::vec3 toTarget, float distance) const;

    bool _inited = false;
};

} // namespace skyline
