#pragma once

#include <vector>

#include "units/core/entities/EntityComponentBase.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/skills/IBossSkillComponent.h"
#include "units/core/skills/IPassiveSkill.h"
#include "units/core/skills/ISkillCasterComponent.h"
#include "units/core/skills/SkillPriority.h"

namespace Corvane::Gameplay::Unit::Components {

// The skills of a boss: castable skills (without the trinket skills), basic attacks, trinket skills,
// one priority per castable skill, the passive skills, the skill being cast and the one cast last.
class BossSkillCasterComponent final
    : public EntityComponentBase<EntityComponentIds::SkillCasterComponent, ISkillCasterComponent> {
public:
    Unit::Skills::IBossSkillComponent* LastSkill = nullptr;
    Unit::Skills::IBossSkillComponent* CurrentSkill = nullptr;
    std::vector<Unit::Skills::IBossSkillComponent*> Skills;
    std::vector<Unit::Skills::IBossSkillComponent*> BasicAttacks;
    std::vector<Unit::Skills::IBossSkillComponent*> TrinketSkills;
    std::vector<Unit::Skills::SkillPriority> Priorities;
    std::vector<Unit::Skills::IPassiveSkill*> PassiveSkills;
    bool Casting = false;

    BossSkillCasterComponent() = default;
    BossSkillCasterComponent(const BossSkillCasterComponent&) : EntityComponentBase() {}
    BossSkillCasterComponent& operator=(const BossSkillCasterComponent&) { return *this; }

    CastEvent& OnCastSkill() override { return _onCastSkill; }
    CastEvent& OnCastActiveSkill() override { return _onCastActiveSkill; }
    bool IsCasting() const override { return Casting; }
    void SetIsCasting(bool casting) override { Casting = casting; }

private:
    CastEvent _onCastSkill{1};
    CastEvent _onCastActiveSkill{1};
};

}  // namespace Corvane::Gameplay::Unit::Components
