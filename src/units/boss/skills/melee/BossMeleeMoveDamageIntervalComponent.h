#pragma once

#include <cstdint>

#include "core/loop/IUpdatable.h"
#include "units/boss/skills/BossSkillComponentIds.h"
#include "units/boss/skills/BossSkillComponentOf.h"
#include "units/boss/skills/GfxUse.h"
#include "units/boss/skills/melee/BossMeleeMoveDamageIntervalDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// A spin: for Duration (divided by the attack speed) the boss keeps moving, the AI boss towards its
// current target and the player's boss towards the last touched point, and at every interval it hurts
// each enemy around it. The attribute effects go on the boss when the spin starts and last their own
// time. The cooldown starts whenever the spin ends, also when it is cancelled during the approach. An
// AI boss whose target dies turns to the nearest enemy in its range, or ends the spin; without any
// target it keeps its last destination.
class BossMeleeMoveDamageIntervalComponent final : public BossSkillComponentOf<BossMeleeMoveDamageIntervalDefinition>,
                                                   public GameLoop::IUpdatable {
public:
    static constexpr std::uint32_t PathRefreshFrames = 10;

    BossMeleeMoveDamageIntervalComponent() : BossSkillComponentOf(BossSkillComponentIds::BossMeleeMoveDamageIntervalComponent) {}
    BossMeleeMoveDamageIntervalComponent(const BossMeleeMoveDamageIntervalComponent& other) : BossSkillComponentOf(other), IUpdatable() {}

    bool Setup() override;
    void Release() override;
    void Cast() override;
    void CancelCast() override;
    void Bake() override;

    bool RegisteredOnUpdate() const override { return _registeredOnUpdate; }
    void SetRegisteredOnUpdate(bool value) override { _registeredOnUpdate = value; }
    void OnUpdate() override;

protected:
    void OnAnimationEvent(int eventId) override;
    void OnTargetChange(Components::CombatantComponent* combatant) override;
    void InnerCast() override;

private:
    void InnerCancel();
    bool GrabNewTarget();
    void ValidateDamage();
    void Finilize();
    bool IsAI() const { return _bossType.Controller != Bosses::BossController::Player; }

    bool _registeredOnUpdate = false;
    float _nextShotTime = 0.0f;
    float _endTime = 0.0f;
    GfxUse _gfxInstance;
    std::uint32_t _updatePathFrameTarget = 0;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
