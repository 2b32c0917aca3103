#pragma once

// Shared state and steps of the engine's own translation units; not for game code.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/tasks/TaskScheduler.h"

namespace Platform {

class Component;
class GameObject;
class IFrameService;
class CloneMap;
class Scene;
class Transform;

class EngineCore {
public:
    struct DelayedDestroy {
        int id;
        double when;  // scaled time
    };

    // A frame-list entry keeps its component's lifecycle bits beside it, so that a pass skips the
    // components without its method by the list alone, never reaching their memory.
    struct FrameEntry {
        Component* component;  // nullptr: a hole
        std::uint8_t lifecycle;
        // The component's live_ && started_ (RunsBit), kept here so the frame passes skip a pooled
        // part that rests without reaching into its memory (a battle keeps hundreds of them); and
        // whether its update sleeps until the step wakeStep (AsleepBit, Component::SleepUpdates).
        std::uint8_t runs;
        std::uint8_t leadLines;  // the component's frameLeadLines_
        std::uint8_t firstLine;  // its frameFirstLine_
        std::uint16_t calls;     // its frameCalls_
        // The low bits of the step number it wakes at, while AsleepBit is set.
        std::uint16_t wakeStep;
    };
    static constexpr std::uint8_t RunsBit = 1;
    static constexpr std::uint8_t AsleepBit = 2;

    struct State {
        std::vector<FrameEntry> frameList;  // components with frame or quit work, in creation order; holes
        std::size_t frameListHoles = 0;
        // One past the last entry with a frame method, for each pass: a pass stops there rather than
        // walking the entries after it that lack its method (a crowd's animators have no late frame,
        // and the late pass walked every one of them). Never below the true end: a removal leaves it
        // where it was, and a compaction sets it again.
        std::size_t updateEnd = 0;
        std::size_t lateUpdateEnd = 0;
        int frameListWalkers = 0;
        std::vector<int> startQueue;
        std::vector<int> startWork;
        std::vector<int> awakeQueue;
        int awakeBatches = 0;  // batches open
        std::vector<int> destroyQueue;
        std::vector<DelayedDestroy> delayed;
        std::vector<IFrameService*> services;
        int servicesWalkers = 0;
        std::vector<IFrameService*> lateServices;
        int lateServicesWalkers = 0;
        std::vector<int> scratch;  // hierarchy walks; nested users work above the base they found
        // Each destruction's list of the objects of its round, one for each destruction under way (a
        // callback may destroy another object), kept with their room so that an object destroyed in
        // a level's steady frames asks the heap for nothing; each list on its own, so that a nested
        // destruction's new list leaves the outer ones where they are.
        std::vector<std::unique_ptr<std::vector<int>>> destroyRounds;
        std::size_t destroyDepth = 0;
        bool inFrame = false;
        // Steps begun since the process started (the clock's restarts and the engine's resets leave
        // it counting), by which a sleeping update counts the steps it skipped.
        std::uint32_t steps = 0;
        // The step whose update pass is running or ran last, and the entry it has reached (past the
        // list's end once it is over): which components have had their update in this step.
        std::uint32_t updatePassStep = 0;
        std::size_t updatePassAt = static_cast<std::size_t>(-1);
        // The last step's scaled delta: a sleeping update counts its skipped steps at the delta it
        // went to sleep at, so any change wakes every sleeper.
        float lastDeltaTime = 0.0f;
    };

    // Inline and constant-initialised (no first-use guard): every step of the engine reads it, often
    // several times per object.
    static State& Get();

    static void Register(Object* obj);
    static void Unregister(Object* obj);
    static Object* Find(int id) { return Object::FindByInstanceID(id); }
    template <class T>
    static T* FindAs(int id) {
        return dynamic_cast<T*>(Find(id));
    }

