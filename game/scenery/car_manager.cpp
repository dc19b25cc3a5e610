/*
 * Fills the route with traffic once the city is complete. The completion event calls CreateCars,
 * which finds the route, checks the templates, picks spread-out start waypoints and places a car
 * on each. Only when the whole set is placed are the cars linked into a ring, because the order is
 * read from where they stand. Cars are held by references that turn empty when a car is destroyed,
 * so the list is purged before it is sorted.
 */
#include "game/scenery/car_manager.h"

#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "game/flow/game_mgr.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace skyline {
namespace {

constexpr int MinCars = 2;
constexpr int WaypointsPerCar = 3; // the car count stays below a third of the waypoints

} // namespace

void CarManager::Fields(engine::FieldVisitor& visit) { visit("_carTemplates", _carTemplates); }

void CarManager::Awake() {
    // The listener captures a reference instead of the bare pointer: if the manager is gone when
    // the event fires, Get gives null and nothing is called.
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
        engine::LogWarning("SCENERY: the scene has no Path; no cars are made");
        return nullptr;
    }
    if (paths.size() > 1) {
        engine::LogWarning("SCENERY: the scene has " + std::to_string(paths.size()) +
                           " Paths; cars follow the first");
    }
    if (paths.front()->Length() == 0) {
        engine::LogWarning("SCENERY: the Path has no waypoints; no cars are made");
        return nullptr;
    }
    return paths.front();
}

std::vector<bool> CarManager::UsableTemplates() const {
    std::vector<bool> usable;
    for (std::size_t i = 0; i < _carTemplates.size(); ++i) {
        const engine::GameObject* car = _carTemplates[i].Get();
        // One entry is pushed for each template, missing ones included, so that the result can be
        // indexed like _carTemplates.
        usable.push_back(car && car->GetComponent<PathFollowing>());
        if (!usable.back()) {
            engine::LogWarning("SCENERY: car template " + std::to_string(i) +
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
        engine::LogWarning("SCENERY: _carTemplates is empty; no cars are made");
        return;
    }
    const std::vector<bool> usable = UsableTemplates();
    std::erase_if(_cars, [](const auto& car) { return !car; });
    // The upper bound is excluded, as the index draws below also rely on: 30 waypoints give 2 to 9
    // cars.
    const int count = engine::Random::Range(MinCars, route->Length() / WaypointsPerCar);
    for (const int waypoint : StartWaypoints(*route, count)) {
        const int index = engine::Random::Range(0, static_cast<int>(_carTemplates.size()));
        // A draw that hits an unusable template leaves its start waypoint empty and is not
        // repeated, so fewer cars than `count` may appear.
        if (!usable[static_cast<std::size_t>(index)]) {
            continue;
        }
        engine::GameObject* car =
            engine::Instantiate(*_carTemplates[static_cast<std::size_t>(index)], GetTransform());
        auto* driver = car->GetComponent<PathFollowing>();
        // Init puts the car on its waypoint and sets its path index; LinkInRouteOrder sorts by
        // both, so it has to come after this.
        driver->Init(*route, waypoint);
        _cars.emplace_back(driver);
    }
    // Cars from earlier completions are still in the list, so old and new ones are linked into one
    // ring.
    LinkInRouteOrder();
}

// Needs a route with at least one waypoint, which FindRoute has checked. Capping `count` at the
// length is what lets every start be distinct.
std::vector<int> CarManager::StartWaypoints(const Path& route, int count) {
    const int length = route.Length();
    count = std::clamp(count, 0, length);
    const int first = engine::Random::Range(0, length);
    const auto at = [&](int offset) { return route.GetPosition((first + offset) % length); };
    // How far along the route each waypoint lies, counted from the first one in the order of travel.
    std::vector<float> along(static_cast<std::size_t>(length), 0.0f);
    for (int j = 1; j < length; ++j) {
        along[static_cast<std::size_t>(j)] =
            along[static_cast<std::size_t>(j - 1)] + glm::distance(at(j - 1), at(j));
    }
    // The leg from the last waypoint back to the first counts too, since the cars drive a ring;
    // without it the shares would be too short and leave a wider gap there.
    const float perimeter = along.back() + glm::distance(at(length - 1), at(0));
    std::vector<int> starts;
    int taken = -1; // the offset of the last waypoint taken
    for (int k = 0; k < count; ++k) {
        // The first waypoint at or past k shares of the route, leaving one for each car still to come.
        const float wanted = perimeter * static_cast<float>(k) / static_cast<float>(count);
        // Four waypoints 10 apart make a perimeter of 40. Two cars want 0 and 20, so they take
        // offsets 0 and 2; with `first` at 3 these are waypoints 3 and 1.
        int next = taken + 1;
        while (next < length - (count - k) && along[static_cast<std::size_t>(next)] < wanted) {
            ++next;
        }
        taken = next;
        starts.push_back((first + taken) % length);
    }
    return starts;
}

void CarManager::LinkInRouteOrder() {
    std::erase_if(_cars, [](const auto& car) { return !car; });
    // A car heading for waypoint i drives between i - 1 and i: the nearer it is to i, the further
    // along it is. No car overtakes another, so the order found now holds for good.
    const auto progress = [](const PathFollowing& car) {
        const Path* route = car.path.Get();
        const float toGo =
            route ? glm::distance(car.GetTransform()->Position(), route->GetPosition(car.curPathIndex))
                  : 0.0f;
        // Pairs compare by index first, then by the negated distance: of two cars heading for
        // waypoint 4, the one 2 away (-2) sorts after the one 5 away (-5).
        return std::pair(car.curPathIndex, -toGo);
    };
    std::sort(_cars.begin(), _cars.end(),
              [&](const auto& a, const auto& b) { return progress(*a) < progress(*b); });
    for (std::size_t i = 0; i < _cars.size(); ++i) {
        // The modulo closes the ring, so the last car follows the first. A lone car gets itself,
        // which PathFollowing takes as nobody ahead.
        _cars[i]->carAhead = _cars[(i + 1) % _cars.size()];
    }
}

std::vector<CarManager::CarPose> CarManager::CarPoses() const {
    std::vector<CarPose> poses;
    const engine::Transform* frame = GetTransform();
    for (const engine::Ref<PathFollowing>& entry : _cars) {
        const PathFollowing* car = entry.Get();
        if (!car) {
            continue;
        }
        const engine::Transform* transform = car->GetTransform();
        // Position and facing both go through the manager's frame, so the poses stay the same when
        // the block is moved or turned as a whole; height is dropped.
        const glm::vec3 centre = frame->InverseTransformPoint(transform->Position());
        const glm::vec3 facing = frame->InverseTransformDirection(transform->Forward());
        poses.push_back({{centre.x, centre.z}, glm::degrees(std::atan2(facing.x, facing.z)), car->length});
    }
    return poses;
}

} // namespace skyline
