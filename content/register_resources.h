// The game's content, registered in engine::Resources at start-up under the paths the game asks
// for: per theme of the stage table the block materials ("Materials/PreBuildings/{Theme}"), the
// palette pictures ("Images/PreBuildings/{Theme}") and the city buildings
// ("Prefabs/Building/{Theme}/{h}/{Theme}_building{h}_{i}"); the board's templates (board_pieces.h);
// the four sounds ("Sounds/{name}"); and the city kit (city_kit.h).
#pragma once

#include <string>
#include <string_view>

namespace skyline::content {

[[nodiscard]] std::string BlockMaterialFolder(std::string_view theme); // "Materials/PreBuildings/{Theme}"
[[nodiscard]] std::string HeightSpriteFolder(std::string_view theme);  // "Images/PreBuildings/{Theme}"
[[nodiscard]] std::string BuildingFolder(std::string_view theme,
                                         int height);       // "Prefabs/Building/{Theme}/{h}/"
[[nodiscard]] std::string SoundPath(std::string_view clip); // "Sounds/{name}"

// Everything, into the current runtime's registry and its template store. Call once per runtime.
void RegisterContentResources();

} // namespace skyline::content
