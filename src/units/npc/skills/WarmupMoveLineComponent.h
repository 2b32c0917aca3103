#pragma once

#include "core/collections/CVHash.h"
#include "core/loop/IUpdatable.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/npc/skills/NpcWarmUpSkill.h"
#include "units/npc/skills/WarmupMoveLineDefinition.h"

namespace Corvane::Gameplay::Unit::Npc {

// The charge: while available it wins every choice (the highest priority). The unit walks against
// its nearest enemy, warms up while a line fills from it towards the target (fixed on arrival, cut at
// the walkable grid's edge), then charges along it by its charge animation's own motion, hitting each
// enemy it passes once. It ends on arrival (within the square root of 2 of the line's end) or, when
// the way is blocked, once the charge animation has run its length.
//
// Lifetime contract: the frame loop holds the skill only while it charges; every end of the cast
// (Release included) unregisters it and stops the charge's effect and sound.
class WarmupMoveLineComponent final : public NpcWarmUpSkill, public GameLoop::IUpdatable {
public:
    static constexpr int HitSetCapacity = 5;
    static constexpr float ArrivalSquaredDistance = 2.0f;

    WarmupMoveLineDefinition Definition;

    WarmupMoveLineComponent() = default;
    WarmupMoveLineComponent(const WarmupMoveLineComponent& other) : NpcWarmUpSkill(other), IUpdatable(), Definition(other.Definition) {}

    Skills::ISkillDefinition* GetDefinition() override { return &Definition; }
    Skills::SkillPriority CalculatePriority(Components::SkillCasterComponent& caster) override;
    float EffectiveRange() const override { return Definition.Attack.MinimumRange; }
    bool RegisteredOnUpdate() const override { return _registeredOnUpdate; }
    void SetRegisteredOnUpdate(bool value) override { _registeredOnUpdate = value; }
    void OnUpdate() override;

    bool IsCharging() const { return _charging; }

protected:
    int BaseComponentId() const override { return EntityComponentIds::WarmupMoveLineComponent; }
    AnimationSkillDefinitionWrapper& CastWrapper() override { return Definition.Cast; }
    BasicSkillDefinitionWrapper& BasicWrapper() override { return Definition.Basic; }
    AnimationSkillDefinitionWrapper& WarmUpWrapper() override { return Definition.WarmUp; }
    float WarmUpSeconds() override { return Definition.WarmupDuration; }
    float ApproachRange() override { return Definition.Attack.Range; }
    float ApproachMinimumRange() override { return Definition.Attack.MinimumRange; }
    int ShowMarker(float seconds) override;
    void OnWarmUpEnded() override;
    void OnApply() override {}
    void OnCastEnded() override;
    void ReleaseDefinition() override { Definition.Release(); }

private:
    void FaceTargetPosition();

    bool _registeredOnUpdate = false;
    bool _charging = false;
    int _movementGfxInstance = 0;
    int _movementSfxVariation = 0;
    float _nextDamageTime = 0.0f;
    float _chargeEndTime = 0.0f;
    Collections::CVHash _hittedEntities{HitSetCapacity};
};

}  // namespace Corvane::Gameplay::Unit::Npc
