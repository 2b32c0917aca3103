#pragma once

#include "game/SeamPlaceholder.h"
#include "player/model/IPlayerAchievements.h"

namespace Corvane::Game {

// Until the achievements are built none is checked, listed, advanced or unlocked.
class AchievementsPlaceholder final : public Players::IPlayerAchievements, public SeamPlaceholder {
public:
    AchievementsPlaceholder() : SeamPlaceholder("IPlayerAchievements", "achievements") {}
    void CheckAchievementsOfType(int) override { Asked(); }
    std::vector<KillAchievement> KillHeroesAchievements() override {
        Asked();
        return {};
    }
    float Progression(int) override {
        Asked();
        return 0.0f;
    }
    void Unlock(int) override { Asked(); }
};

}  // namespace Corvane::Game
