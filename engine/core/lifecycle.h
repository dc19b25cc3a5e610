// The one place that calls lifecycle hooks. Every change of an object's activity, a component's
// enabled flag, creation and destruction goes through here, so Awake/OnEnable/OnDisable/OnDestroy
// stay balanced whatever order game code does things in.
#pragma once

namespace engine {

class Component;
class GameObject;
class Runtime;

class Lifecycle {
public:
    // A new component joined its object: registers it for updates and wakes it when it can.
    static void Attached(Component& component);
    // Brings one component's hooks in line with its object's activity and its enabled flag.
    static void Refresh(Component& component);
    // Recomputes activity of the object and its descendants, then refreshes their components.
    static void HierarchyChanged(GameObject& object);
    // Wakes every component of the object that can run.
    static void WakeObject(GameObject& object);
    // The same for the object and its descendants, parents before children.
    static void WakeHierarchy(GameObject& object);

    static void DestroyImmediate(GameObject& object);
    static void DestroyImmediate(Component& component);

    // While one lives, new objects get no hooks; scene builds and Instantiate use it so that
    // every object exists (and references are remapped) before the first Awake.
    class Suspension {
    public:
        Suspension();
        ~Suspension();
        Suspension(const Suspension&) = delete;
        Suspension& operator=(const Suspension&) = delete;
    };

private:
    // Disable and destroy hooks of one component, its sequences stopped; false when already done.
    static bool Teardown(Component& component);
    static bool CanRun(const GameObject& object);
    // Refreshes every component of the object; false when a hook destroyed the object meanwhile.
    static bool RefreshComponents(GameObject& object);
    static void SetActivityRecursive(GameObject& object, bool parentActive);
};

} // namespace engine
