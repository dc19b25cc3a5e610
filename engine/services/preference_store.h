// A typed key-value store (int, float, string) kept in memory and written as one JSON file that is
// replaced atomically, so a crash at any moment leaves either the old or the new file.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// ReadOnly is for a process that does not own the file (another one holds its data home): it reads
// the file but never writes, renames or replaces it.
enum class StoreAccess { ReadWrite, ReadOnly };

enum class PrefType { Absent, Int, Float, String };

class PreferenceStore {
public:
    // Reads the file at once. A missing file is an empty store. A corrupt one is an empty store too,
    // with one warning line, and is renamed aside to "<name>.corrupt" (then ".corrupt.1", ".2"...,
    // never over an earlier copy) so it survives the next save. A file that cannot be read (no
    // permission, not a regular file) is no proof of corruption: it stays as it is, with one
    // warning, and this store never saves over it.
    explicit PreferenceStore(std::filesystem::path file, StoreAccess access = StoreAccess::ReadWrite);

    // An entry of another type reads as the default, as an absent one does.
    [[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0) const;
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    // Setting a key replaces its entry whatever type it had. A key that is not valid UTF-8 could
    // not be written as itself, so it is refused with one warning and nothing is stored.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    [[nodiscard]] bool HasKey(std::string_view key) const;
    // What a key holds, so a reader can tell a value of another type from an absent one.
    [[nodiscard]] PrefType TypeOf(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every entry (temporary file, fsync, rename). On failure keeps the entries in memory and
    // leaves the previous file as it was; the first failure logs one error line, and the following
    // ones stay quiet until a save succeeds again. A store that may not save returns false at once.
    bool Save() const;

    // False for a read-only store and for one whose file could not be read.
    [[nodiscard]] bool CanSave() const { return _canSave; }
    // Never saves from now on (the process has learnt it does not own the file); the entries stay.
    void MakeReadOnly() {
        _access = StoreAccess::ReadOnly;
        _canSave = false;
    }

    [[nodiscard]] const std::filesystem::path& File() const { return _file; }
    [[nodiscard]] std::size_t Count() const { return _entries.size(); }

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    void SetAside(const std::string& problem);
    void Set(std::string_view key, Value value);
    [[nodiscard]] const Value* Find(std::string_view key) const;

    std::filesystem::path _file;
    std::map<std::string, Value, std::less<>> _entries; // sorted, so the file's order is stable
    StoreAccess _access;
    bool _canSave;
    mutable bool _saveFailing = false;
};

} // namespace engine
