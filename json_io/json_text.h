// Writing JSON text directly, for files written often enough that building a JSON tree first
// would be the larger part of the cost.
#pragma once

#include <string>
#include <string_view>

namespace json_io {

// Appends text as a quoted JSON string. Bytes that are not UTF-8 become U+FFFD: JSON cannot carry
// them, and refusing would lose the whole file.
void AppendJsonString(std::string& out, std::string_view text);

// True when every byte belongs to a well-formed UTF-8 sequence: the text JSON carries unchanged.
[[nodiscard]] bool IsValidUtf8(std::string_view text);

// Appends the shortest text that reads back as the same float, always with a fraction or exponent
// so that it reads back as a float ("1.0", "-0.0"). NaN and infinities, which JSON lacks, are
// written as the strings "NaN", "Infinity" and "-Infinity".
void AppendJsonFloat(std::string& out, float value);

} // namespace json_io
