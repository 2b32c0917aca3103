#pragma once

#include "units/npc/archetypes/MeleeBasicUnit.h"
#include "units/npc/skills/MoveChannelAoEAroundAttackComponent.h"
#include "units/npc/skills/SelfBuffAttackComponent.h"
#include "units/npc/skills/TauntSkillComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

// A melee unit with a self buff that also carries a walk-and-channel and a taunt: it bakes both but
// adds neither to itself, so it casts only its melee attacks and its buff (kept as authored).
class MeleeBasicSelfBuffMoveAoEUnit final : public MeleeBasicUnit {
public:
    SelfBuffAttackComponent Buff;
    MoveChannelAoEAroundAttackComponent MoveAoe;
    TauntSkillComponent Taunt;

    void Bake() override {
        MeleeBasicUnit::Bake();
        MoveAoe.Bake();
        Taunt.Bake();
    }

protected:
    void AddSkills(std::vector<IEntityComponent*>& skills) override {
        MeleeBasicUnit::AddSkills(skills);
        skills.push_back(&Buff);
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
