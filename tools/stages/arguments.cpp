/*
 * Splits the words into positionals and an option map in one pass, then answers lookups from that
 * map. The constructor reports no failure itself: it keeps the first missing value as an error
 * that only Unknown hands out, so call that before reading options. Later lookups give none for an
 * absent option and leave defaults to the caller.
 */
#include "tools/stages/arguments.h"

#include <charconv>

namespace stages {

Arguments::Arguments(std::span<const std::string> words, const std::set<std::string>& flags) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (!word.starts_with("--")) {
            _positional.push_back(word);
            continue;
        }
        const std::string name = word.substr(2);
        if (flags.contains(name)) {
            _options[name] = "";
        } else if (i + 1 < words.size()) {
            // Takes the next word even when it starts with two dashes. A repeated option keeps its
            // last value.
            _options[name] = words[++i];
        } else if (_error.empty()) {
            _error = "option --" + name + " needs a value";
        }
    }
}

std::optional<std::string> Arguments::Value(const std::string& name) const {
    const auto found = _options.find(name);
    if (found == _options.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::optional<long long> Arguments::Integer(const std::string& name, long long low, long long high,
                                            std::string& error) const {
    const auto text = Value(name);
    if (!text) {
        return std::nullopt;
    }
    long long number = 0;
    const char* end = text->data() + text->size();
    const auto [stop, fault] = std::from_chars(text->data(), end, number);
    // from_chars stops at the first character that does not fit, so 12x leaves stop short of end
    // and is refused, like a number too large for long long.
    if (fault != std::errc{} || stop != end || number < low || number > high) {
        error = "--" + name + " wants a whole number from " + std::to_string(low) + " to " +
                std::to_string(high) + ", got \"" + *text + "\"";
        return std::nullopt;
    }
    return number;
}

std::string Arguments::Unknown(const std::set<std::string>& known) const {
    if (!_error.empty()) {
        return _error;
    }
    for (const auto& [name, value] : _options) {
        if (!known.contains(name)) {
            return "unknown option --" + name;
        }
    }
    return {};
}

} // namespace stages
