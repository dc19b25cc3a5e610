// Typed reads of one JSON value for the generated readers: each either returns the value or throws
// SerializationException naming the key.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace cfg {

// A number as a 32-bit integer: a fraction is truncated toward zero, a value outside the 32-bit
// range is refused. `key` names the value in the error.
[[nodiscard]] int32_t ReadInt32(const nlohmann::json& value, std::string_view key);

// The value under `key` of an object node; an absent key (or a node that is not an object) throws
// MissingKey, a value of another type WrongType.
[[nodiscard]] int32_t ReadIntField(const nlohmann::json& node, std::string_view key);
[[nodiscard]] std::string ReadStringField(const nlohmann::json& node, std::string_view key);
[[nodiscard]] const nlohmann::json& ReadArrayField(const nlohmann::json& node, std::string_view key);

// "key[index]", the path of an array element.
[[nodiscard]] std::string ElementKey(std::string_view key, size_t index);

} // namespace cfg
