#pragma once

#include <array>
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
    // count (a static constexpr FrameLeadLines: those its frame step reads, at most four, from its
    // line FrameFirstLine, its first unless named). A type's step is called without the component's
    // class table (FrameCalls), so a type whose step reads none of its first line names the next.
    static constexpr std::uint8_t DefaultFrameLeadLines = 4;
    // The LifecycleBits of the methods the engine calls on it.
    std::uint8_t Lifecycle() const { return lifecycle_; }

protected:
    Component();
    // Copies the settings of the component (enabled flag); not its place or its life state.
    Component(const Component& other);

    // A component whose updates would change nothing for a while skips them: its next `steps` updates
    // are not called, and it takes up what it skipped itself, at its next update or whenever it is
    // asked. A change of the time's delta or of whether it runs ends the sleep early (its next update
    // comes at once). Whether it sleeps: not while it is out of the update pass.
    bool SleepUpdates(std::uint16_t steps);
    // Its next update is called when its turn comes again.
    void WakeUpdates();
    // Whether the running step's update pass has reached it, or is over: what a sleeper asked between
    // two of its updates takes up, the step under way included or not.
    bool UpdateTurnTaken() const;
    // Steps begun since the process started.
    static std::uint32_t StepNumber();

private:
    friend class GameObject;
    friend class Object;
    friend class Engine;
    friend class EngineCore;
    friend class Transform;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    // Declared first, they take the room after the object's own fields, and the component's size
    // is what it was.
    // The line of it the frame pass asks for first (FrameFirstLineOf), and its type's frame calls
    // (FrameCalls::IndexOf; 0, the calls through the class table, for a type that has none).
    std::uint8_t frameFirstLine_ = 0;
    std::uint16_t frameCalls_ = 0;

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
template <class T>
concept NamesFrameFirstLine = requires {
    { T::FrameFirstLine } -> std::convertible_to<std::uint8_t>;
};
// T's own frame methods can be named from here (none is private to it), so that a component of
// exactly that type can be stepped by a direct call.
template <class T>
concept CallsFrameDirectly = requires(Component& c) {
    static_cast<T&>(c).T::Update();
    static_cast<T&>(c).T::LateUpdate();
};

}  // namespace Detail

// The frame methods of one component type, for the components of exactly that type: a frame pass
// calls them directly, without reading the component's class table, which for a crowd's animators
// was a line of each one every frame for that call alone. Entry 0 calls through the class table,
// for any type; a type gets its own entry with its first component made by AddComponent (a fixed
// table: none is made in a level's frames, and a type past its room is called through its class
// table).
struct FrameCalls {
    void (*update)(Component&);
    void (*lateUpdate)(Component&);

    static constexpr std::uint16_t Room = 512;
    // An index IndexOf gave.
    static const FrameCalls& At(std::uint16_t index);
    // The entry of T, made at its first call.
    template <class T>
    static std::uint16_t IndexOf() {
        if constexpr (Detail::CallsFrameDirectly<T>) {
            static const std::uint16_t index = Add(FrameCalls{[](Component& c) { static_cast<T&>(c).T::Update(); },
                                                              [](Component& c) { static_cast<T&>(c).T::LateUpdate(); }});
            return index;
        } else {
            return 0;
        }
    }

private:
    static std::uint16_t Add(FrameCalls calls);
};

namespace Detail {

inline void UpdateThroughClassTable(Component& c) { c.Update(); }
inline void LateUpdateThroughClassTable(Component& c) { c.LateUpdate(); }

struct FrameCallTable {
    std::array<FrameCalls, FrameCalls::Room> entries{FrameCalls{&UpdateThroughClassTable, &LateUpdateThroughClassTable}};
    std::uint16_t count = 1;
};
inline constinit FrameCallTable frameCallTable{};

}  // namespace Detail

inline const FrameCalls& FrameCalls::At(std::uint16_t index) { return Detail::frameCallTable.entries[index]; }
inline std::uint16_t FrameCalls::Add(FrameCalls calls) {
    Detail::FrameCallTable& table = Detail::frameCallTable;
    if (table.count == Room) return 0;
    table.entries[table.count] = calls;
    return table.count++;
}

template <class T>
inline constexpr std::uint8_t FrameLeadLinesOf = [] {
    if constexpr (Detail::NamesFrameLeadLines<T>) {
        return static_cast<std::uint8_t>(T::FrameLeadLines);
    } else {
        return Component::DefaultFrameLeadLines;
    }
}();

template <class T>
inline constexpr std::uint8_t FrameFirstLineOf = [] {
    if constexpr (Detail::NamesFrameFirstLine<T>) {
        return static_cast<std::uint8_t>(T::FrameFirstLine);
    } else {
        return std::uint8_t{0};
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
