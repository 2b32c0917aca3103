#pragma once

#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"

namespace Platform {

class CloneMap;
class GameObject;
class Transform;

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
    int updateSlot_ = -1;      // place in the engine's frame list
    int startFrame_ = 0;       // frame in which it was queued for Start
};

}  // namespace Platform
