#pragma once

#include <functional>

#include "core/registry/ContextStates.h"
#include "platform/math/Vector3.h"
#include "units/UnitStateSlot.h"
#include "units/boss/skills/BossSkillComponentIds.h"
#include "units/boss/skills/BossSkillComponentOf.h"
#include "units/boss/skills/mage/BossMageMoveBlinkDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// Grants the boss Blinks blinks: from the apply event, every move its controller makes through the
// go-to-position hook of its kind (floor taps, the approach of a walk into range) is an instant jump
// instead of a walk, until the blinks are spent; casts add up. While blinks are pending the boss
// picks nothing up. The hook is one per controller kind, so every boss moved through it blinks.
//
// Lifetime contract: Release puts the walking hook back if this skill's blink is in it, so the
// controller never calls a released skill; a cast cancelled before its apply event unlocks carrying.
class BossMageMoveBlinkComponent final : public BossSkillComponentOf<BossMageMoveBlinkDefinition> {
public:
    BossMageMoveBlinkComponent() : BossSkillComponentOf(BossSkillComponentIds::BossMageMoveBlinkComponent) {}
    BossMageMoveBlinkComponent(const BossMageMoveBlinkComponent& other) : BossSkillComponentOf(other) {}

    bool Setup() override;
    void Release() override;
    void Cast() override;
    void CancelCast() override;
    void Bake() override;

    int BlinksLeft() const { return _blinksLeft; }
    // The move the hook makes while blinks are pending (also called by tests as the controller would).
    void Blink(Bosses::Boss& boss, Platform::Vector3 targetPosition);

protected:
    void OnAnimationEvent(int eventId) override;
    void OnAnimationFinished() override { Finilize(); }
    void InnerCast() override;

private:
    bool IsAI() const;
    void InstallHook();
    void RestoreHook();
    void UnlockCarrier(Bosses::Boss& boss);

    std::function<void(Bosses::Boss&, Platform::Vector3)> _blinkMethod;
    int _blinksLeft = 0;
    bool _applied = false;

    // Which blink skill's method is in each controller kind's hook (none: the walk or another's), for
    // the running fight; a fight that ends with a hook still owned gives the walk back.
    struct HookOwners final : Util::ContextStates::State {
        static constexpr UnitStateSlot Slot = UnitStateSlot::BlinkHooks;
        ~HookOwners() override;
        BossMageMoveBlinkComponent* AI = nullptr;
        BossMageMoveBlinkComponent* Player = nullptr;
    };
    static HookOwners& Owners();
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
