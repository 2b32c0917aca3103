#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector3.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Widget.h"

namespace Corvane::UI {

// A label beside an icon: the component's widget takes the label's size, and the label is moved so
// that label and icon sit centred together (10 units apart, or the label alone centred on its gap
// when the icon is hidden). A widget that keeps its collider to its size gets the collider resized,
// grown by BoxColliderExtends.
class LabelIconComponent : public Platform::Component {
public:
    Platform::ObjectRef<Platform::UI::Widget> CachedWidget;
    Platform::ObjectRef<Platform::BoxCollider> CachedBoxCollider;
    Platform::ObjectRef<Platform::UI::Widget> IconWidget;
    Platform::ObjectRef<Platform::UI::Widget> LabelWidget;
    Platform::Vector3 BoxColliderExtends;

    static constexpr int Spacing = 10;

    void Start() override { OnUpdate(); }
    void OnUpdate();
    // Finds the widget and the box collider on its own object when they are not set.
    void BakeReferences();
};

}  // namespace Corvane::UI
