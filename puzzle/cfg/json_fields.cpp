/*
 * Turns one JSON value into a C++ value or throws a SerializationException that names the key and,
 * for a refused value, the JSON type found. The field readers look the key up first, so an absent
 * key is reported as missing before its type is checked. ReadInt32 skips that lookup and uses its
 * key as a label alone, which lets array elements be read under a path such as amount[2].
 */
#include "puzzle/cfg/json_fields.h"

#include "puzzle/cfg/serialization_exception.h"

#include <cmath>
#include <limits>

namespace cfg {
namespace {

constexpr int64_t MinInt32 = std::numeric_limits<int32_t>::min();
constexpr int64_t MaxInt32 = std::numeric_limits<int32_t>::max();

// The result points into the caller's node, so it is valid only while that node lives unchanged.
const nlohmann::json& FieldOf(const nlohmann::json& node, std::string_view key) {
    // find() on anything but an object yields end(): a non-object has no keys, so every key is absent.
    auto it = node.find(key);
    if (it == node.end()) {
        throw SerializationException(SerializationFault::MissingKey, std::string(key));
    }
    return *it;
}

[[noreturn]] void Refuse(SerializationFault fault, std::string_view key, const nlohmann::json& value) {
    throw SerializationException(fault, std::string(key), std::string("got ") + value.type_name());
}

} // namespace

int32_t ReadInt32(const nlohmann::json& value, std::string_view key) {
    // is_number_integer() is true for unsigned numbers too. Read as int64_t, 18446744073709551615
    // would wrap to -1 and pass the range test, so unsigned values go to their own branch.
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        const auto number = value.get<int64_t>();
        if (number < MinInt32 || number > MaxInt32) {
            Refuse(SerializationFault::OutOfRange, key, value);
        }
        return static_cast<int32_t>(number);
    }
    if (value.is_number_unsigned()) {
        const auto number = value.get<uint64_t>();
        if (number > static_cast<uint64_t>(MaxInt32)) {
            Refuse(SerializationFault::OutOfRange, key, value);
        }
        return static_cast<int32_t>(number);
    }
    if (value.is_number_float()) {
        // Truncating before the range test lets 2147483647.9 through as 2147483647, while
        // 2147483648.0 is refused.
        const double truncated = std::trunc(value.get<double>());
        // Written so that NaN and infinities fail too.
        if (!(truncated >= static_cast<double>(MinInt32) && truncated <= static_cast<double>(MaxInt32))) {
            Refuse(SerializationFault::OutOfRange, key, value);
        }
        return static_cast<int32_t>(truncated);
    }
    Refuse(SerializationFault::WrongType, key, value);
}

int32_t ReadIntField(const nlohmann::json& node, std::string_view key) {
    return ReadInt32(FieldOf(node, key), key);
}

std::string ReadStringField(const nlohmann::json& node, std::string_view key) {
    const nlohmann::json& value = FieldOf(node, key);
    if (!value.is_string()) {
        Refuse(SerializationFault::WrongType, key, value);
    }
    return value.get<std::string>();
}

const nlohmann::json& ReadArrayField(const nlohmann::json& node, std::string_view key) {
    const nlohmann::json& value = FieldOf(node, key);
    if (!value.is_array()) {
        Refuse(SerializationFault::WrongType, key, value);
    }
    return value;
}

std::string ElementKey(std::string_view key, size_t index) {
    return std::string(key) + "[" + std::to_string(index) + "]";
}

} // namespace cfg
