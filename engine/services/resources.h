// The resource registry: objects the game loads by path, such as "Prefabs/UI/Window/HelpWindow".
//
// Content registers its objects at start-up: templates (GameObjects kept in the registry's
// template store, a scene that never runs, so they get no lifecycle calls) and shared resources of
// any other Object type (materials, sprites, audio clips, text assets), held by shared ownership.
// The registry belongs to the current runtime and ends with it.
//
// Paths are case-sensitive and written with "/"; a leading or trailing "/" is ignored. The name of
// an entry is the last part of its path.
#pragma once

#include "engine/core/object.h"
#include "engine/core/scene.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class Resources {
public:
    Resources() = delete;

    // Where content builds its templates.
    [[nodiscard]] static Scene& TemplateStore();

    // A template: it must live in a scene that does not run (the template store or one like it).
    // Registering a path again replaces the earlier entry, with a warning.
    static void Register(std::string_view path, GameObject& templateObject);
    static void Register(std::string_view path, std::shared_ptr<Object> resource);

    // The object at path if it is a T, else null (unknown path, other type, destroyed template).
    template <class T> [[nodiscard]] static T* Load(std::string_view path) {
        return dynamic_cast<T*>(Find(path));
    }
    // The same for shared resources, sharing their ownership; templates are owned by their scene
    // and give null here.
    template <class T> [[nodiscard]] static std::shared_ptr<T> LoadShared(std::string_view path) {
        return std::dynamic_pointer_cast<T>(FindShared(path));
    }
    // The Ts directly under folder (not in its subfolders), by name, with digit runs compared as
    // numbers: "1", "2", "10".
    template <class T> [[nodiscard]] static std::vector<T*> LoadAll(std::string_view folder) {
        std::vector<T*> found;
        for (Object* object : Under(folder)) {
            if (T* t = dynamic_cast<T*>(object)) {
                found.push_back(t);
            }
        }
        return found;
    }

    // The same for shared resources, sharing their ownership (what an image's sprite or a renderer's
    // material takes); templates are left out.
    template <class T>
    [[nodiscard]] static std::vector<std::shared_ptr<T>> LoadAllShared(std::string_view folder) {
        std::vector<std::shared_ptr<T>> found;
        for (std::shared_ptr<Object>& object : UnderShared(folder)) {
            if (auto t = std::dynamic_pointer_cast<T>(std::move(object))) {
                found.push_back(std::move(t));
            }
        }
        return found;
    }

private:
    [[nodiscard]] static Object* Find(std::string_view path);
    [[nodiscard]] static std::shared_ptr<Object> FindShared(std::string_view path);
    [[nodiscard]] static std::vector<Object*> Under(std::string_view folder);
    [[nodiscard]] static std::vector<std::shared_ptr<Object>> UnderShared(std::string_view folder);
};

} // namespace engine
