// Reads a stage table file with the game's own reader. Where the game refuses the table, every
// stage is read again on its own, so one bad record does not hide the state of the others.
#pragma once

#include "puzzle/cfg/stage.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stages {

// A refusal of the game's reader; stage -1 when it concerns the text or the root, not a stage.
struct Refusal {
    int stage = -1;
    std::string key;
    std::string message;
};

// The tool's own key for heights placed before play, rows of heights with 0 for none. The
// game's reader passes over it; the game has no use for it.
inline constexpr const char* kGivensKey = "givens";

struct TableEntry {
    int index = 0;
    cfg::Stage stage;
    // The record's kGivensKey value as written, null when it has none.
    nlohmann::json givens;
};

struct TableRead {
    // The records the reader accepted, with their position in the file.
    std::vector<TableEntry> stages;
    std::vector<Refusal> refusals;
    // Elements of the root array, accepted or not; 0 when the text or the root is refused.
    int elementCount = 0;
    // True when the game would load this table as it is: its reader accepts it and it holds a
    // stage. A table with a repeated id is refused by the game although each record reads;
    // repeats are the checker's to report, one by one.
    bool acceptedByGame = false;
};

[[nodiscard]] TableRead ReadTable(std::string_view text);

} // namespace stages