    static void AddToFrameList(Component* c);
    static void RemoveFromFrameList(Component* c);
    // Mirrors a component's live_ and started_ into its frame entry; called wherever either changes.
    static void SyncFrameEntry(Component* c);
    static void CompactFrameList();
    // Ends every sleep (the delta changed): each sleeper takes up its skipped steps at its update.
    static void WakeSleepers();

    // Awake/OnEnable of a component that became eligible: at once, or, while a batch (a clone, a
    // scene build) is open, when it closes, so that every part exists before the first Awake.
    static void QueueAwake(Component* c);
    static void QueueAwakeSlow(Component* c);
    // Inline: every activation walk opens one, even where nothing ends up queued.
    static std::size_t BeginAwakeBatch() {
        auto& s = Get();
        ++s.awakeBatches;
        return s.awakeQueue.size();
    }
    // Wakes what was queued since the matching BeginAwakeBatch, which returned `base`.
    static void EndAwakeBatch(std::size_t base) {
        auto& s = Get();
        --s.awakeBatches;
        if (s.awakeQueue.size() > base) ProcessAwake(base);
    }
    static void FlushAwake();

    static void QueueStart(Component* c);
    // OnDisable (if it was live) and stop of its tasks.
    static void Deactivate(Component* c);
    static void ReserveChildren(Transform& t, std::size_t count);
    static std::size_t ChildRoom(const Transform& t);

    static void DestroyNow(Object* obj);
    // Deletes the object and everything under it without callbacks (teardown, leftovers).
    static void DeleteSilently(GameObject* go);

    // Calls a lifecycle method, turning an escaping exception into a logged error.
    static void Invoke(Component* c, void (Component::*method)(), const char* what);
    // Logs the exception in flight as Invoke does; for the inline callers that catch it themselves.
    static void ReportFailure(Component* c, const char* what);

    static void RunServices(bool late);
    static void RunStart();
    // The components with the pass's method (LifecycleUpdate or LifecycleLateUpdate), in the list's order.
    static void RunFramePass(std::uint8_t bit, const char* what);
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
    static bool Below(const GameObject* go, int rootId);
    // Takes back the marks of a destruction from an object moved out of the dying tree before its turn.
    static void Spare(GameObject* go);
    template <class F>
    static void ForEachComponent(GameObject* go, F&& f);
};

namespace Detail {
constinit inline EngineCore::State engineState{};
}  // namespace Detail

inline EngineCore::State& EngineCore::Get() { return Detail::engineState; }

inline void EngineCore::SyncFrameEntry(Component* c) {
    if (c->updateSlot_ < 0) return;
    // A change of either also ends a sleep: what the component skipped it takes up at its next update.
    Get().frameList[static_cast<std::size_t>(c->updateSlot_)].runs = c->live_ && c->started_ ? RunsBit : 0;
}

// Inline: the activation walks call these for every part they wake or rest.
inline void EngineCore::QueueAwake(Component* c) {
    // The common wake of a pooled part that has run before and has neither Awake nor OnEnable: what
    // Activate would do comes down to going live.
    constexpr std::uint8_t wakeCallbacks = LifecycleAwake | LifecycleOnEnable;
    if (c->awake_ && c->started_ && c->enabled_ && !c->live_ && !c->destroying_ && !c->isTransform_ &&
        (c->lifecycle_ & wakeCallbacks) == 0 && c->gameObject_ != nullptr && c->gameObject_->activeInHierarchy_) {
        c->live_ = true;
        SyncFrameEntry(c);
        return;
    }
    QueueAwakeSlow(c);
}

inline void EngineCore::Deactivate(Component* c) {
    const int id = c->GetInstanceID();
    if (c->live_) {
        c->live_ = false;
        SyncFrameEntry(c);
        if ((c->lifecycle_ & LifecycleOnDisable) != 0) {
            try {
                c->OnDisable();
            } catch (...) {
                ReportFailure(c, "OnDisable");
            }
        }
    }
    TaskScheduler::StopHost(id);
}

}  // namespace Platform
