/*
 * Parses outside text into a JSON tree and builds the stage table from it, reporting a parse
 * failure through the same exception type as a refused field.
 */
#include "puzzle/cfg/table_parser.h"

#include "json_io/outside_json.h"
#include "puzzle/cfg/serialization_exception.h"

namespace cfg {

nlohmann::json ParseJsonText(std::string_view text) {
    std::string error;
    std::optional<nlohmann::json> root = json_io::ParseOutsideJson<nlohmann::json>(text, error);
    if (!root) {
        throw SerializationException(SerializationFault::BadJson, "", error);
    }
    return std::move(*root);
}

TbStage ParseTbStage(std::string_view text) { return TbStage(ParseJsonText(text)); }

} // namespace cfg
