#pragma once

#include <memory>

#include "core/loop/LoopForget.h"
#include "core/collections/CVList.h"
#include "core/loop/IUpdatable.h"
#include "platform/math/Vector3.h"
#include "units/core/movement/MovementBehaviour.h"
#include "units/core/movement/MovementStatusWrapper.h"
#include "core/registry/ContextStates.h"
#include "units/UnitStateSlot.h"

namespace Corvane::Gameplay::Unit::Movement {

// Moves every registered unit once per frame: a thrown or knocked-back unit along its curve, a
// root-motion unit by steering it and telling its animator how fast to walk, a translate unit by
// code; stationary and ball units are not moved here. One per level scene, from Setup to Release.
class MovementManager final : public GameLoop::IUpdatable {
public:
    static constexpr int Capacity = 50;

    static void Setup();
    static void Release();
    static bool IsSetUp() { return S()._instance != nullptr; }

    // Without a set-up nothing is registered (a unit made outside a level does not move).
    static void AddMoveComponent(Components::MovementComponent& movement, Components::StatusComponent* status);
    static void AddMoveComponentWithoutEffects(Components::MovementComponent& movement);
    static void RemoveMoveComponent(Components::MovementComponent& movement);
    // A unit at rest is passed over until whatever changes what its step reads (its move and
    // accelerate states, whether it should move, its speed, whether the speed changed, its behaviour,
    // a throw or knockback begun) wakes it: MovementUtil and AttributeUtil do so for their writes;
    // whoever writes one of those fields directly calls this after. Nothing for a unit not moved here.
    static void Wake(Components::MovementComponent& movement);
    // The unit's speed changed (an attribute, a slow, a behaviour): its next step takes it in.
    static void MarkSpeedChanged(Components::MovementComponent& movement);
    // Whether a step of the unit now would change nothing: neither thrown nor knocked back, and
    // stationary, a ball, or stopped without braking, accelerating or a speed change to take in.
    static bool AtRest(const Components::MovementComponent& movement, const Components::StatusComponent* status);
    static int Count() { return S()._moveComponents != nullptr ? S()._moveComponents->Count : 0; }

    static void UpdateThrow(Components::MovementComponent& movement);
    static void UpdateKnockback(Components::MovementComponent& movement);
    // The behaviour-specific part of a change; MovementUtil::ChangeBehaviour stores the behaviour.
    static void ChangeBehaviour(Components::MovementComponent& movement, MovementBehaviour behaviour);
    // Walks there unless already within the minimum distance; a unit that cannot walk (stationary),
    // or is already there, is told at once through OnReachTarget; a ball unit is not told anything.
    static void GoToPosition(Components::MovementComponent& movement, Platform::Vector3 position);
    // A floor tap for a walking boss: a path there, without the minimum-distance check.
    static void HandlePlayerInput(Components::MovementComponent& bossMovement, Platform::Vector3 position);

    bool RegisteredOnUpdate() const override { return _registered; }
    void SetRegisteredOnUpdate(bool value) override { _registered = value; }
    void OnUpdate() override;

private:
    bool _registered = false;
    // What one fight (or level) keeps of it, in the running context; see UnitContext.
    struct State final : Util::ContextStates::State {
        static constexpr UnitStateSlot Slot = UnitStateSlot::MovementManager;
        // A context that ends before its release takes the controller off the frame loop first.
        ~State() override { GameLoop::ForgetInLoop(_instance.get()); }
        std::unique_ptr<MovementManager> _instance;
        std::unique_ptr<Collections::CVList<MovementStatusWrapper>> _moveComponents;
    };
    static State& S();
    // The entry of the unit in the list, found from its slot hint, else none.
    static MovementStatusWrapper* EntryOf(Collections::CVList<MovementStatusWrapper>& list, Components::MovementComponent& movement);
};

}  // namespace Corvane::Gameplay::Unit::Movement
