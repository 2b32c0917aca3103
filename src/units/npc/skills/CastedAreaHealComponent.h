#pragma once

#include <functional>

#include "core/loop/WaitForSecondsManager.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/npc/skills/CastedAreaHealDefinition.h"
#include "units/npc/skills/NpcAttackSkill.h"

namespace Corvane::Gameplay::Unit::Npc {

// Chosen only while someone can be healed: the unit walks against its nearest enemy, warms up (its
// warm-up animation, effect and looping sound), then plays the cast whose OnSkillApply heals every
// ally within the radius, itself excluded. A cancel during the warm-up stops the effect, fades the
// sound and heals nobody; the cooldown started on arrival stays.
//
// Lifetime contract: the warm-up timer is cancelled at every end of the cast (Release included), so it
// never reaches a released skill or the next cast.
class CastedAreaHealComponent final : public NpcAttackSkill {
public:
    static constexpr int HealQueryCapacity = 50;
    static constexpr float SoundFadeSeconds = 0.3f;

    CastedAreaHealDefinition Definition;

    CastedAreaHealComponent() = default;
    // A template's copy: the settings, without the running state or the delegate bound to the original.
    CastedAreaHealComponent(const CastedAreaHealComponent& other) : NpcAttackSkill(other), Definition(other.Definition) {}

    Skills::ISkillDefinition* GetDefinition() override { return &Definition; }
    bool Setup() override;
    void Release() override;
    Skills::SkillPriority CalculatePriority(Components::SkillCasterComponent& caster) override;
    float EffectiveRange() const override;
    void Bake() override;

    bool IsWarmingUp() const { return _currentWaitForSeconds.InstanceId != 0; }

protected:
    int BaseComponentId() const override { return EntityComponentIds::MeleeBasicAttackComponent; }
    AnimationSkillDefinitionWrapper& CastWrapper() override { return Definition.Cast; }
    BasicSkillDefinitionWrapper& BasicWrapper() override { return Definition.Basic; }
    float ApproachRange() override { return Definition.Healing.Range; }
    float ApproachMinimumRange() override { return Definition.Healing.MinimumRange; }
    void OnApply() override;
    void OnAnimationEvent(int eventId) override;
    void StartAttackAnimation() override;
    void OnCastEnded() override;
    float EndSpeed() const override { return 1.0f; }
    void ReleaseDefinition() override { Definition.Release(); }

private:
    void PlayCastAnimation();
    void StopWarmUp();

    Tasks::WaitForSecondsManager::WaitForSecondsInstance _currentWaitForSeconds;
    // The end of the warm-up the timer calls, made at set-up (none once released).
    std::function<void()> _healAreaMethod;
    int _warmUpGfxInstance = 0;
    int _warmpUpSfxVariation = 0;
    bool _hasTargetToHeal = false;
};

}  // namespace Corvane::Gameplay::Unit::Npc
