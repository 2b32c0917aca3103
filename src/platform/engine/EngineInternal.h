#pragma once

// Shared state and steps of the engine's own translation units; not for game code.

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace Platform {

class Component;
class GameObject;
class IFrameService;
class Object;
class CloneMap;
class Scene;
class Transform;

class EngineCore {
public:
    struct DelayedDestroy {
        int id;
        double when;  // scaled time
    };

    struct State {
        std::unordered_map<int, Object*> registry;
        std::vector<Component*> frameList;  // every component but transforms, in creation order; nullptr holes
        std::size_t frameListHoles = 0;
        int frameListWalkers = 0;
        std::vector<int> startQueue;
        std::vector<int> startWork;
        std::vector<int> awakeQueue;
        std::vector<std::size_t> awakeBatchBases;
        std::vector<int> destroyQueue;
        std::vector<DelayedDestroy> delayed;
        std::vector<IFrameService*> services;
        int servicesWalkers = 0;
        std::vector<int> scratch;  // hierarchy walks; nested users work above the base they found
        bool inFrame = false;
    };

    static State& Get();

    static void Register(Object* obj);
    static void Unregister(Object* obj);
    static Object* Find(int id);
    template <class T>
    static T* FindAs(int id) {
        return dynamic_cast<T*>(Find(id));
    }

    static void AddToFrameList(Component* c);
    static void RemoveFromFrameList(Component* c);
    static void CompactFrameList();

    // Awake/OnEnable of a component that became eligible: at once, or, while a batch (a clone, a
    // scene build) is open, when it closes, so that every part exists before the first Awake.
    static void QueueAwake(Component* c);
    static void BeginAwakeBatch();
    static void EndAwakeBatch();
    static void FlushAwake();

    static void QueueStart(Component* c);
    // OnDisable (if it was live) and stop of its tasks.
    static void Deactivate(Component* c);

    static void DestroyNow(Object* obj);
    // Deletes the object and everything under it without callbacks (teardown, leftovers).
    static void DeleteSilently(GameObject* go);

    // Calls a lifecycle method, turning an escaping exception into a logged error.
    static void Invoke(Component* c, void (Component::*method)(), const char* what);

    static void RunServices();
    static void RunStart();
    static void RunFramePass(void (Component::*method)(), const char* what);
    static void RunDestruction();
    static void RunQuit();

    // Copies a hierarchy into the scene below parent; the clones' components are listed in order.
    static GameObject* CloneHierarchy(const GameObject& src, Scene& scene, Transform* parent, CloneMap& map,
                                      std::vector<Component*>& clones);

private:
    static void Activate(Component* c);
    static void ProcessAwake(std::size_t base);
    static void DestroyComponentNow(Component* c);
    static void DestroyGameObjectNow(GameObject* root);
    static void CollectSubtree(GameObject* go, std::vector<int>& out);
    template <class F>
    static void ForEachComponent(GameObject* go, F&& f);
};

}  // namespace Platform
