// CarManager: when the city is complete, makes a random number of cars from random templates as
// its own children and starts each on the scene's route. Every completion makes another set.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/scenery/path_following.h"

#include <vector>

namespace skyline {

class CarManager : public engine::Component {
public:
    // Set by the scene builder; each template carries a PathFollowing on its root.
    std::vector<engine::Ref<engine::GameObject>> _carTemplates;

    void CreateCars();

    // Cars made and still alive.
    [[nodiscard]] int CarCount() const;

    void Fields(engine::FieldVisitor& visit) override;

protected:
    void Awake() override;

private:
    // The scene's route, or null (with one warning line) when it has none to drive.
    [[nodiscard]] static Path* FindRoute();
    // Templates that can make a car, by index of _carTemplates; one warning line for each that cannot.
    [[nodiscard]] std::vector<bool> UsableTemplates() const;

    std::vector<engine::Ref<PathFollowing>> _cars;
};

} // namespace skyline
