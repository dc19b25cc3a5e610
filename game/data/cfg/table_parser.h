// Entry points for reading the stage table from the text of "/Config/json/tbstage.json".
// The data manager and the stage tool both read through here, so they refuse the same files.
#pragma once

#include "game/data/cfg/tb_stage.h"

#include <nlohmann/json.hpp>
#include <string_view>

namespace cfg {

// Deeper than any stage table needs; deeper text is refused rather than risking the stack in
// whatever walks the tree later.
inline constexpr int MaxJsonDepth = 64;

// Parses JSON text; throws SerializationException (BadJson, TooDeep, stage index -1).
[[nodiscard]] nlohmann::json ParseJsonText(std::string_view text);

// Parses JSON text and reads the whole stage table from it; throws SerializationException, whose
// StageIndex() and Key() say where the text was refused.
[[nodiscard]] TbStage ParseTbStage(std::string_view text);

} // namespace cfg
