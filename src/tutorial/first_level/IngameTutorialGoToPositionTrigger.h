#pragma once

#include <functional>

#include "core/collections/Action.h"
#include "core/loop/IUpdatable.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Tutorials {

// A marked place of the first level: while armed it tells its owner, every frame, that the player's
// boss stands closer than Radius (in three dimensions; at exactly the radius it has not arrived). It
// does not disarm itself: the owner's callback does, and an armed trigger whose object was deactivated
// keeps firing.
//
// It steps with the frame loop from the moment the player's boss exists (at once, or when the
// tutorial's boss controller adds it) until it is destroyed, when it leaves the loop and the
// controller's event. The callback reaches its owner through a weak handle: an owner destroyed while
// the trigger is armed is not called.
class IngameTutorialGoToPositionTrigger : public Platform::Component, public Gameplay::GameLoop::IUpdatable {
public:
    using ReachPositionCallback = std::function<void()>;

    float Radius = 1.0f;
    bool Active = false;

    // Arms the trigger for the owner (its object active, Active set); Disarm clears both.
    void Arm(Platform::Component& owner, ReachPositionCallback callback);
    void Disarm();

    void Awake() override;
    void OnDestroy() override;

    bool RegisteredOnUpdate() const override { return _registered; }
    void SetRegisteredOnUpdate(bool value) override { _registered = value; }
    void OnUpdate() override;

private:
    void OnBossAdded();

    ReachPositionCallback _callback;
    Platform::ObjectRef<Platform::Component> _owner;
    bool _registered = false;
    bool _listening = false;
};

}  // namespace Corvane::Tutorials
