/*
 * Keeps one process-wide preference store, opened lazily by whichever call needs it first, and
 * forwards the key operations to it. Opening settles whether this process may write: a holder
 * named in advance or a lock that was not obtained makes the store read-only, otherwise it is
 * read-write under the folder lock. Saving checks that lock again before writing and calls the
 * listener only after success. Reload drops store and lock, so the next access goes through the
 * whole decision again.
 */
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
    // Declared before the store so that it is destroyed after it: members go in reverse order, and
    // the folder stays locked until the store is gone.
    std::unique_ptr<DataHomeLock> lock;
    std::unique_ptr<PreferenceStore> store;
    bool readOnlySaid = false;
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

// Two writers would each save their own progress over the other's: a game that cannot prove it
// holds the folder keeps its changes to itself.
void SayReadOnly(OpenStore& open, std::string_view why) {
    if (!open.readOnlySaid) {
        open.readOnlySaid = true;
        LogWarning("PREFS: " + std::string(why) +
                   "; this game plays with the progress it reads there, keeps what changes in memory and "
                   "does not save it");
    }
}

} // namespace

PreferenceStore& PlayerPrefs::Store() {
    auto& open = Current();
    if (!open.store) {
        const std::filesystem::path folder = UserDataDirectory();
        const std::filesystem::path file = folder / kPreferenceFileName;
        // From here on an empty string means this process may write; any text is both the reason
        // for read-only mode and the warning's wording.
        std::string heldBy = HolderElsewhere();
        if (heldBy.empty()) {
            open.lock = std::make_unique<DataHomeLock>(folder);
            if (open.lock->GetState() == DataHomeLock::State::Held) {
                // Safe to do only under the lock, since a live writer's temporary looks just like
                // an abandoned one.
                RemoveLeftoverTemporaries(file); // of a game that died while saving
            } else {
                heldBy = open.lock->Problem();
            }
        }
        if (!heldBy.empty()) {
            SayReadOnly(open, heldBy);
        }
        open.store = std::make_unique<PreferenceStore>(
            file, heldBy.empty() ? StoreAccess::ReadWrite : StoreAccess::ReadOnly);
    }
    return *open.store;
}

void PlayerPrefs::MakeReadOnly(std::string_view why) {
    PreferenceStore& store = Store();
    // Asked before the switch: a store that already cannot save gets no second warning.
    if (store.CanSave()) {
        SayReadOnly(Current(), why);
    }
    store.MakeReadOnly();
}

bool PlayerPrefs::IsReadOnly() { return !Store().CanSave(); }

void PlayerPrefs::Reload() {
    auto& open = Current();
    // The store goes before the lock that covers it. The saved listener and the named holder live
    // outside this struct and survive.
    open.store.reset();
    open.lock.reset();
    open.readOnlySaid = false;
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
    // The order of the test matters: a store opened under a named holder has no lock object, but
    // it cannot save either, so the pointer is not touched. After a switch to read-only here, the
    // save below returns false and the listener is not called.
    if (Store().CanSave() && !Current().lock->StillHeld()) {
        MakeReadOnly("the data home " + Store().File().parent_path().string() +
                     " was removed or replaced while this game ran, so another game may hold it now");
    }
    if (!Store().Save()) {
        return false;
    }
    if (SavedListener()) {
        SavedListener()();
    }
    return true;
}

void PlayerPrefs::SetSavedListener(std::function<void()> listener) { SavedListener() = std::move(listener); }

// Consulted only while the store is being opened, so with a store already open it takes effect
// after the next Reload.
void PlayerPrefs::SetHeldElsewhere(std::string holder) { HolderElsewhere() = std::move(holder); }

} // namespace engine
