/*
 * Finds a value in the state by a dotted path and compares it with an expected one. The two are
 * used in turn by the expect command: FindAtPath gives a pointer or a message, and
 * StateValuesMatch then decides, with a tolerance for numbers at any depth.
 */
#include "engine/automation/state_path.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine::automation {

// "objects.live" goes to "objects", then to "live" inside it. The pointer returned leads into
// `root`, which must outlive it. On failure it is null and the message names the part already
// walked.
PathLookup FindAtPath(const nlohmann::ordered_json& root, std::string_view path) {
    const nlohmann::ordered_json* at = &root;
    std::string walked;
    std::size_t begin = 0;
    while (true) {
        const std::size_t dot = path.find('.', begin);
        const std::string_view step =
            path.substr(begin, dot == std::string_view::npos ? path.npos : dot - begin);
        const std::string here = walked.empty() ? std::string("the state") : "'" + walked + "'";
        // Catches an empty path, a leading or trailing dot, and two dots in a row.
        if (step.empty()) {
            return {nullptr, "the path '" + std::string(path) + "' has an empty step after " + here};
        }
        if (at->is_array()) {
            std::size_t index = 0;
            auto [end, ec] = std::from_chars(step.data(), step.data() + step.size(), index);
            // The whole step must be digits: "-1" and "2x" are refused.
            if (ec != std::errc() || end != step.data() + step.size()) {
                return {nullptr, here + " is a list: '" + std::string(step) + "' is no index into it"};
            }
            if (index >= at->size()) {
                return {nullptr, here + " has " + std::to_string(at->size()) + " entries: index " +
                                     std::string(step) + " is beyond them"};
            }
            at = &(*at)[index];
        } else if (at->is_object()) {
            // Steps are cut at dots, so a key that contains one cannot be reached.
            auto found = at->find(std::string(step));
            if (found == at->end()) {
                return {nullptr, here + " has no key '" + std::string(step) + "'"};
            }
            at = &*found;
        } else {
            return {nullptr, here + " is " + at->dump() + ", which has no '" + std::string(step) + "'"};
        }
        walked += (walked.empty() ? "" : ".") + std::string(step);
        if (dot == std::string_view::npos) {
            return {at, {}};
        }
        begin = dot + 1;
    }
}

bool StateValuesMatch(const nlohmann::ordered_json& actual, const nlohmann::ordered_json& expected,
                      double within) {
    if (actual.is_number() && expected.is_number()) {
        const double a = actual.get<double>();
        const double e = expected.get<double>();
        // The rounding allowance grows with the numbers: for 100 and `within` 0.5 the limit is
        // about 0.5001, so 100.5 matches and 100.6 does not.
        return std::abs(a - e) <= within + 1e-6 * std::max({1.0, std::abs(a), std::abs(e)});
    }
    if (actual.is_array() && expected.is_array()) {
        // Sizes go first because std::equal is given no end for the second list.
        return actual.size() == expected.size() &&
               std::equal(actual.begin(), actual.end(), expected.begin(),
                          [within](const auto& a, const auto& e) { return StateValuesMatch(a, e, within); });
    }
    if (actual.is_object() && expected.is_object()) {
        // With equal sizes, finding all the expected keys also rules out extra ones. Key order
        // plays no part.
        if (actual.size() != expected.size()) {
            return false;
        }
        for (const auto& [key, value] : expected.items()) {
            auto found = actual.find(key);
            if (found == actual.end() || !StateValuesMatch(*found, value, within)) {
                return false;
            }
        }
        return true;
    }
    // Strings, booleans, nulls and values of different kinds must be exactly equal.
    return actual == expected;
}

} // namespace engine::automation
