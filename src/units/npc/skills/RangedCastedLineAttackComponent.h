#pragma once

#include "core/collections/CVHash.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/npc/skills/INpcProjectiles.h"
#include "units/npc/skills/NpcWarmUpSkill.h"
#include "units/npc/skills/RangedCastedLineAttackDefinition.h"

namespace Corvane::Gameplay::Unit::Npc {

// The unit walks into range of its nearest enemy, warms up while a line fills along its facing, then
// casts; the apply event fires a line projectile in the direction fixed on arrival (a target that
// moved meanwhile is missed). Each line hits an enemy at most once: every line in flight keeps its
// own hit set, so a second line does not clear the first one's.
//
// Lifetime contract: Release tells the projectile service to forget the skill, so lines still in
// flight end without reaching it; besides the warm-up's own contract.
class RangedCastedLineAttackComponent final : public NpcWarmUpSkill, public INpcProjectileSkill {
public:
    static constexpr int HitSetCapacity = 10;

    RangedCastedLineAttackDefinition Definition;

    RangedCastedLineAttackComponent() = default;
    RangedCastedLineAttackComponent(const RangedCastedLineAttackComponent& other)
        : NpcWarmUpSkill(other), INpcProjectileSkill(), Definition(other.Definition) {}

    Skills::ISkillDefinition* GetDefinition() override { return &Definition; }
    bool Setup() override;
    void Release() override;
    void Bake() override;
    bool CheckProjectileCollision(NpcProjectileKind kind, Platform::Vector3 projectilePosition) override;
    bool CheckLineCollision(Platform::Vector3 projectilePosition, Collections::CVHash& hitByThisLine) override;

    Platform::Vector3 TargetDirection() const { return _targetDirection; }

protected:
    int BaseComponentId() const override { return EntityComponentIds::RangedCastedLineComponent; }
    AnimationSkillDefinitionWrapper& CastWrapper() override { return Definition.Cast; }
    BasicSkillDefinitionWrapper& BasicWrapper() override { return Definition.Basic; }
    AnimationSkillDefinitionWrapper& WarmUpWrapper() override { return Definition.WarmUp; }
    float WarmUpSeconds() override { return Definition.TimeCasting; }
    float ApproachRange() override { return Definition.Attack.Range; }
    float ApproachMinimumRange() override { return Definition.Attack.MinimumRange; }
    bool PlaysWarmUpSound() const override { return false; }
    int ShowMarker(float seconds) override;
    void OnApply() override;
    void ReleaseDefinition() override { Definition.Release(); }
    std::function<void()> EndOfWarmUpMethod() override {
        return _launchProjectileMethod ? _launchProjectileMethod : NpcWarmUpSkill::EndOfWarmUpMethod();
    }

private:
    // The end of the warm-up: the cast animation whose apply event sends the line along its aim.
    void LaunchProjectile() { EndWarmUp(); }

    std::function<void()> _launchProjectileMethod;
    Platform::Transform* _projectileHolder = nullptr;
    // The hit set of a line whose service offers no set of its own.
    Collections::CVHash _targetsHitHash{HitSetCapacity};
    Platform::Vector3 _targetDirection;
};

}  // namespace Corvane::Gameplay::Unit::Npc
