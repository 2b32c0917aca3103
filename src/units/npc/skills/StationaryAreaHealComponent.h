#pragma once

#include "units/core/entities/EntityComponentIds.h"
#include "units/core/skills/TargetlessEventlessSkillDataWrapper.h"
#include "units/core/skills/TargetSkillDataWrapper.h"
#include "units/npc/skills/NpcSkillComponent.h"
#include "units/npc/skills/NpcTickChannel.h"
#include "units/npc/skills/StationaryAreaHealDefinition.h"

namespace Platform {
class Transform;
}

namespace Corvane::Gameplay::Unit::Npc {

// A healing totem's channel: without a target and without moving, the unit plays its cast animation
// (no timeline), starts its cooldown, keeps its cast effect and its looping sound while the channel
// runs, and on every tick heals every ally within the radius around it (itself not included) until
// the quantity of ticks is reached or the cast is cancelled.
//
// Lifetime contract: every end of the cast (and Release) cancels the pending tick, stops the kept
// effect and fades the sound out, so no timer reaches a released skill.
class StationaryAreaHealComponent final : public NpcSkillComponent<EntityComponentIds::StationaryAreaHealComponent, StationaryAreaHealDefinition> {
public:
    static constexpr int TargetQueryCapacity = 10;
    static constexpr float SoundFadeSeconds = 0.3f;

    StationaryAreaHealComponent() = default;
    StationaryAreaHealComponent(const StationaryAreaHealComponent& other) : NpcSkillComponent(other) {}

    Skills::SkillPriority CalculatePriority(Components::SkillCasterComponent& caster) override;
    float EffectiveRange() const override;
    bool Setup() override;
    void Release() override;
    void Cast() override;
    void CancelCast() override { EndSkillCast(); }
    void Bake() override;

    bool IsActive() const { return _active; }
    int TicksRan() const { return _channel.TicksRan(); }

private:
    float CurrentAttackSpeed() const;
    void StartCast();
    bool RunTick();
    void EndSkillCast();

    bool _active = false;
    Platform::Transform* _casterTransform = nullptr;
    Skills::TargetlessEventlessSkillDataWrapper _targetlessEventlessSkillDataWrapper;
    Skills::TargetSkillDataWrapper _targetSkillDataWrapper;
    NpcTickChannel _channel;
    int _channelGfxInstance = 0;
    int _channelSfxVariation = 0;
    float _attackSpeed = 1.0f;
};

}  // namespace Corvane::Gameplay::Unit::Npc
