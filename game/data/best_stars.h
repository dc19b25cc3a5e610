// The stars of a solve and the best stars of each stage. Three for a solve that took no hint and
// made no clash (a placement that put a height twice in a row or column), two for one with up to
// two of them together, one otherwise. The best stars of a stage live in the preference store
// under a key of their own, "BestStars{index}", beside the best run.
#pragma once

#include <string>

namespace skyline {

inline constexpr int MaxStars = 3;

[[nodiscard]] int StarsFor(int hints, int clashes);

[[nodiscard]] std::string BestStarsKey(int stageIndex);
// 0 for a stage never solved; a stored value outside 1..3 reads as 0 (the next win writes over it).
[[nodiscard]] int GetBestStars(int stageIndex);
// Keeps the more of the stored and these stars and returns the best. The caller saves the store,
// with the city and the best run of the same victory.
int RecordStageStars(int stageIndex, int stars);

} // namespace skyline
