#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"

namespace Platform {

class CloneMap;
class GameObject;
class Transform;

// The lifecycle methods a component's type replaces, one bit each. The engine calls only those, and a
// component whose type has no frame or quit work stays out of the frame list, so that the many parts
// that only react (meshes, lit objects, effect children) cost the passes and their waking nothing.
// AddComponent reads them from the type (LifecycleOf); a component attached any other way counts as
// replacing them all, which only means that the engine calls them.
enum LifecycleBits : std::uint8_t {
    LifecycleAwake = 1,
    LifecycleOnEnable = 2,
    LifecycleStart = 4,
    LifecycleUpdate = 8,
    LifecycleLateUpdate = 16,
    LifecycleOnDisable = 32,
    LifecycleOnDestroy = 64,
    LifecycleOnApplicationQuit = 128,
    LifecycleAll = 255,
};

// A piece of behaviour on a GameObject. The engine calls, in this order over its life:
//   Awake      once, when added to an object active in hierarchy (else when it first becomes active)
//   OnEnable   after Awake and whenever it becomes enabled and active again
//   Start      once, in the first frame after it became enabled, before its first Update
//   Update / LateUpdate   every frame while enabled and active
//   OnDisable  whenever it stops being enabled and active (also before OnDestroy)
//   OnDestroy  once, when destroyed, if it was ever awake
// Tasks it hosts stop when it is disabled or destroyed.
class Component : public Object {
public:
    ~Component() override;

    GameObject* GetGameObject() const { return gameObject_; }
    Transform* GetTransform() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in hierarchy, and awake.
    bool IsActiveAndEnabled() const;

    const std::string& Name() const override;
    void SetName(std::string name) override;

    // Lifecycle callbacks; all do nothing by default.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}

    // Instantiate's clone hook. By default a copy of the concrete type given to AddComponent
    // (through its copy constructor); a component that cannot be copied overrides this, or
    // returns nullptr to be left out of clones.
    virtual std::unique_ptr<Component> Clone() const;
    // Called on each fresh clone, before its Awake, to point references at the clone's parts.
    virtual void RemapReferences(const CloneMap& map) { (void)map; }

    // The first step runs now. Refused (none handle, warning logged) while the component is
    // disabled, inactive or being destroyed.
    TaskHandle StartCoroutine(Task task);
    TaskHandle StartCoroutine(std::unique_ptr<IEnumerator> steps);
    void StopCoroutine(TaskHandle handle);
    void StopAllCoroutines();

    bool HasStarted() const { return started_; }
    // The lines of a component a frame pass asks for ahead of its call, unless its type names its own
    // count (a static constexpr FrameLeadLines: those its frame step reads, from its start; at most
    // four are asked for).
    static constexpr std::uint8_t DefaultFrameLeadLines = 4;
    // The LifecycleBits of the methods the engine calls on it.
    std::uint8_t Lifecycle() const { return lifecycle_; }

protected:
    Component();
    // Copies the settings of the component (enabled flag); not its place or its life state.
    Component(const Component& other);

private:
    friend class GameObject;
    friend class Object;
    friend class Engine;
    friend class EngineCore;
    friend class Transform;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    template <class T>
    static std::unique_ptr<Component> CloneAs(const Component& c) {
        return std::make_unique<T>(static_cast<const T&>(c));
    }

    bool CanHostTasks() const;

    GameObject* gameObject_ = nullptr;
    Cloner cloner_ = nullptr;
    bool enabled_ = true;
    bool awake_ = false;
    bool live_ = false;        // OnEnable has run and OnDisable has not yet
    bool started_ = false;
    bool destroying_ = false;  // its destruction callbacks are running
    bool isTransform_ = false;
    std::uint8_t lifecycle_ = LifecycleAll;  // the LifecycleBits its type replaces
    // How many of its first lines a frame pass asks for a few entries ahead of its call: as many as its
    // type's frame step reads (FrameLeadLinesOf), so that no line it does not read is fetched.
    std::uint8_t frameLeadLines_ = DefaultFrameLeadLines;
    int updateSlot_ = -1;      // place in the engine's frame list
    int startFrame_ = 0;       // frame in which it was queued for Start
};

namespace Detail {

// T keeps Component's own no-op method when naming it through T finds Component's: no class from T
// up to Component declares it. One that T declares non-public, overloads or inherits twice cannot be
// named here and counts as replaced.
#define TF_KEEPS_LIFECYCLE(Method)                             \
    template <class T>                                         \
    concept Keeps##Method = requires {                         \
        { &T::Method } -> std::same_as<void (Component::*)()>; \
    };
TF_KEEPS_LIFECYCLE(Awake)
TF_KEEPS_LIFECYCLE(OnEnable)
TF_KEEPS_LIFECYCLE(Start)
TF_KEEPS_LIFECYCLE(Update)
TF_KEEPS_LIFECYCLE(LateUpdate)
TF_KEEPS_LIFECYCLE(OnDisable)
TF_KEEPS_LIFECYCLE(OnDestroy)
TF_KEEPS_LIFECYCLE(OnApplicationQuit)
#undef TF_KEEPS_LIFECYCLE

template <class T>
concept NamesFrameLeadLines = requires {
    { T::FrameLeadLines } -> std::convertible_to<std::uint8_t>;
};

}  // namespace Detail

template <class T>
inline constexpr std::uint8_t FrameLeadLinesOf = [] {
    if constexpr (Detail::NamesFrameLeadLines<T>) {
        return static_cast<std::uint8_t>(T::FrameLeadLines);
    } else {
        return Component::DefaultFrameLeadLines;
    }
}();

template <class T>
inline constexpr std::uint8_t LifecycleOf = static_cast<std::uint8_t>(
    (Detail::KeepsAwake<T> ? 0 : LifecycleAwake) | (Detail::KeepsOnEnable<T> ? 0 : LifecycleOnEnable) |
    (Detail::KeepsStart<T> ? 0 : LifecycleStart) | (Detail::KeepsUpdate<T> ? 0 : LifecycleUpdate) |
    (Detail::KeepsLateUpdate<T> ? 0 : LifecycleLateUpdate) | (Detail::KeepsOnDisable<T> ? 0 : LifecycleOnDisable) |
    (Detail::KeepsOnDestroy<T> ? 0 : LifecycleOnDestroy) |
    (Detail::KeepsOnApplicationQuit<T> ? 0 : LifecycleOnApplicationQuit));

}  // namespace Platform
