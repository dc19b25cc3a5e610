/*
 * Keeps a two-way index of registered objects, by full path and by folder, and answers the lookups
 * behind the header's typed loaders. Both Register overloads check their argument and pass an
 * Entry to the registry's Add, which fills the two maps together. Lookups read one map and unwrap
 * the Entry, so a caller gets either a plain pointer or shared ownership. The registry is fetched
 * anew on each call because it belongs to the current runtime.
 */
#include "engine/services/resources.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/services/natural_order.h"
#include "engine/services/runtime_state.h"

#include <map>
#include <string>

namespace engine {
namespace {

// Exactly one member is set by the Register overloads. An empty owned therefore marks a template,
// which is what the shared lookups test.
struct Entry {
    std::shared_ptr<Object> owned; // shared resources
    Ref<Object> placed;            // templates, owned by their scene
    [[nodiscard]] Object* Get() const { return owned ? owned.get() : placed.Get(); }
};

struct NaturalCompare {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return NaturalLess(a, b); }
};

class ResourceRegistry {
public:
    explicit ResourceRegistry(Runtime&) {}

    void Add(std::string_view rawPath, Entry entry) {
        std::string path(Trim(rawPath));
        if (path.empty()) {
            LogError("RESOURCES: cannot register an object under an empty path");
            return;
        }
        // A repeated path reuses its map node and is overwritten in place, so pointers already
        // held by the folder index stay valid and see the new object.
        auto [it, added] = _byPath.try_emplace(path);
        if (!added) {
            LogWarning("RESOURCES: [" + path +
                       "] registered again; the later object replaces the earlier one");
        }
        it->second = std::move(entry);
        // "Prefabs/UI/HelpWindow" splits into folder "Prefabs/UI" and name "HelpWindow"; a path
        // with no slash goes under the empty folder name.
        auto slash = path.rfind('/');
        std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
        std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        _byFolder[folder][name] = &it->second;
    }

    [[nodiscard]] const Entry* Find(std::string_view path) const {
        auto it = _byPath.find(Trim(path));
        return it == _byPath.end() ? nullptr : &it->second;
    }

    [[nodiscard]] std::vector<const Entry*> Folder(std::string_view folder) const {
        std::vector<const Entry*> found;
        auto it = _byFolder.find(Trim(folder));
        if (it != _byFolder.end()) {
            for (const auto& [name, entry] : it->second) {
                found.push_back(entry);
            }
        }
        return found;
    }

    Scene templates{"Resources", false};

private:
    // Strips every slash at both ends but none inside: "//UI/" gives "UI". A lone "/" becomes
    // empty, which Add refuses and Folder takes as the top level.
    static std::string_view Trim(std::string_view path) {
        while (!path.empty() && path.front() == '/') {
            path.remove_prefix(1);
        }
        while (!path.empty() && path.back() == '/') {
            path.remove_suffix(1);
        }
        return path;
    }

    std::map<std::string, Entry, std::less<>> _byPath; // nodes stay put, so the index may point in
    std::map<std::string, std::map<std::string, const Entry*, NaturalCompare>, std::less<>> _byFolder;
};

ResourceRegistry& Registry() {
    static RuntimeState<ResourceRegistry> state;
    return state.Get();
}

} // namespace

Scene& Resources::TemplateStore() { return Registry().templates; }

void Resources::Register(std::string_view path, GameObject& templateObject) {
    Scene* scene = templateObject.GetScene();
    // Checked only at registration; an object with no scene is accepted too.
    if (scene && scene->IsRunning()) {
        LogError("RESOURCES: [" + std::string(path) + "] '" + templateObject.Name() +
                 "' is an object of a running scene, not a template; not registered");
        return;
    }
    Registry().Add(path, Entry{nullptr, Ref<Object>(&templateObject)});
}

void Resources::Register(std::string_view path, std::shared_ptr<Object> resource) {
    if (!resource) {
        LogError("RESOURCES: [" + std::string(path) + "] cannot register a null resource");
        return;
    }
    Registry().Add(path, Entry{std::move(resource), {}});
}

Object* Resources::Find(std::string_view path) {
    const Entry* entry = Registry().Find(path);
    return entry ? entry->Get() : nullptr;
}

std::shared_ptr<Object> Resources::FindShared(std::string_view path) {
    const Entry* entry = Registry().Find(path);
    return entry ? entry->owned : nullptr;
}

std::vector<Object*> Resources::Under(std::string_view folder) {
    std::vector<Object*> found;
    for (const Entry* entry : Registry().Folder(folder)) {
        // A template destroyed since registration keeps its entry but yields null, so it is
        // skipped here.
        if (Object* object = entry->Get()) {
            found.push_back(object);
        }
    }
    return found;
}

std::vector<std::shared_ptr<Object>> Resources::UnderShared(std::string_view folder) {
    std::vector<std::shared_ptr<Object>> found;
    for (const Entry* entry : Registry().Folder(folder)) {
        if (entry->owned) {
            found.push_back(entry->owned);
        }
    }
    return found;
}

} // namespace engine
