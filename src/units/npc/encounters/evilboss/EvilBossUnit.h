#pragma once

#include <vector>

#include "core/pools/scene/IBakeable.h"
#include "units/core/Entity.h"
#include "units/core/rules/BasicUnitComponents.h"
#include "units/core/skills/IUnitSkillComponent.h"

namespace Corvane::Gameplay::Unit::Encounters {

// The last opponent of the campaign: an NPC whose health is split into three bars, who is stunned at
// every HealthPercentageToStun percent lost, who cannot die before its final form, and who chooses
// its skills by rules of its own. Its skills are components of its template; the fields below point
// at them (in the order they join the component table) and may be left empty where a template lacks
// one. The evil boss controller holds it.
class EvilBossUnit : public Entity, public Pool::Scene::IBakeable {
public:
    int HealthPercentageToStun = 25;
    float StunnedTime = 8.0f;
    float HealthPercentageInFinalForm = 60.0f;
    BasicUnitComponents BasicComponents;

    std::vector<Skills::IUnitSkillComponent*> BasicAttacks;
    Skills::IUnitSkillComponent* JumpExplode = nullptr;
    Skills::IUnitSkillComponent* SummonMultiple = nullptr;
    Skills::IUnitSkillComponent* BladeStorm = nullptr;
    Skills::IUnitSkillComponent* ComboStrike = nullptr;
    Skills::IUnitSkillComponent* Whirlwind = nullptr;
    Skills::IUnitSkillComponent* ProjectileFromAbove = nullptr;
    Skills::IUnitSkillComponent* SummonMultipleAround = nullptr;
    Skills::IUnitSkillComponent* MeteorStorm = nullptr;
    Skills::IUnitSkillComponent* TurretAround = nullptr;

    EvilBossUnit() = default;
    EvilBossUnit(const EvilBossUnit& other);
    EvilBossUnit& operator=(const EvilBossUnit&) = delete;

    void Awake() override;
    void OnDestroy() override;
    // Its dummy points are objects of its own model: a clone points at the clone's.
    void RemapReferences(const Platform::CloneMap& map) override;
    void Bake() override;

    // Every skill of the list above that is set, in table order.
    std::vector<IEntityComponent*> SkillComponents() const;

private:
    bool _setUp = false;
};

}  // namespace Corvane::Gameplay::Unit::Encounters
