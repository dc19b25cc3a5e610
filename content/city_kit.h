// What the scene builders place around the board: the street ring, the car route's waypoints, the
// tree markers, and the resource paths of the cars, trees, flyers, decorations and effects.
//
// The board root is the origin, cells of pitch 1 centred on it, y up. The ring is laid out for a
// board of `boardSize` cells and leaves room for the clue signs between the board and the road.
#pragma once

#include "content/themes/theme.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace skyline::content {

// The road's centre line runs this far from the board's centre, on each side.
[[nodiscard]] float RingHalfExtent(int boardSize);
inline constexpr float kRoadWidth = 0.7f;

// The car route, round the ring anticlockwise seen from above: at least 24 points, the corners
// rounded so cars turn smoothly. WayPoint_1 is the first.
[[nodiscard]] std::vector<glm::vec3> WayPointPositions(int boardSize);
// Points on the pavements and the corners where trees may stand (at least 12, all distinct and off
// the road).
[[nodiscard]] std::vector<glm::vec3> TreeMarkerPositions(int boardSize);
// Ground spots for the site decorations (cranes, fences) and the city ones (fountain, flags,
// balloons): the four corners inside the ring, then the four outside it.
[[nodiscard]] std::vector<glm::vec3> DecorationPositions(int boardSize);

// The ground, road, crossings, pavements and lamp posts, as one object under parent.
engine::GameObject* BuildStreetRing(engine::Scene& scene, engine::Transform* parent, const Theme& theme,
                                    int boardSize);

// Resource paths of the registered kit (each a template in the template store).
inline constexpr int kCarKinds = 3;
inline constexpr int kTreeKinds = 3;
inline constexpr int kFlyerKinds = 3;
[[nodiscard]] std::string CarTemplatePath(int kind);  // "Prefabs/Car/{kind}": facing +z, on the road plane
[[nodiscard]] std::string TreeTemplatePath(int kind); // "Prefabs/Tree/{kind}": standing on its origin
// "Prefabs/Flyer/{kind}": birds, a balloon, a small plane, each circling its origin on a looping
// animation that starts when the flyer is switched on; place it above the city.
[[nodiscard]] std::string FlyerTemplatePath(int kind);
// Site decorations, shown while playing: "Prefabs/Decor/Crane", "Prefabs/Decor/Fence". The crane's
// jib runs along its +x for about 2 cells: stand it on an outer spot with the jib turned away from
// the board, or it hides the blocks behind it.
inline constexpr const char* kCranePath = "Prefabs/Decor/Crane";
inline constexpr const char* kFencePath = "Prefabs/Decor/Fence";
// City decorations, shown with the city: fountain, flag row, a bunch of balloons.
inline constexpr const char* kFountainPath = "Prefabs/Decor/Fountain";
inline constexpr const char* kFlagsPath = "Prefabs/Decor/Flags";
inline constexpr const char* kBalloonsPath = "Prefabs/Decor/Balloons";
// The build effect: a burst of dust and confetti over a board of up to 6 x 6, played once each
// time the object is switched on.
inline constexpr const char* kBuildEffectPath = "Prefabs/Effect/Build";
// Lobby background effects: drifting clouds under a steady day sun, and a slow change of light (a
// warm low sun that swings across the sky, its disc with it); each loops while shown. Each carries
// its own sun, and the renderer lights a scene by its first active light only: give the lobby no
// other sun, so that switching the effects switches the light.
inline constexpr const char* kCloudsEffectPath = "Prefabs/Effect/Clouds";
inline constexpr const char* kLightEffectPath = "Prefabs/Effect/Light";

void RegisterCityKit(engine::Scene& store);

} // namespace skyline::content
