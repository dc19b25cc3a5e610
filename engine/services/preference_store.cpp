#include "engine/services/preference_store.h"

#include "engine/core/log.h"
#include "engine/services/atomic_file.h"
#include "engine/services/json_text.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <limits>
#include <sstream>

namespace engine {
namespace {

// Floats are read as 32-bit numbers so that the shortest text the writer gives ("0.1") reads back
// bit for bit.
using PrefsJson =
    nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

constexpr int FormatVersion = 1;

// JSON has no NaN or infinity: the writer names them (json_text.h).
bool DecodeFloat(const PrefsJson& node, float& out) {
    if (node.is_number()) {
        out = node.get<float>();
        return true;
    }
    if (!node.is_string()) {
        return false;
    }
    const auto& text = node.get_ref<const std::string&>();
    if (text == "NaN") {
        out = std::numeric_limits<float>::quiet_NaN();
    } else if (text == "Infinity") {
        out = std::numeric_limits<float>::infinity();
    } else if (text == "-Infinity") {
        out = -std::numeric_limits<float>::infinity();
    } else {
        return false;
    }
    return true;
}

struct ReadResult {
    bool ok = true;
    std::string problem;
};

ReadResult Fail(std::string problem) { return {false, std::move(problem)}; }

} // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : _file(std::move(file)) { Load(); }

void PreferenceStore::Load() {
    std::error_code ec;
    if (!std::filesystem::exists(_file, ec) && !ec) {
        return; // first run
    }
    // The whole file is judged at once: it has one writer, so any entry out of shape means the
    // file as a whole cannot be trusted.
    auto read = [&]() -> ReadResult {
        std::ifstream in(_file, std::ios::binary);
        std::stringstream text;
        if (!in || !(text << in.rdbuf())) {
            return Fail("cannot be read");
        }
        PrefsJson root = PrefsJson::parse(text.str(), nullptr, false);
        if (root.is_discarded()) {
            return Fail("is not valid JSON");
        }
        if (!root.is_object() || root.value("version", PrefsJson()) != FormatVersion ||
            !root.contains("entries") || !root["entries"].is_object()) {
            return Fail("is not a preference file of version " + std::to_string(FormatVersion));
        }
        for (const auto& [key, entry] : root["entries"].items()) {
            if (!entry.is_object() || !entry.contains("type") || !entry.contains("value") ||
                !entry["type"].is_string()) {
                return Fail("has a malformed entry \"" + key + "\"");
            }
            const auto& type = entry["type"].get_ref<const std::string&>();
            const auto& value = entry["value"];
            if (type == "int" && value.is_number_integer() && value >= std::numeric_limits<int>::min() &&
                value <= std::numeric_limits<int>::max()) {
                _entries[key] = value.get<int>();
            } else if (float f = 0; type == "float" && DecodeFloat(value, f)) {
                _entries[key] = f;
            } else if (type == "string" && value.is_string()) {
                _entries[key] = value.get<std::string>();
            } else {
                return Fail("has a bad value for \"" + key + "\"");
            }
        }
        return {};
    };
    ReadResult result = read();
    if (result.ok) {
        return;
    }
    _entries.clear();
    std::filesystem::path kept = _file;
    kept += ".corrupt";
    std::filesystem::rename(_file, kept, ec);
    std::string where = ec ? "could not keep it aside (" + ec.message() + ")" : "kept as " + kept.string();
    LogWarning("PlayerPrefs: [" + _file.string() + "] " + result.problem + "; starting empty, " + where);
}

const PreferenceStore::Value* PreferenceStore::Find(std::string_view key) const {
    auto it = _entries.find(key);
    return it == _entries.end() ? nullptr : &it->second;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    const Value* v = Find(key);
    return v && std::holds_alternative<int>(*v) ? std::get<int>(*v) : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const Value* v = Find(key);
    return v && std::holds_alternative<float>(*v) ? std::get<float>(*v) : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* v = Find(key);
    return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v)
                                                        : std::string(defaultValue);
}

void PreferenceStore::Set(std::string_view key, Value value) {
    auto it = _entries.find(key);
    if (it == _entries.end()) {
        _entries.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
}

void PreferenceStore::SetInt(std::string_view key, int value) { Set(key, value); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool PreferenceStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void PreferenceStore::DeleteKey(std::string_view key) {
    if (auto it = _entries.find(key); it != _entries.end()) {
        _entries.erase(it);
    }
}

void PreferenceStore::DeleteAll() { _entries.clear(); }

// Written by hand rather than through a JSON tree: at a few hundred entries the tree and its
// serialiser cost several times the save budget. One entry per line keeps the file easy to read.
bool PreferenceStore::Save() const {
    std::string text = "{\n  \"version\": " + std::to_string(FormatVersion) + ",\n  \"entries\": {";
    std::size_t expected = text.size() + 16;
    for (const auto& [key, value] : _entries) {
        const auto* str = std::get_if<std::string>(&value);
        expected += key.size() + (str ? str->size() : 16) + 48;
    }
    text.reserve(expected);
    const char* separator = "\n    ";
    for (const auto& [key, value] : _entries) {
        text += separator;
        separator = ",\n    ";
        AppendJsonString(text, key);
        if (const int* i = std::get_if<int>(&value)) {
            text += ": {\"type\": \"int\", \"value\": " + std::to_string(*i);
        } else if (const float* f = std::get_if<float>(&value)) {
            text += ": {\"type\": \"float\", \"value\": ";
            AppendJsonFloat(text, *f);
        } else {
            text += ": {\"type\": \"string\", \"value\": ";
            AppendJsonString(text, std::get<std::string>(value));
        }
        text += '}';
    }
    text += "\n  }\n}\n";
    std::string error;
    if (!WriteFileAtomically(_file, text, error)) {
        LogError("PlayerPrefs: could not save: " + error);
        return false;
    }
    return true;
}

} // namespace engine
