#include "game/data/cfg/table_parser.h"

#include "game/data/cfg/serialization_exception.h"

namespace cfg {

nlohmann::json ParseJsonText(std::string_view text) {
    // The callback sees every container as it opens, with the count of containers around it, so
    // over-deep text is refused before its tree is built.
    const nlohmann::json::parser_callback_t depthGuard = [](int depth, nlohmann::json::parse_event_t event,
                                                            nlohmann::json& /*parsed*/) {
        const bool opens = event == nlohmann::json::parse_event_t::object_start ||
                           event == nlohmann::json::parse_event_t::array_start;
        if (opens && depth >= MaxJsonDepth) {
            throw SerializationException(SerializationFault::TooDeep, "",
                                         "more than " + std::to_string(MaxJsonDepth) + " levels");
        }
        return true;
    };
    try {
        return nlohmann::json::parse(text, depthGuard);
    } catch (const nlohmann::json::exception& error) {
        throw SerializationException(SerializationFault::BadJson, "", error.what());
    }
}

TbStage ParseTbStage(std::string_view text) {
    return TbStage(ParseJsonText(text));
}

} // namespace cfg
