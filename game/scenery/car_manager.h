// CarManager: when the city is complete, makes a random number of cars from random templates as
// its own children and starts them on distinct waypoints spread along the scene's route, from a
// random one on. Every completion makes another set.
//
// The cars share one lane and never overtake, so their order along the ring stays as it was made:
// each is told once which car drives ahead of it and keeps its distance behind that one.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/scenery/path_following.h"

#include <glm/glm.hpp>

#include <vector>

namespace skyline {

class CarManager : public engine::Component {
public:
    // Set by the scene builder; each template carries a PathFollowing on its root.
    std::vector<engine::Ref<engine::GameObject>> _carTemplates;

    void CreateCars();

    // Cars made and still alive.
    [[nodiscard]] int CarCount() const;

    // Where a car stands, in the manager's own frame (the city block's, which is the board's):
    // its centre on the ground, the way it faces as a yaw in degrees (0 along +z, 90 along +x)
    // and its length.
    struct CarPose {
        glm::vec2 position{0.0f}; // x, z
        float heading = 0.0f;
        float length = 0.0f;
    };
    [[nodiscard]] std::vector<CarPose> CarPoses() const;

    void Fields(engine::FieldVisitor& visit) override;

protected:
    void Awake() override;

private:
    // The scene's route, or null (with one warning line) when it has none to drive.
    [[nodiscard]] static Path* FindRoute();
    // Templates that can make a car, by index of _carTemplates; one warning line for each that cannot.
    [[nodiscard]] std::vector<bool> UsableTemplates() const;

    // `count` distinct waypoints spread about evenly along the route, from a random one on, in
    // the order of travel.
    [[nodiscard]] static std::vector<int> StartWaypoints(const Path& route, int count);
    // Tells every live car which one drives ahead of it, by their order along the route.
    void LinkInRouteOrder();

    std::vector<engine::Ref<PathFollowing>> _cars;
};

} // namespace skyline
