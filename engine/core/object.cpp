/*
 * Keeps one process-wide table that maps a handle's slot and generation to a live object.
 * Constructors take a slot through Register, the destructor clears it and raises its generation,
 * and RefBase::GetObject compares generations to tell whether the object a handle was made from
 * still exists.
 */
#include "engine/core/object.h"

#include <cassert>
#include <vector>

namespace engine {
namespace {

struct RegistryEntry {
    Object* object = nullptr;
    uint32_t generation = 1;
};

// Slot 0 is never handed out so a zeroed handle is always absent.
struct Registry {
    std::vector<RegistryEntry> entries{RegistryEntry{}};
    std::vector<uint32_t> freeSlots;
    int nextInstanceId = 1;
    int live = 0;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

} // namespace

Object::Object(std::string name) : _name(std::move(name)) { Register(); }

Object::Object(const Object& other) : _name(other._name) { Register(); }

void Object::Register() {
    auto& r = TheRegistry();
    if (!r.freeSlots.empty()) {
        _slot = r.freeSlots.back();
        r.freeSlots.pop_back();
    } else {
        _slot = static_cast<uint32_t>(r.entries.size());
        r.entries.push_back({});
    }
    // Taken only after the push_back above, which may move the entries.
    auto& entry = r.entries[_slot];
    entry.object = this;
    _generation = entry.generation;
    _instanceId = r.nextInstanceId++;
    ++r.live;
}

Object::~Object() {
    auto& r = TheRegistry();
    auto& entry = r.entries[_slot];
    assert(entry.object == this && "object registry corrupted");
    entry.object = nullptr;
    // Generation 0 is reserved for "never set", so skip it on wrap-around.
    if (++entry.generation == 0) {
        entry.generation = 1;
    }
    r.freeSlots.push_back(_slot);
    --r.live;
}

RefBase::RefBase(const Object* object) {
    if (object) {
        _slot = object->RegistrySlot();
        _generation = object->Generation();
    }
}

Object* RefBase::GetObject() const {
    auto& r = TheRegistry();
    if (_slot >= r.entries.size()) {
        return nullptr;
    }
    const auto& entry = r.entries[_slot];
    // Say slot 3 is at generation 1 when its object dies: the slot moves to 2, so an old handle
    // (3, 1) reads as null even after a new object takes slot 3.
    return entry.generation == _generation ? entry.object : nullptr;
}

int LiveObjectCount() { return TheRegistry().live; }

} // namespace engine
