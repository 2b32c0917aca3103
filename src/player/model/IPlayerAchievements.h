#pragma once

#include <vector>

#include "items/UnitClassNew.h"
#include "items/UnitRace.h"

namespace Corvane::Players {

// The achievement check the player model asks for after a lifetime counter changes: unlock every
// achievement of that type whose progression is complete. The achievement manager, above this
// layer, installs itself in Current; with none installed nothing is checked.
class IPlayerAchievements {
public:
    virtual ~IPlayerAchievements() = default;
    // The achievement type numbers: SoftCurrency 0, HardCurrency 1, KillHeroes 3, SetCollection 9,
    // ExpandInventory 12, JoinGuild 14.
    virtual void CheckAchievementsOfType(int achievementType) = 0;

    // The kill-heroes achievements of the catalogue, in catalogue order, with the boss race and
    // class each names; their progression, and the unlock of one (none by default).
    struct KillAchievement {
        int Id = 0;
        Units::UnitRace BossRace = Units::UnitRace::AnyPlayableRace;
        Units::UnitClassNew BossClass = Units::UnitClassNew::AnyClass;
    };
    virtual std::vector<KillAchievement> KillHeroesAchievements() { return {}; }
    virtual float Progression(int achievementId) {
        (void)achievementId;
        return 0.0f;
    }
    virtual void Unlock(int achievementId) { (void)achievementId; }

    static inline IPlayerAchievements* Current = nullptr;
};

}  // namespace Corvane::Players
