#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector3.h"
#include "platform/ui/ScrollView.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Platform::UI {

// Sits on the content of a scroll view (a grid) and centres the view on one of its children: the
// view's object, the panel, moves so that the child stands where the panel rested before the first
// centring. When a finger lets go of the view, the active child nearest to that point is centred.
// Every centring, the first included, is reported on OnCenter with the centred child's object.
//
// Lifetime contract: it listens to View's drag end from OnEnable to OnDisable.
class CenterOnChild : public Component {
public:
    ObjectRef<ScrollView> View;
    EngineEvent<GameObject*> OnCenter;

    // Nothing without a target, a view or when the target is not a child of this content.
    void CenterOn(Transform* target);
    // Centres the active child nearest to the rest point; nothing when no child is active.
    void CenterOnNearest();
    GameObject* Centered() const { return centered_.Get(); }

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

private:
    // The target's position in the panel's space.
    Vector3 InPanel(const Transform& panel, const Transform& target) const;
    void CaptureRest(const Transform& panel);

    bool hasRest_ = false;
    Vector3 rest_;
    ObjectRef<GameObject> centered_;
    ObjectRef<ScrollView> listened_;
    int subscription_ = 0;
};

}  // namespace Platform::UI
