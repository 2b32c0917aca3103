#pragma once

#include "units/npc/archetypes/MeleeBasicUnit.h"
#include "units/npc/skills/RangedBlinkAttackComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

// A melee unit that blinks onto its target: its melee attacks, then the blink.
class MeleeBasicBlinkExplodeUnit final : public MeleeBasicUnit {
public:
    RangedBlinkAttackComponent BlinkExplode;

protected:
    void AddSkills(std::vector<IEntityComponent*>& skills) override {
        MeleeBasicUnit::AddSkills(skills);
        skills.push_back(&BlinkExplode);
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
