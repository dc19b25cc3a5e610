// The game's one preference store, in the user data folder as "prefs.json". Opened on first use;
// the app saves it when it quits. Opening it takes the folder's lock (data_home_lock.h): a game
// started while another one holds the folder, or one that can take no lock at all, reads the
// progress there but never saves, so it cannot damage another game's store; it says so once. The
// same read-only mode serves any other reason to let the folder be (MakeReadOnly), and a folder
// replaced while the game ran switches it on at the next save.
#pragma once

#include "engine/services/preference_store.h"

#include <functional>
#include <string>

namespace engine {

class PlayerPrefs {
public:
    PlayerPrefs() = delete;

    [[nodiscard]] static int GetInt(std::string_view key, int defaultValue = 0);
    [[nodiscard]] static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    // Absent entries read as the empty string.
    [[nodiscard]] static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    [[nodiscard]] static bool HasKey(std::string_view key);
    [[nodiscard]] static PrefType TypeOf(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static bool Save();
    // Called after every save that reached the file: where the file must be carried further (the
    // browser copies its folder into IndexedDB). One listener; an empty function removes it.
    static void SetSavedListener(std::function<void()> listener);
    // For a platform with its own word on who holds the data home, where the folder's lock file
    // cannot tell (browser tabs of one page, each with a folder of its own in memory over one
    // stored copy): before the store opens, it says that another game holds it, naming it as the
    // lock's problem does ("another Skyline tab is using the stored progress"). The store then
    // opens read-only with the same warning as when the lock is held elsewhere. Empty: the lock file
    // decides again. Kept across Reload.
    static void SetHeldElsewhere(std::string holder);

    // From now on changes stay in memory and nothing is saved: for a game that learns it does not
    // hold the data home (another tab holds the browser's, say). The first switch says so once,
    // with `why`, in the same words as a home held by another game.
    static void MakeReadOnly(std::string_view why);
    // True when nothing this game changes reaches the data home: its store does not save (the home is
    // held elsewhere, no lock could be had, MakeReadOnly, a store file that cannot be read).
    [[nodiscard]] static bool IsReadOnly();

    // Drops the entries in memory (unsaved changes are lost); the next call reads the store of the
    // current user data folder afresh. For the app after --data-home, and for tests.
    static void Reload();

    [[nodiscard]] static PreferenceStore& Store();
};

} // namespace engine
