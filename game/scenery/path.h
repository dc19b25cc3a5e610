// Path: the ordered waypoints of the traffic route and the radius at which a car counts a waypoint
// as reached. Waypoint positions are read anew on every call, so moving a waypoint bends the route.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"

#include <glm/glm.hpp>

#include <vector>

namespace skyline {

class Path : public engine::Component {
public:
    static constexpr const char* WayPointTag = "WayPoint";
    static constexpr const char* WayPointPrefix = "WayPoint_";

    // Set by the scene builder.
    bool showPath = true;            // draws the route in the debug overlay
    glm::vec4 pathColor{1, 0, 0, 1}; // colour of the drawn route
    bool loop = true;                // the drawn route closes back to the first waypoint
    float Radius = 2.0f;             // nearer than this, a car heads for the next waypoint
    std::vector<engine::Ref<engine::Transform>> wayPoints;

    [[nodiscard]] int Length() const { return static_cast<int>(wayPoints.size()); }
    // World position of the waypoint. An index outside the route or a destroyed waypoint reads as
    // the path's own position, with one warning line for the path.
    [[nodiscard]] glm::vec3 GetPosition(int index) const;

    // Scene-builder side: fills wayPoints with the objects named "WayPoint_1".."WayPoint_n", n being
    // the number of objects of the scene tagged "WayPoint". A missing name is left out of the route
    // with one warning line, so every entry names a real waypoint.
    void CollectWayPoints(const engine::Scene& scene);

    void Fields(engine::FieldVisitor& visit) override;

protected:
    void OnGUI() override;

private:
    mutable bool _warnedBadWaypoint = false;
};

} // namespace skyline
