/*
 * Copies a template hierarchy in two passes and only then lets its hooks run. The first pass
 * creates the objects and clones their components, noting which copy stands for which template
 * object. The second uses those notes to redirect references; it has to wait for the first to
 * finish, since a reference may point at an object copied later. Both run under a Lifecycle
 * suspension, and the finished copy is woken after that ends.
 */
#include "engine/core/instantiate.h"

#include "engine/core/lifecycle.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"

#include <algorithm>
#include <vector>

namespace engine {

class Instantiation {
public:
    explicit Instantiation(Scene& scene) : _scene(scene) {}

    GameObject* CopyHierarchy(const GameObject& original, Transform* parent) {
        GameObject* copy = _scene.CreateGameObject(original.Name(), parent);
        copy->_tag = original._tag;
        copy->_activeSelf = original._activeSelf;
        // Set directly, without running hooks. A self-active original under an inactive parent
        // gives true && false, so its copy starts inactive in the hierarchy.
        copy->_activeInHierarchy =
            original._activeSelf && (!parent || parent->GetGameObject()->ActiveInHierarchy());
        Transform& t = *copy->_transform;
        const Transform& ot = *original._transform;
        t._localPosition = ot._localPosition;
        t._localRotation = ot._localRotation;
        t._localScale = ot._localScale;
        _map.push_back({original.RegistrySlot(), copy});
        // The transform gets its own entry, so that references to it are remapped as well as those
        // to its object.
        _map.push_back({ot.RegistrySlot(), &t});

        // Starts at 1: the transform's values were copied above into the one the new object
        // already has, so it is not cloned.
        for (std::size_t i = 1; i < original._components.size(); ++i) {
            const Component& c = *original._components[i];
            if (!c._cloner) {
                LogError("CORE: Instantiate: a component of '" + original.Name() +
                         "' cannot be copied; it is left out");
                continue;
            }
            std::unique_ptr<Component> cloned = c._cloner(c);
            _map.push_back({c.RegistrySlot(), cloned.get()});
            _copies.push_back(cloned.get());
            copy->Attach(std::move(cloned));
        }
        for (Transform* child : ot._children) {
            CopyHierarchy(*child->GetGameObject(), &t);
        }
        return copy;
    }

    // Points every copied reference that named a template object at that object's copy.
    void Remap() {
        std::sort(_map.begin(), _map.end(), [](const Entry& a, const Entry& b) { return a.slot < b.slot; });
        struct RemapVisitor final : FieldVisitor {
            const std::vector<Entry>* map;
            void Fix(RefBase& ref) const {
                Object* target = ref.GetObject();
                if (!target) {
                    return;
                }
                // With slots 4, 7 and 9 in the map, a target in slot 7 finds its copy; one in slot
                // 8 lands on 9, fails the equality test and keeps its reference.
                auto it = std::lower_bound(map->begin(), map->end(), target->RegistrySlot(),
                                           [](const Entry& e, uint32_t slot) { return e.slot < slot; });
                if (it != map->end() && it->slot == target->RegistrySlot()) {
                    ref = RefBase(it->copy);
                }
            }
            void Visit(const char*, FieldRef field) override {
                if (auto* ref = std::get_if<RefBase*>(&field)) {
                    Fix(**ref);
                } else if (auto* list = std::get_if<RefListView>(&field)) {
                    for (std::size_t i = 0; i < list->Size(); ++i) {
                        Fix(list->At(i));
                    }
                }
            }
        } visitor;
        visitor.map = &_map;
        for (Component* c : _copies) {
            c->Fields(visitor);
        }
    }

private:
    Scene& _scene;
    // Template object to copy, keyed by registry slot (every live object has a distinct one); a
    // sorted flat list, as a template has tens of objects, not thousands.
    struct Entry {
        uint32_t slot;
        Object* copy;
    };
    std::vector<Entry> _map;
    std::vector<Component*> _copies;
};

GameObject* InstantiateInto(const GameObject& original, Scene& scene, Transform* parent) {
    if (parent && parent->GetGameObject()->GetScene() != &scene) {
        LogError("CORE: Instantiate: parent '" + parent->GetGameObject()->Name() +
                 "' is not in the target scene");
        return nullptr;
    }
    GameObject* copy;
    {
        Lifecycle::Suspension notYet;
        Instantiation instantiation(scene);
        copy = instantiation.CopyHierarchy(original, parent);
        instantiation.Remap();
        copy->SetName(original.Name() + "(Clone)");
    }
    // Must stay outside the block above, so that the suspension has ended. The name was set before
    // this, so Awake already sees the "(Clone)" suffix.
    Lifecycle::WakeHierarchy(*copy);
    return copy;
}

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    // Taking the parent's own scene means the scene check in InstantiateInto cannot refuse this
    // call.
    Scene& scene = parent ? *parent->GetGameObject()->GetScene() : Runtime::Current().Scenes().ActiveScene();
    return InstantiateInto(original, scene, parent);
}

} // namespace engine
