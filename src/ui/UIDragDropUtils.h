#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector3.h"

namespace Platform::UI {
class DragDropItem;
class Widget;
}

namespace Corvane::UI {

class FlightBlockerHold;

// Knows the drag in progress and flies clones to a place (a failed drop back to its slot, a successful
// one to its target) while the screen blocker holds input back. The completion of a fly reaches its
// owner only if the clone still exists.
class UIDragDropUtils : public Platform::Component {
public:
    using CallbackClone = std::function<void(Platform::GameObject*)>;

    Platform::ObjectRef<Platform::GameObject> DragPanel;
    Platform::ObjectRef<Platform::UI::DragDropItem> DraggedOriginal;
    Platform::ObjectRef<Platform::UI::DragDropItem> DraggedClone;
    float DefaultTime = 0.3f;

    static UIDragDropUtils* Instance();

    bool CheckIfObjectIsBeingDrag() const { return static_cast<bool>(DraggedClone); }
    void StartDrag(Platform::UI::DragDropItem* original, Platform::UI::DragDropItem* clone);
    void StopDrag();
    void SetTime(float time) { _time = time; }
    float GetTime();

    void MoveTo(Platform::Transform* clone, Platform::Vector3 worldPosition, std::function<void()> onComplete);
    void MoveTo(Platform::Transform* clone, Platform::Vector3 worldPosition, Platform::UI::Widget* cloneWidget,
                Platform::UI::Widget* referenceWidget, std::function<void()> onComplete);
    void MoveTo(Platform::Transform* clone, Platform::Vector3 worldPosition, Platform::Vector3 scale,
                std::function<void()> onComplete);
    // The component's own copy hook stays reachable beside the object copy below.
    using Platform::Component::Clone;
    Platform::GameObject* Clone(Platform::GameObject* original);
    void CloneTo(Platform::GameObject* original, Platform::Vector3 worldPosition, CallbackClone onStart,
                 CallbackClone onComplete);
    // The copy also takes the landing scale on its way (shrinking to 0 makes it vanish into the target).
    void CloneTo(Platform::GameObject* original, Platform::Vector3 worldPosition, Platform::Vector3 landingScale,
                 CallbackClone onStart, CallbackClone onComplete);
    // The copy grows or shrinks on its way from its own widget's size to the reference widget's; with
    // no reference widget (or none on the copy) it keeps its size.
    void CloneTo(Platform::GameObject* original, Platform::Vector3 worldPosition,
                 Platform::UI::Widget* referenceWidget, CallbackClone onStart, CallbackClone onComplete);

    void Awake() override;
    void OnDestroy() override;

private:
    void CloneAndFly(Platform::GameObject* original, Platform::Vector3 worldPosition, const Platform::Vector3* landingScale,
                     Platform::UI::Widget* referenceWidget, CallbackClone onStart, CallbackClone onComplete);
    void Fly(Platform::Transform* clone, Platform::Vector3 worldPosition, float duration, std::function<void()> onComplete);
    static FlightBlockerHold* HoldBlockerFor(Platform::Transform* clone);
    static void ReleaseBlocker(FlightBlockerHold* taken, const Platform::ObjectRef<FlightBlockerHold>& hold);
    float _time = 0.0f;
};

}  // namespace Corvane::UI
