#pragma once

#include "units/boss/skills/BossSkillComponent.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// A boss skill with its own Definition (which derives from BossSkillDefinition): the common settings
// and the definition the caster rules read both come from it.
template <class D>
class BossSkillComponentOf : public BossSkillComponent {
public:
    D Definition;

    explicit BossSkillComponentOf(int baseComponentId) : BossSkillComponent(baseComponentId) {}
    BossSkillComponentOf(const BossSkillComponentOf& other) : BossSkillComponent(other), Definition(other.Definition) {}

    BasicBossSkillSettings& Settings() override { return Definition.BasicBossSkillSettings; }
    const BasicBossSkillSettings& Settings() const override { return Definition.BasicBossSkillSettings; }
    Skills::IBossSkillDefinition* GetDefinition() override { return &Definition; }
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
