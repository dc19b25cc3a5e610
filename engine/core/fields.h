// Field declarations of components. A component lists its fields once, in Fields(FieldVisitor&);
// Instantiate walks that list to point the copies' references into the copied hierarchy, and
// Component::FindField reads a field by its name.
#pragma once

#include "engine/core/object.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstddef>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

// A list of handles of any element type, seen through its untyped handles.
struct RefListView {
    void* list = nullptr;
    std::size_t (*size)(void*) = nullptr;
    RefBase& (*at)(void*, std::size_t) = nullptr;

    [[nodiscard]] std::size_t Size() const { return size(list); }
    [[nodiscard]] RefBase& At(std::size_t i) const { return at(list, i); }
};

// An enumeration field seen as its integer value.
struct EnumView {
    void* field = nullptr;
    int (*get)(void*) = nullptr;
    void (*set)(void*, int) = nullptr;
};

// Any other declared field: known by name only.
struct OpaqueField {
    const void* field = nullptr;
};

using FieldRef =
    std::variant<bool*, int*, float*, double*, std::string*, glm::vec2*, glm::vec3*, glm::vec4*, glm::quat*,
                 RefBase*, RefListView, EnumView, std::vector<int>*, std::vector<float>*,
                 std::vector<std::string>*, std::vector<glm::vec3>*, OpaqueField>;

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual void Visit(const char* name, FieldRef field) = 0;

    template <class T> void operator()(const char* name, T& field) { Visit(name, MakeFieldRef(field)); }

    template <class T> static FieldRef MakeFieldRef(T& field) {
        if constexpr (std::is_base_of_v<RefBase, T>) {
            return static_cast<RefBase*>(&field);
        } else if constexpr (std::is_enum_v<T>) {
            return EnumView{&field, [](void* f) { return static_cast<int>(*static_cast<T*>(f)); },
                            [](void* f, int v) { *static_cast<T*>(f) = static_cast<T>(v); }};
        } else if constexpr (IsRefVector<T>::value) {
            return RefListView{&field, [](void* l) { return static_cast<T*>(l)->size(); },
                               [](void* l, std::size_t i) -> RefBase& { return (*static_cast<T*>(l))[i]; }};
        } else if constexpr (std::is_constructible_v<FieldRef, T*>) {
            return &field;
        } else {
            return OpaqueField{&field};
        }
    }

private:
    template <class T> struct IsRefVector : std::false_type {};
    template <class U> struct IsRefVector<std::vector<U>> : std::is_base_of<RefBase, U> {};
};

} // namespace engine
