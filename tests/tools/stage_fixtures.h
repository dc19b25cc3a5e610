// Small builders for the stage tool's tests: table records from clue lists.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace stages::testing {

// A record of the stage table with the clue lists per side, labelled "Stage <id>" under a theme
// and sky the checker accepts.
inline nlohmann::json StageRecord(int id, std::vector<int> east, std::vector<int> south,
                                  std::vector<int> west, std::vector<int> north) {
    return {{"id", id},
            {"Theme", "Modern"},
            {"Name", "Stage " + std::to_string(id)},
            {"SkyColor", "A9C8E8"},
            {"drectionTips",
             {{{"direction", 0}, {"amount", east}},
              {{"direction", 1}, {"amount", south}},
              {{"direction", 2}, {"amount", west}},
              {{"direction", 3}, {"amount", north}}}}};
}

} // namespace stages::testing
