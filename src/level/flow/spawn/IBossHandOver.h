#pragma once

#include "level/LevelSeams.h"

namespace Corvane::Gameplay::Unit {
class Entity;
}

namespace Corvane::Gameplay::Level {

// Where the boss spawn points hand their built bosses: the player's boss controller (or the scripted
// first level's), the AI boss controller, and the player's record of the hired boss's entity id.
// The boss controllers implement it (the composition root installs it as Current); without it a
// built boss is kept by its spawn point and an error is logged.
class IBossHandOver {
public:
    virtual ~IBossHandOver() = default;
    virtual void AddBossEntity(Unit::Entity& boss) = 0;
    virtual void AddTutorialBossEntity(Unit::Entity& boss) = 0;
    virtual void AddAIBossEntity(Unit::Entity& boss) = 0;
    virtual void SetBossForHireId(int entityId) = 0;

    static constexpr Util::TableSlot<&::Corvane::Gameplay::Level::LevelSeams::BossHandOver> Current{};
};

}  // namespace Corvane::Gameplay::Level
