// Object identity and liveness: every engine object has a slot in one registry, and Ref<T>
// handles (slot plus generation) read as absent once the object is gone, in O(1).
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Object {
public:
    explicit Object(std::string name = {});
    // A copy is a new object: it gets its own identity, never the original's slot.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    [[nodiscard]] const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    [[nodiscard]] int GetInstanceID() const { return _instanceId; }

    [[nodiscard]] uint32_t RegistrySlot() const { return _slot; }
    [[nodiscard]] uint32_t Generation() const { return _generation; }

private:
    void Register();

    std::string _name;
    int _instanceId = 0;
    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

// The untyped part of a handle; the registry lookup lives here so Ref<T> stays header-only.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(const Object* object);

    [[nodiscard]] Object* GetObject() const;
    [[nodiscard]] bool IsSet() const { return _generation != 0; }
    void Reset() { _slot = _generation = 0; }

    friend bool operator==(const RefBase& a, const RefBase& b) {
        return a._slot == b._slot && a._generation == b._generation;
    }

protected:
    uint32_t _slot = 0;
    uint32_t _generation = 0; // 0 never names a live object
};

template <class T> class Ref : public RefBase {
public:
    using element_type = T;
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const T* object) : RefBase(object) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : RefBase(other.Get()) {}

    // The object, or nullptr once it has been destroyed (or was never set).
    [[nodiscard]] T* Get() const { return static_cast<T*>(GetObject()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
};

// Calls visit(item) for each of the items that is still alive when its turn comes. Walks that run
// hooks go through here: a hook may destroy a later item (DestroyImmediate) or the one at hand,
// so the walk holds handles, not the raw pointers, and skips what has gone.
template <class T, class Range, class Visit> void ForEachAlive(const Range& items, Visit&& visit) {
    std::vector<Ref<T>> snapshot(items.begin(), items.end());
    for (const Ref<T>& item : snapshot) {
        if (T* alive = item.Get()) {
            visit(*alive);
        }
    }
}

// Number of live objects; tests use it to prove nothing leaks across scene changes.
[[nodiscard]] int LiveObjectCount();

} // namespace engine
