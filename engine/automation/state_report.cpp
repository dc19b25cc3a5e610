/*
 * Runs named readers in the order added to build a fresh JSON object; a repeated name keeps its
 * first place but takes the later value.
 */
#include "engine/automation/state_report.h"

namespace engine::automation {

void StateReport::Add(std::string name, Key key) { _keys.emplace_back(std::move(name), std::move(key)); }

nlohmann::ordered_json StateReport::Collect() const {
    nlohmann::ordered_json state = nlohmann::ordered_json::object();
    for (const auto& [name, key] : _keys) {
        if (std::optional<nlohmann::ordered_json> value = key()) {
            state[name] = std::move(*value);
        }
    }
    return state;
}

} // namespace engine::automation
