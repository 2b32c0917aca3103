#pragma once

#include "units/npc/archetypes/MeleeBasicUnit.h"
#include "units/npc/movement/FleeToBetterPosition.h"
#include "units/npc/skills/RangedBlinkAttackComponent.h"
#include "units/npc/skills/RangedSeekerDotAttackComponent.h"
#include "units/npc/skills/SelfBuffAttackComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

// The same with the blink, fleeing to its allies when hurt: its melee attacks, the buff, the DoT
// seeker, the blink, then the flee.
class MeleeBasicRangedSeekerDotSelfBuffBlinkExplodeUnit final : public MeleeBasicUnit {
public:
    SelfBuffAttackComponent Buff;
    RangedSeekerDotAttackComponent RangedSeekerDot;
    RangedBlinkAttackComponent BlinkExplode;
    Npc::FleeToBetterPosition FleeToBetterPosition;

protected:
    void AddSkills(std::vector<IEntityComponent*>& skills) override {
        MeleeBasicUnit::AddSkills(skills);
        skills.push_back(&Buff);
        skills.push_back(&RangedSeekerDot);
        skills.push_back(&BlinkExplode);
        skills.push_back(&FleeToBetterPosition);
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
