#pragma once

#include "units/npc/archetypes/MeleeBasicUnit.h"
#include "units/npc/skills/JumpExplodeComponent.h"
#include "units/npc/skills/MoveChannelAoEAroundAttackComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

// A melee hero that walks into its enemies channelling blows around itself and leaps onto them: its
// melee attacks, the walk-and-channel, then the leap.
class MeleeMoveAoEJumpExplodeUnit final : public MeleeBasicUnit {
public:
    MoveChannelAoEAroundAttackComponent MoveAoe;
    JumpExplodeComponent JumpExplode;

protected:
    void AddSkills(std::vector<IEntityComponent*>& skills) override {
        MeleeBasicUnit::AddSkills(skills);
        skills.push_back(&MoveAoe);
        skills.push_back(&JumpExplode);
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
