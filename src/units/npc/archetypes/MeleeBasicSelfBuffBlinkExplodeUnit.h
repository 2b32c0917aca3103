#pragma once

#include "units/npc/archetypes/MeleeBasicUnit.h"
#include "units/npc/skills/RangedBlinkAttackComponent.h"
#include "units/npc/skills/SelfBuffAttackComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

// A self-buffing melee unit that blinks: its melee attacks, the buff, then the blink.
class MeleeBasicSelfBuffBlinkExplodeUnit final : public MeleeBasicUnit {
public:
    SelfBuffAttackComponent Buff;
    RangedBlinkAttackComponent BlinkExplode;

protected:
    void AddSkills(std::vector<IEntityComponent*>& skills) override {
        MeleeBasicUnit::AddSkills(skills);
        skills.push_back(&Buff);
        skills.push_back(&BlinkExplode);
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
