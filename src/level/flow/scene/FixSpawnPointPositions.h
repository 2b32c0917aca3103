#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Corvane::Gameplay::Level {

// An editing operation, invoked by hand: puts the spawn point holders and every spawn point of the
// loaded levels on the ground plane. Nothing in a running level calls it.
class FixSpawnPointPositions : public Platform::Component {
public:
    void Execute();
    // The world position's height becomes 0; x and z stay.
    static void Flat(Platform::Transform& transform);

    // Appends every T on the parent and below it (inactive included), then flattens each direct
    // child from the last to the first and recurses into it; deeper components are appended once per
    // ancestor level (harmless: flattening is idempotent).
    template <class T>
    static void GetComponentInDeepChildAndFlat(Platform::GameObject& parent, std::vector<T*>& result) {
        for (T* component : parent.GetComponentsInChildren<T>(true)) result.push_back(component);
        Platform::Transform& transform = parent.GetTransform();
        for (std::size_t i = transform.ChildCount(); i-- > 0;) {
            Platform::Transform* child = transform.GetChild(i);
            Flat(*child);
            GetComponentInDeepChildAndFlat(*child->GetGameObject(), result);
        }
    }
};

}  // namespace Corvane::Gameplay::Level
