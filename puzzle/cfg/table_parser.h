// Entry points for reading the stage table from the text of "/Config/json/tbstage.json".
// The data manager and the stage tool both read through here, so they refuse the same files.
#pragma once

#include "puzzle/cfg/tb_stage.h"

#include <nlohmann/json.hpp>
#include <string_view>

namespace cfg {

// Parses JSON text, all of it: a NUL byte anywhere refuses the text, as the parser would otherwise
// stop there and ignore the rest. Nesting has no limit: the parser and the tree's destructor work
// without recursion, and the readers only look at the levels they know. Throws
// SerializationException (BadJson, stage index -1).
[[nodiscard]] nlohmann::json ParseJsonText(std::string_view text);

// Parses JSON text and reads the whole stage table from it; throws SerializationException, whose
// StageIndex() and Key() say where the text was refused.
[[nodiscard]] TbStage ParseTbStage(std::string_view text);

} // namespace cfg
