/*
 * Keeps a component's enabled flag, update slot and sequences in step with the runtime. Changes of
 * the flag go through Lifecycle once the component has an object, while coroutines go to the
 * runtime's scheduler with this component as owner. Lookup by name walks the list that the
 * concrete type declares in Fields.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

Component::Component() = default;

// _updateIndex keeps its default of -1: copied, it would make the copy's destructor drop the
// original's update slot.
Component::Component(const Component& other)
    : Object(other), _cloner(other._cloner), _enabled(other._enabled),
      _receivesUpdates(other._receivesUpdates) {}

Component::~Component() {
    if (_updateIndex >= 0) {
        if (Runtime* rt = Runtime::TryCurrent()) {
            rt->ForgetUpdatable(_updateIndex);
        }
    }
}

Transform* Component::GetTransform() const { return _gameObject->GetTransform(); }

std::optional<FieldRef> Component::FindField(std::string_view name) {
    struct Finder : FieldVisitor {
        std::string_view wanted;
        std::optional<FieldRef> found;
        void Visit(const char* fieldName, FieldRef field) override {
            // The walk cannot stop early, so this keeps the first match when a name is declared
            // twice.
            if (!found && wanted == fieldName) {
                found = field;
            }
        }
    } finder;
    finder.wanted = name;
    Fields(finder);
    return finder.found;
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    _enabled = enabled;
    if (_gameObject) {
        Lifecycle::Refresh(*this);
    }
}

SequenceHandle Component::StartCoroutine(Sequence sequence) {
    // A refused start returns an empty handle, which StopCoroutine ignores.
    if (!_gameObject || !_gameObject->ActiveInHierarchy() || _destroying) {
        LogError("CORE: coroutine couldn't be started because the game object '" +
                 (_gameObject ? _gameObject->Name() : std::string("?")) + "' is inactive!");
        return {};
    }
    return Runtime::Current().Sequences().Start(*this, std::move(sequence));
}

void Component::StopCoroutine(SequenceHandle handle) {
    if (handle) {
        Runtime::Current().Sequences().Stop(handle.id);
    }
}

void Component::StopAllCoroutines() { Runtime::Current().Sequences().StopOwnedBy(*this); }

} // namespace engine
