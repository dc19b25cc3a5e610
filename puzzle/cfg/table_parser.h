// Entry points for reading the stage table from the text of "/Config/json/tbstage.json".
// The data manager and the stage tool both read through here, so they refuse the same files.
#pragma once

#include "puzzle/cfg/tb_stage.h"

#include <nlohmann/json.hpp>
#include <string_view>

namespace cfg {

// Parses JSON text as outside text (json_io/outside_json.h): a NUL byte anywhere, nesting
// past the common bound or text that is no JSON throws SerializationException (BadJson, stage
// index -1) whose detail says which, in a short line.
[[nodiscard]] nlohmann::json ParseJsonText(std::string_view text);

// Parses JSON text and reads the whole stage table from it; throws SerializationException, whose
// StageIndex() and Key() say where the text was refused.
[[nodiscard]] TbStage ParseTbStage(std::string_view text);

} // namespace cfg
