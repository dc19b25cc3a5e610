#include "puzzle/cfg/table_parser.h"

#include "puzzle/cfg/serialization_exception.h"

namespace cfg {

nlohmann::json ParseJsonText(std::string_view text) {
    if (const auto nul = text.find('\0'); nul != std::string_view::npos) {
        throw SerializationException(SerializationFault::BadJson, "",
                                     "a NUL byte at offset " + std::to_string(nul));
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        throw SerializationException(SerializationFault::BadJson, "", error.what());
    }
}

TbStage ParseTbStage(std::string_view text) { return TbStage(ParseJsonText(text)); }

} // namespace cfg
