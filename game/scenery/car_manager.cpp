/*
 * Puts traffic on the road once the city is complete: Awake only subscribes, and the event later
 * runs CreateCars. That settles the route and the usable templates first, then draws a number of
 * cars and a template for each. A new car gets the route through PathFollowing::Init and from then
 * on drives itself in its own Update. The manager keeps only handles, so a car destroyed elsewhere
 * simply stops counting.
 */
#include "game/scenery/car_manager.h"

#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "game/flow/game_mgr.h"

#include <algorithm>
#include <string>

namespace skyline {
namespace {

constexpr int MinCars = 2;
constexpr int WaypointsPerCar = 3; // the car count stays below a third of the waypoints

} // namespace

void CarManager::Fields(engine::FieldVisitor& visit) { visit("_carTemplates", _carTemplates); }

void CarManager::Awake() {
    // The listener holds a handle instead of `this`, so an event raised after this manager is gone
    // does nothing.
    engine::Ref<CarManager> self(this);
    GameMgr::Instance()->OnCreateCityComplete.Add([self] {
        if (CarManager* manager = self.Get()) {
            manager->CreateCars();
        }
    });
}

int CarManager::CarCount() const {
    return static_cast<int>(
        std::count_if(_cars.begin(), _cars.end(), [](const auto& car) { return bool(car); }));
}

Path* CarManager::FindRoute() {
    const std::vector<Path*> paths = engine::FindObjectsOfType<Path>();
    if (paths.empty()) {
        engine::LogWarning("CarManager: the scene has no Path; no cars are made");
        return nullptr;
    }
    if (paths.size() > 1) {
        engine::LogWarning("CarManager: the scene has " + std::to_string(paths.size()) +
                           " Paths; cars follow the first");
    }
    // Only the first Path is looked at, and it needs a waypoint because Init draws a starting
    // index from the route's length.
    if (paths.front()->Length() == 0) {
        engine::LogWarning("CarManager: the Path has no waypoints; no cars are made");
        return nullptr;
    }
    return paths.front();
}

std::vector<bool> CarManager::UsableTemplates() const {
    std::vector<bool> usable;
    for (std::size_t i = 0; i < _carTemplates.size(); ++i) {
        const engine::GameObject* car = _carTemplates[i].Get();
        // This test is what lets CreateCars use the component of a new car without a null check.
        usable.push_back(car && car->GetComponent<PathFollowing>());
        if (!usable.back()) {
            engine::LogWarning("CarManager: car template " + std::to_string(i) +
                               (car ? " (" + car->Name() + ") has no PathFollowing" : " is missing") +
                               "; no car is made from it");
        }
    }
    return usable;
}

void CarManager::CreateCars() {
    Path* route = FindRoute();
    if (!route) {
        return;
    }
    if (_carTemplates.empty()) {
        engine::LogWarning("CarManager: _carTemplates is empty; no cars are made");
        return;
    }
    // Worked out once before the loop, so a bad template is reported once per call and not each
    // time it is drawn.
    const std::vector<bool> usable = UsableTemplates();
    std::erase_if(_cars, [](const auto& car) { return !car; });
    // The division drops the remainder and the upper bound is exclusive: 14 waypoints give
    // Range(2, 4), so 2 or 3 cars.
    const int count = engine::Random::Range(MinCars, route->Length() / WaypointsPerCar);
    for (int i = 0; i < count; ++i) {
        const int index = engine::Random::Range(0, static_cast<int>(_carTemplates.size()));
        // An unusable template still uses up its turn, so fewer than count cars may appear.
        if (!usable[static_cast<std::size_t>(index)]) {
            continue;
        }
        engine::GameObject* car =
            engine::Instantiate(*_carTemplates[static_cast<std::size_t>(index)], GetTransform());
        auto* driver = car->GetComponent<PathFollowing>();
        driver->Init(*route);
        _cars.emplace_back(driver);
    }
}

} // namespace skyline
