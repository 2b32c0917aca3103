#pragma once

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

    static inline IPlayerAchievements* Current = nullptr;
};

}  // namespace Corvane::Players
