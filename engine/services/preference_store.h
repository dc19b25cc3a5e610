// A typed key-value store (int, float, string) kept in memory and written as one JSON file that is
// replaced atomically, so a crash at any moment leaves either the old or the new file.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class PreferenceStore {
public:
    // Reads the file at once. A missing file is an empty store; an unreadable or corrupt one is an
    // empty store too, with one warning line, and is renamed to "<name>.corrupt" so it survives the
    // next save.
    explicit PreferenceStore(std::filesystem::path file);

    // An entry of another type reads as the default, as an absent one does.
    [[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0) const;
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    // Setting a key replaces its entry whatever type it had.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    [[nodiscard]] bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every entry (temporary file, fsync, rename). On failure logs one error line, keeps the
    // entries in memory and leaves the previous file as it was.
    bool Save() const;

    [[nodiscard]] const std::filesystem::path& File() const { return _file; }
    [[nodiscard]] std::size_t Count() const { return _entries.size(); }

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    void Set(std::string_view key, Value value);
    [[nodiscard]] const Value* Find(std::string_view key) const;

    std::filesystem::path _file;
    std::map<std::string, Value, std::less<>> _entries; // sorted, so the file's order is stable
};

} // namespace engine
