#include "engine/services/preference_store.h"

#include "engine/core/log.h"
#include "engine/services/atomic_file.h"
#include "json_io/json_text.h"
#include "json_io/outside_json.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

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

enum class FileState { Missing, Read, Unreadable };

struct FileText {
    FileState state = FileState::Read;
    std::string text;
    std::string problem;
};

std::string Because(std::string_view what) { return std::string(what) + " (" + std::strerror(errno) + ")"; }

// Only a regular file is read: a FIFO would block the start for ever and a device could stream
// without end. Opening does not block either, whatever sits at the path.
FileText ReadRegularFile(const std::filesystem::path& file) {
    FileText read;
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // ENOTDIR: a file where a folder of the path should be, so nothing is stored there yet.
        read.state = errno == ENOENT || errno == ENOTDIR ? FileState::Missing : FileState::Unreadable;
        read.problem = Because("cannot be opened");
        return read;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        read.state = FileState::Unreadable;
        read.problem = "is not a regular file";
        ::close(fd);
        return read;
    }
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t length = ::read(fd, buffer, sizeof buffer);
        if (length > 0) {
            read.text.append(buffer, static_cast<std::size_t>(length));
        } else if (length == 0) {
            break;
        } else if (errno != EINTR) {
            read.state = FileState::Unreadable;
            read.problem = Because("cannot be read");
            break;
        }
    }
    ::close(fd);
    return read;
}

using Entries = std::map<std::string, std::variant<int, float, std::string>, std::less<>>;

// The whole text is judged at once: it has one writer, so any entry out of shape means the file as
// a whole cannot be trusted.
ReadResult ParseEntries(const std::string& text, Entries& entries) {
    std::string error;
    const std::optional<PrefsJson> parsed = json_io::ParseOutsideJson<PrefsJson>(text, error);
    if (!parsed) {
        return Fail("is not valid JSON (" + error + ")");
    }
    const PrefsJson& root = *parsed;
    const auto version = root.is_object() ? root.find("version") : root.end();
    const auto list = root.is_object() ? root.find("entries") : root.end();
    if (version == root.end() || *version != FormatVersion || list == root.end() || !list->is_object()) {
        return Fail("is not a preference file of version " + std::to_string(FormatVersion));
    }
    for (const auto& [key, entry] : list->items()) {
        if (!entry.is_object() || !entry.contains("type") || !entry.contains("value") ||
            !entry["type"].is_string()) {
            return Fail("has a malformed entry \"" + json_io::TextExcerpt(key) + "\"");
        }
        const auto& type = entry["type"].get_ref<const std::string&>();
        const auto& value = entry["value"];
        if (type == "int" && value.is_number_integer() && value >= std::numeric_limits<int>::min() &&
            value <= std::numeric_limits<int>::max()) {
            entries[key] = value.get<int>();
        } else if (float f = 0; type == "float" && DecodeFloat(value, f)) {
            entries[key] = f;
        } else if (type == "string" && value.is_string()) {
            entries[key] = value.get<std::string>();
        } else {
            return Fail("has a bad value for \"" + json_io::TextExcerpt(key) + "\"");
        }
    }
    return {};
}

// Moves `from` to `to` unless `to` exists; false with errno set otherwise.
bool RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
#if defined(__EMSCRIPTEN__)
    // A browser page's file system has neither the flag nor hard links; it is the page's own and
    // has one thread, so nothing can take the name between the look and the move.
    std::error_code ignored;
    if (std::filesystem::exists(to, ignored)) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
#else
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL) {
        return false;
    }
    // A file system without the flag: a hard link fails on an existing name just the same.
    return ::link(from.c_str(), to.c_str()) == 0 && ::unlink(from.c_str()) == 0;
#endif
}

constexpr int MaxCorruptCopies = 1000;

} // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file, StoreAccess access)
    : _file(std::move(file)), _access(access), _canSave(access == StoreAccess::ReadWrite) {
    Load();
}

void PreferenceStore::Load() {
    FileText file = ReadRegularFile(_file);
    if (file.state == FileState::Missing) {
        return; // first run
    }
    if (file.state == FileState::Unreadable) {
        _canSave = false;
        LogWarning("PREFS: [" + _file.string() + "] " + file.problem +
                   "; left as it is, and this run's progress is kept in memory only, not saved");
        return;
    }
    ReadResult result = ParseEntries(file.text, _entries);
    if (!result.ok) {
        _entries.clear();
        SetAside(result.problem);
    }
}

void PreferenceStore::SetAside(const std::string& problem) {
    const std::string start = "PREFS: [" + _file.string() + "] " + problem + "; starting empty, ";
    if (_access == StoreAccess::ReadOnly) {
        LogWarning(start + "left as it is");
        return;
    }
    int errorNumber = EEXIST;
    for (int copy = 0; copy < MaxCorruptCopies && errorNumber == EEXIST; ++copy) {
        std::filesystem::path kept = _file;
        kept += copy == 0 ? std::string(".corrupt") : ".corrupt." + std::to_string(copy);
        if (RenameWithoutReplacing(_file, kept)) {
            LogWarning(start + "kept as " + kept.string());
            return;
        }
        errorNumber = errno;
    }
    // Saving now would destroy the only copy.
    _canSave = false;
    LogWarning(start + "could not keep it aside (" + std::strerror(errorNumber) +
               "), so this run's progress is kept in memory only, not saved");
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
    if (!json_io::IsValidUtf8(key)) {
        std::string shown;
        json_io::AppendJsonString(shown, key);
        LogWarning("PREFS: the key " + shown + " is not valid UTF-8 and cannot be stored; ignored");
        return;
    }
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

PrefType PreferenceStore::TypeOf(std::string_view key) const {
    const Value* v = Find(key);
    if (v == nullptr) {
        return PrefType::Absent;
    }
    if (std::holds_alternative<int>(*v)) {
        return PrefType::Int;
    }
    return std::holds_alternative<float>(*v) ? PrefType::Float : PrefType::String;
}

void PreferenceStore::DeleteKey(std::string_view key) {
    if (auto it = _entries.find(key); it != _entries.end()) {
        _entries.erase(it);
    }
}

void PreferenceStore::DeleteAll() { _entries.clear(); }

// Written by hand rather than through a JSON tree: at a few hundred entries the tree and its
// serialiser cost several times the save budget. One entry per line keeps the file easy to read.
bool PreferenceStore::Save() const {
    if (!_canSave) {
        return false; // said when the store was opened
    }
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
        json_io::AppendJsonString(text, key);
        if (const int* i = std::get_if<int>(&value)) {
            text += ": {\"type\": \"int\", \"value\": " + std::to_string(*i);
        } else if (const float* f = std::get_if<float>(&value)) {
            text += ": {\"type\": \"float\", \"value\": ";
            json_io::AppendJsonFloat(text, *f);
        } else {
            text += ": {\"type\": \"string\", \"value\": ";
            json_io::AppendJsonString(text, std::get<std::string>(value));
        }
        text += '}';
    }
    text += "\n  }\n}\n";
    std::string error;
    if (!WriteFileAtomically(_file, text, error)) {
        if (!_saveFailing) {
            LogError("PREFS: could not save: " + error +
                     "; progress is kept in memory and saved again once it can be");
        }
        _saveFailing = true;
        return false;
    }
    if (_saveFailing) {
        Log("PREFS: saved again to " + _file.string());
    }
    _saveFailing = false;
    return true;
}

} // namespace engine
