/*
 * Rates a solve by its slips and keeps each stage's maximum, reading the old value through the
 * range check so a spoiled one cannot win.
 */
#include "game/data/best_stars.h"

#include "engine/services/player_prefs.h"

#include <algorithm>

namespace skyline {

using engine::PlayerPrefs;

int StarsFor(int hints, int clashes) {
    // Negative counts become 0 and cannot offset the other: -1 hints and 2 clashes are two slips.
    const int slips = std::max(hints, 0) + std::max(clashes, 0);
    return slips == 0 ? 3 : slips <= 2 ? 2 : 1;
}

std::string BestStarsKey(int stageIndex) { return "BestStars" + std::to_string(stageIndex); }

int GetBestStars(int stageIndex) {
    const int stored = PlayerPrefs::GetInt(BestStarsKey(stageIndex), 0);
    return stored >= 1 && stored <= MaxStars ? stored : 0;
}

int RecordStageStars(int stageIndex, int stars) {
    const int best = std::max(GetBestStars(stageIndex), std::clamp(stars, 1, MaxStars));
    PlayerPrefs::SetInt(BestStarsKey(stageIndex), best);
    return best;
}

} // namespace skyline
