#include "engine/services/player_prefs.h"

#include "engine/services/user_data.h"

#include <memory>

namespace engine {
namespace {

std::unique_ptr<PreferenceStore>& Current() {
    static std::unique_ptr<PreferenceStore> store;
    return store;
}

std::function<void()>& SavedListener() {
    static std::function<void()> listener;
    return listener;
}

} // namespace

PreferenceStore& PlayerPrefs::Store() {
    auto& store = Current();
    if (!store) {
        store = std::make_unique<PreferenceStore>(UserDataDirectory() / "prefs.json");
    }
    return *store;
}

void PlayerPrefs::Reload() { Current().reset(); }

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

} // namespace engine
