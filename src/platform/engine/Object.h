#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/ArenaAllocated.h"
#include "platform/engine/ObjectTable.h"

namespace Platform {

class Component;
class GameObject;
class Transform;

// Base of everything that lives in a scene. Each object gets an instance id that is never reused
// during a run; ObjectRef resolves through it, so a destroyed object reads as empty. Objects are
// made in the object arena, packed in the order they are made.
class Object : public ArenaAllocated {
public:
    virtual ~Object();

    int GetInstanceID() const { return instanceId_; }
    // A component shares its GameObject's name.
    virtual const std::string& Name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }

    // Marked for destruction; the object stays usable until the end of the frame.
    bool IsDestroyPending() const { return destroyPending_; }

    // Deferred to the end of the frame. On a GameObject: it, its children and all their components;
    // on a Component: just that component. A delay waits that many seconds of scaled time first.
    static void Destroy(Object* obj, float delaySeconds = 0.0f);
    // At once, with the same callbacks. Do not use on the object whose callback is running.
    static void DestroyImmediate(Object* obj);

    // Clones a template: a GameObject with its hierarchy and components, or a Component's whole
    // GameObject (returning the matching component of the clone). The clone is a root of the active
    // scene, or a child of `parent`; inactive templates give inactive clones.
    template <class T>
    static T* Instantiate(const T* original, Transform* parent = nullptr) {
        static_assert(std::is_base_of_v<Object, T>, "Instantiate clones engine objects");
        return dynamic_cast<T*>(InstantiateObject(original, parent));
    }

    // Keeps the object's hierarchy alive across scene loads. Only root objects (or components on
    // them) can be kept.
    static void DontDestroyOnLoad(Object* obj);

    // First / all components of type T on objects active in hierarchy, over the loaded scenes,
    // roots in order and children depth first. T may also be GameObject.
    template <class T>
    static T* FindObjectOfType() {
        T* found = nullptr;
        VisitActive([&found](Object* o) {
            found = dynamic_cast<T*>(o);
            return found == nullptr;
        }, std::is_same_v<T, GameObject>);
        return found;
    }
    template <class T>
    static std::vector<T*> FindObjectsOfType() {
        std::vector<T*> all;
        VisitActive([&all](Object* o) {
            if (auto* t = dynamic_cast<T*>(o)) all.push_back(t);
            return true;
        }, std::is_same_v<T, GameObject>);
        return all;
    }

    // The live object with this id, or nullptr once it has been destroyed. Inline: every weak handle
    // reads through it.
    static Object* FindByInstanceID(int id) { return registry_.Find(id); }

protected:
    explicit Object(std::string name);
    // A copy is a new object: fresh id, same name.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;

private:
    friend class GameObject;
    friend class Component;
    friend class Engine;
    friend class EngineCore;

    static Object* InstantiateObject(const Object* original, Transform* parent);
    // Calls visit on every active GameObject (gameObjects) or every component of one until it
    // returns false.
    static void VisitActive(const std::function<bool(Object*)>& visit, bool gameObjects);

    // Live objects by instance id; constant-initialised, so it outlives every other static.
    static constinit inline ObjectTable registry_{};

    int instanceId_;
    std::string name_;
    bool destroyPending_ = false;
};

}  // namespace Platform
