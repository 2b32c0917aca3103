#pragma once

#include <functional>

#include "core/loop/WaitForSecondsManager.h"
#include "platform/engine/ObjectRef.h"
#include "units/core/Entity.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/npc/skills/NpcAttackSkill.h"
#include "units/npc/skills/RangedRayChainHealDefinition.h"

namespace Corvane::Gameplay::Unit::Npc {

// Chosen only while someone may be healed (a forced target only when it needs and may take a heal):
// the healer walks into range of the ally that needs it most, casts, and from the apply event the
// heal jumps from ally to ally, each ray starting at the ally healed before. The cast's end stops
// the chain after the jump already scheduled.
//
// Lifetime contract: the allies are held weakly (a destroyed ally is skipped); the jump timer is
// kept and cancelled at Release and when a new chain starts, so it never reaches a released skill
// and never runs into the next chain.
class RangedRayChainHealComponent final : public NpcAttackSkill {
public:
    RangedRayChainHealDefinition Definition;

    RangedRayChainHealComponent() = default;
    RangedRayChainHealComponent(const RangedRayChainHealComponent& other) : NpcAttackSkill(other), Definition(other.Definition) {}

    Skills::ISkillDefinition* GetDefinition() override { return &Definition; }
    Skills::SkillPriority CalculatePriority(Components::SkillCasterComponent& caster) override;
    float EffectiveRange() const override;
    bool Setup() override;
    void Release() override;
    void Bake() override;

    int TicksRan() const { return _ticksRan; }
    bool IsChaining() const { return _pendingTick.InstanceId != 0; }

protected:
    int BaseComponentId() const override { return EntityComponentIds::RangedRayChainHealComponent; }
    AnimationSkillDefinitionWrapper& CastWrapper() override { return Definition.Cast; }
    BasicSkillDefinitionWrapper& BasicWrapper() override { return Definition.Basic; }
    float ApproachRange() override { return Definition.Healing.Range; }
    float ApproachMinimumRange() override { return Definition.Healing.MinimumRange; }
    bool FindTarget(IEntity& owner, Components::CombatantComponent& combatant, Platform::Vector3 position, float range) override;
    void OnApply() override;
    void OnCastEnded() override;
    bool PlaysCastSound() const override { return true; }
    float CastGfxSpeed() const override { return 1.0f; }
    bool ChecksGfxQuality() const override { return false; }
    float EndSpeed() const override { return 1.0f; }
    void ReleaseDefinition() override { Definition.Release(); }

private:
    void RunTick();
    void JumpHeal();
    void Schedule(float seconds);
    void CancelPendingTick();

    Platform::Transform* _projectileHolder = nullptr;
    // What the jump timer calls, made at set-up (none once released).
    std::function<void()> _runTickMethod;
    Platform::ObjectRef<Platform::Transform> _sourceRayTransform;
    Platform::ObjectRef<Unit::Entity> _currentTarget;
    Tasks::WaitForSecondsManager::WaitForSecondsInstance _pendingTick;
    int _ticksRan = 0;
    bool _hasTargetToHeal = false;
    bool _active = false;
};

}  // namespace Corvane::Gameplay::Unit::Npc
