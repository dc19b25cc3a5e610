// Reading a state report the way `expect` does: a dotted path into it ("board.0.2": numbers index
// lists) and a comparison that lets numbers differ by rounding, since game time is a sum of frames.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace engine::automation {

struct PathLookup {
    const nlohmann::ordered_json* value = nullptr; // null when the path leads nowhere
    std::string error;                             // then: where and why it stopped
};

[[nodiscard]] PathLookup FindAtPath(const nlohmann::ordered_json& root, std::string_view path);

// Equal as JSON, except that two numbers also match when they differ by at most `within` plus a
// millionth of their size.
[[nodiscard]] bool StateValuesMatch(const nlohmann::ordered_json& actual,
                                    const nlohmann::ordered_json& expected, double within);

} // namespace engine::automation
