/*
 * Turns text into a JSON tree and the tree into the stage table, converting the parser's empty
 * result and error text into the exception that callers catch.
 */
#include "game/data/cfg/table_parser.h"

#include "engine/services/outside_json.h"
#include "game/data/cfg/serialization_exception.h"

namespace cfg {

nlohmann::json ParseJsonText(std::string_view text) {
    std::string error;
    std::optional<nlohmann::json> root = engine::ParseOutsideJson<nlohmann::json>(text, error);
    if (!root) {
        throw SerializationException(SerializationFault::BadJson, "", error);
    }
    return std::move(*root);
}

TbStage ParseTbStage(std::string_view text) { return TbStage(ParseJsonText(text)); }

} // namespace cfg
