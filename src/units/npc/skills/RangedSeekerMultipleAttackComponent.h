#pragma once

#include "units/core/entities/EntityComponentIds.h"
#include "units/npc/skills/NpcRangedAttackSkill.h"
#include "units/npc/skills/NpcTickChannel.h"
#include "units/npc/skills/RangedSeekerMultipleAttackDefinition.h"

namespace Corvane::Gameplay::Unit::Npc {

// A volley of homing shots: walks into range, plays its cast animation without an event timeline,
// starts the cooldown, then launches the seeker projectiles that are set on every tick of its channel
// (after the initial delay, one per interval, both divided by the attack speed) until the quantity is
// reached or the cast is cancelled. Once the volley has started, the target's death no longer ends
// it: the shots keep going at the point it was aimed at. A channel whose interval is 0 or less ends
// after its first tick, since no later tick could end it.
//
// Lifetime contract: Release (and every end of the cast) cancels the pending tick, so a tick never
// fires into a released skill or into the next volley; projectiles still flying are forgotten.
class RangedSeekerMultipleAttackComponent final : public NpcRangedAttackSkill {
public:
    RangedSeekerMultipleAttackDefinition Definition;

    RangedSeekerMultipleAttackComponent() = default;
    RangedSeekerMultipleAttackComponent(const RangedSeekerMultipleAttackComponent& other)
        : NpcRangedAttackSkill(other), Definition(other.Definition) {}

    Skills::ISkillDefinition* GetDefinition() override { return &Definition; }
    bool Setup() override;
    void Release() override;
    bool CheckProjectileCollision(NpcProjectileKind kind, Platform::Vector3 projectilePosition) override;
    void Bake() override;
    // An eventless animation has no timeline to bake.
    void BakeAnimationEvents(const Platform::Animator&) override {}

    bool IsChannelling() const { return _channel.IsRunning(); }
    int TicksRan() const { return _channel.TicksRan(); }

protected:
    int BaseComponentId() const override { return EntityComponentIds::RangedMultipleAttackComponent; }
    AnimationSkillDefinitionWrapper& CastWrapper() override { return Definition.Cast; }
    BasicSkillDefinitionWrapper& BasicWrapper() override { return Definition.Basic; }
    float ApproachRange() override { return Definition.Attack.Range; }
    float ApproachMinimumRange() override { return Definition.Attack.MinimumRange; }
    // No event timeline: the ticks launch.
    void OnApply() override {}
    void StartAttackAnimation() override;
    void OnAttackCommitted() override;
    void OnCastEnded() override;
    void ReleaseDefinition() override { Definition.Release(); }

private:
    float CurrentAttackSpeed();

    NpcTickChannel _channel;
};

}  // namespace Corvane::Gameplay::Unit::Npc
