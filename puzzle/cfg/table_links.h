// What the generated records receive when tables are linked together and when texts are translated.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <unordered_map>

namespace cfg {

// Table name -> pointer to the table object, for records that refer to rows of other tables.
using TableMap = std::unordered_map<std::string, std::any>;

// (key, text) -> translated text.
using TextTranslator = std::function<std::string(const std::string& key, const std::string& text)>;

} // namespace cfg
