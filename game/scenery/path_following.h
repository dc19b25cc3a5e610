// PathFollowing: steers its car from waypoint to waypoint of a Path with a mass-damped seek and
// turns it to face where it is going. The velocity is a displacement per frame: each frame closes
// one mass-th of the gap to a step of speed x frame time towards the waypoint. No physics.
//
// Cars share one lane, so each keeps behind the car ahead of it on the route (set by the car
// manager, which knows their order along the ring): it eases off once the gap between them, bumper
// to bumper, is under two of its own lengths, and never closes it to less than one. That is one
// distance to one other car per frame, not a search among all of them.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/scenery/path.h"

#include <glm/glm.hpp>

#include <optional>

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
    glm::vec3 curVelocity{0.0f};         // displacement per frame
    float length = 0.4f;                 // nose to tail, in world units
    engine::Ref<PathFollowing> carAhead; // the next car along the route; none drives alone

    // Starts the car standing on a random waypoint of the path; the car does nothing before.
    void Init(Path& route);
    // Starts it on that waypoint.
    void Init(Path& route, int waypoint);
    // The change of velocity for this frame towards target.
    [[nodiscard]] glm::vec3 Accelerate(glm::vec3 target) const;

    [[nodiscard]] bool Inited() const { return _inited; }

    void Fields(engine::FieldVisitor& visit) override;

protected:
    void Update() override;

private:
    // The seek of Accelerate with the offset to the target and its length already known.
    [[nodiscard]] glm::vec3 AccelerateTowards(glm::vec3 toTarget, float distance) const;
    // Centre to centre: the car ahead's distance squared, and the distance at which the gap
    // between them, bumper to bumper, is one length of this car.
    struct Headway {
        float apartSquared = 0.0f;
        float closest = 0.0f;
        // The room left before the car would close within its own length of the car ahead, in
        // world units.
        [[nodiscard]] float Room() const;
    };
    // None when no car is ahead of it (the car "ahead" of two on a ring may be just behind).
    [[nodiscard]] std::optional<Headway> HeadwayAhead(const engine::Transform& mine, glm::vec3 position,
                                                      glm::vec3 heading) const;

    void KeepPlace(const engine::Transform& transform);

    bool _inited = false;
    // Where the car stood after its last step or its Init, in the space of the parent it had
    // then: what the car behind reads, and right however that parent has turned since (a spun
    // city block). A car moved by hand shows at its new place from its next step.
    glm::vec3 _at{0.0f};
    const engine::Transform* _atParent = nullptr;
};

} // namespace skyline
