/*
 * Reads numbers from the preference store so that a spoiled entry still gives the caller a usable
 * value. Both readers check the type first, then the value against its range. An absent key yields
 * the fallback silently, while a wrong type or an unusable value goes through WarnOnce, which
 * remembers the last problem of each key.
 */
#include "game/data/stored_values.h"

#include "engine/core/log.h"
#include "engine/services/player_prefs.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <string>

namespace skyline {
namespace {

using engine::PlayerPrefs;
using engine::PrefType;

const char* TypeName(PrefType type) {
    switch (type) {
    case PrefType::Int:
        return "an int";
    case PrefType::Float:
        return "a float";
    case PrefType::String:
        return "a string";
    case PrefType::Absent:
        break;
    }
    return "nothing";
}

// Values read every frame (the volume) must not warn every frame.
void WarnOnce(std::string_view key, const std::string& problem, const std::string& used) {
    static std::map<std::string, std::string, std::less<>> warned;
    // Just the latest problem is kept per key: the same bad value read each frame warns once, but
    // one that alternates between two bad values warns at every change.
    auto [entry, added] = warned.try_emplace(std::string(key));
    if (!added && entry->second == problem) {
        return;
    }
    entry->second = problem;
    engine::LogWarning("DATA: the stored \"" + std::string(key) + "\" " + problem + "; using " + used);
}

std::string Text(float value) {
    char buffer[32];
    // to_chars writes no terminating zero, so the string is built up to the returned end; 32
    // characters hold the shortest form of any float.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

} // namespace

int StoredInt(std::string_view key, int fallback, int least, int most) {
    const PrefType type = PlayerPrefs::TypeOf(key);
    if (type == PrefType::Absent) {
        return fallback;
    }
    if (type != PrefType::Int) {
        WarnOnce(key, std::string("is ") + TypeName(type) + ", not an int", std::to_string(fallback));
        return fallback;
    }
    const int stored = PlayerPrefs::GetInt(key);
    // Needs least <= most. With bounds 0 and 9, a stored 12 reads as 9; the fallback returned
    // above is not clamped, so callers must pass a usable one.
    const int used = std::clamp(stored, least, most);
    if (used != stored) {
        WarnOnce(key,
                 std::to_string(stored) + " is outside " + std::to_string(least) + " .. " +
                     std::to_string(most),
                 std::to_string(used));
    }
    return used;
}

float StoredFloat(std::string_view key, float fallback, float least, float most) {
    const PrefType type = PlayerPrefs::TypeOf(key);
    if (type == PrefType::Absent) {
        return fallback;
    }
    if (type != PrefType::Float) {
        WarnOnce(key, std::string("is ") + TypeName(type) + ", not a float", Text(fallback));
        return fallback;
    }
    const float stored = PlayerPrefs::GetFloat(key);
    // NaN compares false with both bounds, so std::clamp would pass it through; it has to be
    // caught first.
    if (std::isnan(stored)) {
        WarnOnce(key, "is NaN", Text(fallback));
        return fallback;
    }
    const float used = std::clamp(stored, least, most);
    if (used != stored) {
        WarnOnce(key, Text(stored) + " is outside " + Text(least) + " .. " + Text(most), Text(used));
    }
    return used;
}

} // namespace skyline
