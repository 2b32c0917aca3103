#pragma once

#include <algorithm>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneManager.h"

namespace Corvane::Utils {

// The awake components of one type, held weakly, so that the lookup of the one live component of a
// type that is asked every frame (the back key's watch asks for the loader and the drag helper) does
// not walk every object of the loaded scenes: with none awake it answers at once, with one it checks
// that one. It answers what the walk would: a component on an object active in a loaded scene; with
// several awake the walk itself decides, so the scenes' order still picks the first.
template <class T>
class AwakeInstances {
public:
    // From the component's Awake and OnDestroy.
    static void Add(T* component) {
        Purge();
        if (component != nullptr) All().emplace_back(component);
    }
    static void Remove(const T* component) {
        std::erase_if(All(), [component](const Platform::ObjectRef<T>& ref) {
            const T* held = ref.Get();
            return held == nullptr || held == component;
        });
    }

    static T* Find() {
        Purge();
        std::vector<Platform::ObjectRef<T>>& all = All();
        if (all.empty()) return nullptr;
        if (all.size() > 1) return Platform::Object::FindObjectOfType<T>();
        T* only = all.front().Get();
        const Platform::GameObject* object = only->GetGameObject();
        return object != nullptr && object->ActiveInHierarchy() && InLoadedScene(*object) ? only : nullptr;
    }

private:
    static std::vector<Platform::ObjectRef<T>>& All() {
        static std::vector<Platform::ObjectRef<T>> all;
        return all;
    }
    // A component destroyed without its OnDestroy (its scene torn down whole) leaves a dead handle.
    static void Purge() {
        std::erase_if(All(), [](const Platform::ObjectRef<T>& ref) { return ref.Get() == nullptr; });
    }
    static bool InLoadedScene(const Platform::GameObject& object) {
        const Platform::Scene* scene = object.GetScene();
        for (std::size_t i = 0; i < Platform::SceneManager::SceneCount(); ++i) {
            if (Platform::SceneManager::GetSceneAt(i) == scene) return true;
        }
        return false;
    }
};

}  // namespace Corvane::Utils
