// The list formatter of the text forms: "[a,b,c]", "[]" when empty.
#pragma once

#include <string>
#include <type_traits>
#include <vector>

namespace cfg {

template <class T> [[nodiscard]] std::string CollectionToString(const std::vector<T>& items) {
    std::string text = "[";
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            text += ",";
        }
        if constexpr (std::is_arithmetic_v<T>) {
            text += std::to_string(items[i]);
        } else {
            text += items[i].ToString();
        }
    }
    return text + "]";
}

} // namespace cfg
