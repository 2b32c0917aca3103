#pragma once

#include "units/npc/archetypes/MeleeBasicUnit.h"
#include "units/npc/skills/RangedCastedLineAttackComponent.h"
#include "units/npc/skills/RangedMultipleLineAboveProjectileComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

// A caster that strikes in melee up close: its melee attacks, the warmed-up line shot, then the
// projectiles dropped from above.
class RangedLineMultipleLineAboveUnit final : public MeleeBasicUnit {
public:
    RangedCastedLineAttackComponent CastedLine;
    RangedMultipleLineAboveProjectileComponent MultipleAbove;

protected:
    void AddSkills(std::vector<IEntityComponent*>& skills) override {
        MeleeBasicUnit::AddSkills(skills);
        skills.push_back(&CastedLine);
        skills.push_back(&MultipleAbove);
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
