#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace Platform {

class Scene;

// An object in a scene: a Transform plus components. The scene owns it (and it owns its
// components); a raw pointer to it is for the current call, ObjectRef for longer.
class GameObject final : public Object {
public:
    ~GameObject() override;

    // A new active root object in the active scene.
    static GameObject* Create(std::string name = "GameObject");
    // First object active in hierarchy with this name, over the loaded scenes. A name with '/' is a
    // path whose first part names any object ("/a/b": a root), the rest its children.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& GetTransform() { return *transform_; }
    const Transform& GetTransform() const { return *transform_; }
    Scene* GetScene() const { return scene_; }

    // Constructs T with the arguments and attaches it. Awake and OnEnable run before this returns
    // when the object is active (after the whole clone or scene build when one is in progress).
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
        static_assert(!std::is_same_v<T, Transform>, "every GameObject already has its Transform");
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = owned.get();
        if constexpr (std::is_copy_constructible_v<T>) {
            static_cast<Component*>(raw)->cloner_ = &Component::CloneAs<T>;
        }
        static_cast<Component*>(raw)->lifecycle_ = LifecycleOf<T>;
        static_cast<Component*>(raw)->frameLeadLines_ = FrameLeadLinesOf<T>;
        if constexpr ((LifecycleOf<T> & (LifecycleUpdate | LifecycleLateUpdate)) != 0) {
            const std::uint16_t calls = FrameCalls::IndexOf<T>();
            static_cast<Component*>(raw)->frameCalls_ = calls;
            // Called through its class table, it reads its first line after all.
            static_cast<Component*>(raw)->frameFirstLine_ = calls != 0 ? FrameFirstLineOf<T> : std::uint8_t{0};
        }
        Attach(std::move(owned));
        return raw;
    }

    // Lookups match T and types derived from it; components pending destruction still count.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> all;
        ForEachComponent<T>([&all](T* t) { all.push_back(t); });
        return all;
    }
    // Each T of this object, in the order GetComponents lists them, without a list of its own (`each`
    // must not add or remove components of this object).
    template <class T, class F>
    void ForEachComponent(F&& each) const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) each(t);
        }
    }
    // This object first, then its children depth first; inactive objects only on request.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitHierarchy([&found](Component* c) {
            found = dynamic_cast<T*>(c);
            return found == nullptr;
        }, includeInactive);
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> all;
        VisitHierarchy([&all](Component* c) {
            if (auto* t = dynamic_cast<T*>(c)) all.push_back(t);
            return true;
        }, includeInactive);
        return all;
    }
    // Each T below, in the order GetComponentsInChildren lists them, until `each` returns false: the
    // walk a steady frame takes, since it gathers no list.
    template <class T, class Each>
    void VisitComponentsInChildren(Each&& each, bool includeInactive = false) const {
        VisitHierarchy([&each](Component* c) {
            auto* t = dynamic_cast<T*>(c);
            return t == nullptr || each(t);
        }, includeInactive);
    }
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const Transform* t = transform_; t != nullptr; t = t->Parent()) {
            const GameObject* go = t->GetGameObject();
            if (!includeInactive && !go->ActiveInHierarchy()) continue;
            if (auto* found = go->GetComponent<T>()) return found;
        }
        return nullptr;
    }

    std::size_t ComponentCount() const { return components_.size(); }
    Component* GetComponentAt(std::size_t index) const {
        return index < components_.size() ? components_[index].get() : nullptr;
    }

private:
    friend class Object;
    friend class Component;
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    friend class Engine;
    friend class EngineCore;

    explicit GameObject(std::string name);
    static GameObject* CreateIn(Scene& scene, std::string name, Transform* parent, bool activeSelf);
    // Recomputes active-in-hierarchy below (and including) this object and runs the callbacks.
    void RefreshActive();
    // The two shapes of that walk: a lone object (the part of an effect, most often) and a subtree.
    void SettleLeaf(bool active);
    void SettleSubtree(bool active);
    // Wake or rest this object's components after its flag changed (two shapes: waking runs no check
    // after each part, resting must see what OnDisable destroyed).
    void WakeComponents();
    void RestComponents();
    void TellComponents() { activeInHierarchy_ ? WakeComponents() : RestComponents(); }

    void Attach(std::unique_ptr<Component> component);
    void VisitHierarchy(const std::function<bool(Component*)>& visit, bool includeInactive) const;
    std::size_t IndexOf(const Component* c) const;

    std::vector<std::unique_ptr<Component>> components_;  // [0] is the Transform
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    std::size_t sceneSlot_ = 0;  // place in the scene's list of owned objects
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;  // its destruction callbacks have begun
};

}  // namespace Platform
