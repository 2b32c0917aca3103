#pragma once

// Shared state and steps of the engine's own translation units; not for game code.

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace Platform {

class Component;
class GameObject;
class IFrameService;
class Object;
class CloneMap;
class Scene;
class Transform;

// Live objects by instance id. Ids are handed out in rising order and never reused, so the table is a
// directory of fixed pages indexed by the id itself: a lookup is two loads, with no hashing. A page is
// freed once every id of it has been handed out and destroyed, so the memory follows the live objects.
class ObjectTable {
public:
    static constexpr int PageBits = 10;
    static constexpr int PageSize = 1 << PageBits;

    Object* Find(int id) const {
        if (id <= 0) return nullptr;
        const auto page = static_cast<std::size_t>(id >> PageBits);
        if (page >= pages_.size()) return nullptr;
        const Page* p = pages_[page].get();
        return p != nullptr ? p->slots[static_cast<std::size_t>(id & (PageSize - 1))] : nullptr;
    }
    void Add(int id, Object* obj);
    void Remove(int id);
    std::size_t Size() const { return size_; }

private:
    struct Page {
        std::array<Object*, PageSize> slots{};
        int live = 0;
        int handedOut = 0;  // ids of this page registered so far
    };
    std::vector<std::unique_ptr<Page>> pages_;
    std::size_t size_ = 0;
};

class EngineCore {
public:
    struct DelayedDestroy {
        int id;
        double when;  // scaled time
    };

    struct State {
        ObjectTable registry;
        std::vector<Component*> frameList;  // components with frame or quit work, in creation order; nullptr holes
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

    // Inline: every step of the engine reads it, often several times per object.
    static State& Get() {
        static State state;
        return state;
    }

    static void Register(Object* obj);
    static void Unregister(Object* obj);
    static Object* Find(int id) { return Get().registry.Find(id); }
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
