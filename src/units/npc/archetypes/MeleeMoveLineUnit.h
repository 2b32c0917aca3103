#pragma once

#include "units/npc/archetypes/MeleeBasicUnit.h"
#include "units/npc/skills/WarmupMoveLineComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

// A melee unit that charges: its melee attacks, then the charge along a warmed-up line (which wins
// every choice while available).
class MeleeMoveLineUnit final : public MeleeBasicUnit {
public:
    WarmupMoveLineComponent WarmupMoveLine;

protected:
    void AddSkills(std::vector<IEntityComponent*>& skills) override {
        MeleeBasicUnit::AddSkills(skills);
        skills.push_back(&WarmupMoveLine);
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
