#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector3.h"

namespace Corvane::Multiplayer {

class InventoryList;

// Moves the card row (its own transform): finger drags, wheel steps, momentum after the release,
// a rubber band past both ends that springs back, and slides to the start and the end. A gesture
// whose first move is not more sideways than upright is not a scroll.
class CustomScrollView : public Platform::Component {
public:
    // The finger's pixels become units of a screen this wide.
    static constexpr float ReferenceWidth = 1920.0f;
    static constexpr float PressedDampening = 9.0f;

    Platform::ObjectRef<InventoryList> InventoryListRef;
    float DampenStrength = 9.0f;
    Platform::ObjectRef<Platform::Transform> SpringContainer;
    float ScrollModifier = 1.0f;
    float MaxSpringDistance = 0.0f;
    float SpringSpeed = 0.1f;

    void Awake() override;
    void LateUpdate() override;

    void Press(bool pressed);
    void Drag(Platform::Vector3 delta);
    void Scroll(float delta);

    void JumpToPosition(Platform::Vector3 position, float duration);
    void JumpToStart();
    void JumpToEnd(float duration);
    void StopMoving();

    bool IsMovingTowardsSpringedValue(float speed) const;
    bool CanSpring() const;
    void Spring(float speed);
    void SpringBack();

    // The toolkit's spring dampening: strength s per whole millisecond of dt (capped at a second).
    static Platform::Vector3 Dampen(Platform::Vector3 momentum, float strength, float dt);

    const Platform::Vector3& Momentum() const { return _momentum; }
    const Platform::Vector3& DefaultPosition() const { return _defaultPosition; }

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    Platform::Vector3 _momentum;
    bool _pressed = false;
    bool _firstDragDone = false;
    bool _shouldMove = true;
    Platform::Vector3 _defaultPosition;
};

}  // namespace Corvane::Multiplayer
