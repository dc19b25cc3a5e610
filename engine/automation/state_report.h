// The state a script prints and checks: named keys, each one small function that reads the scene
// and gives a JSON value, or nothing when the key does not apply (no board in the lobby). The
// runtime adds its own keys; the game adds the ones that read its components.
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::automation {

class StateReport {
public:
    using Key = std::function<std::optional<nlohmann::ordered_json>()>;

    // Reported in the order added.
    void Add(std::string name, Key key);
    [[nodiscard]] nlohmann::ordered_json Collect() const;

private:
    std::vector<std::pair<std::string, Key>> _keys;
};

} // namespace engine::automation
