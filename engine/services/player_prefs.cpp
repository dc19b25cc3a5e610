#include "engine/services/player_prefs.h"

#include "engine/core/log.h"
#include "engine/services/atomic_file.h"
#include "engine/services/data_home_lock.h"
#include "engine/services/user_data.h"

#include <memory>

namespace engine {
namespace {

// The lock is taken before the store is read and held as long as the store is open.
struct OpenStore {
    std::unique_ptr<DataHomeLock> lock;
    std::unique_ptr<PreferenceStore> store;
};

OpenStore& Current() {
    static OpenStore open;
    return open;
}

std::string& HolderElsewhere() {
    static std::string holder;
    return holder;
}

std::function<void()>& SavedListener() {
    static std::function<void()> listener;
    return listener;
}

} // namespace

PreferenceStore& PlayerPrefs::Store() {
    auto& open = Current();
    if (!open.store) {
        const std::filesystem::path folder = UserDataDirectory();
        std::string heldBy = HolderElsewhere();
        if (heldBy.empty()) {
            open.lock = std::make_unique<DataHomeLock>(folder);
            if (open.lock->GetState() == DataHomeLock::State::HeldElsewhere) {
                heldBy = open.lock->Problem();
            }
        }
        StoreAccess access = StoreAccess::ReadWrite;
        if (!heldBy.empty()) {
            // Two writers would each save their own progress over the other's; the first one keeps
            // the folder, and this one must not touch its store.
            LogWarning("PlayerPrefs: " + heldBy +
                       "; this game plays with the progress it reads there, keeps what changes in memory "
                       "and does not save it");
            access = StoreAccess::ReadOnly;
        }
        const std::filesystem::path file = folder / kPreferenceFileName;
        if (open.lock && open.lock->GetState() == DataHomeLock::State::Held) {
            RemoveLeftoverTemporaries(file); // of a game that died while saving
        }
        open.store = std::make_unique<PreferenceStore>(file, access);
    }
    return *open.store;
}

void PlayerPrefs::Reload() {
    auto& open = Current();
    open.store.reset();
    open.lock.reset();
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return Store().GetInt(key, defaultValue); }
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
void PlayerPrefs::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }
PrefType PlayerPrefs::TypeOf(std::string_view key) { return Store().TypeOf(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
bool PlayerPrefs::Save() {
    if (!Store().Save()) {
        return false;
    }
    if (SavedListener()) {
        SavedListener()();
    }
    return true;
}

void PlayerPrefs::SetSavedListener(std::function<void()> listener) { SavedListener() = std::move(listener); }

void PlayerPrefs::SetHeldElsewhere(std::string holder) { HolderElsewhere() = std::move(holder); }

} // namespace engine
