#pragma once

#include "level/presentation/services/BossControllerPresentation.h"

namespace Corvane::Game {

// The boss controllers' services in the game's levels: what the level presentation shows and hears,
// with the game state read from the game manager and the trinkets' chances from the skill catalogue.
class LevelBossControllerServices final : public Gameplay::Gfx::BossControllerPresentation {
public:
    // Only while the game manager's state is Playing: not in a menu (before the level starts and
    // after it ends), not reviving, not with the AI paused, and not without a game manager.
    bool IsPlaying() override;
    // The catalogue's ChanceToCast of the trinket skill with that id; 0 when no catalogue is loaded
    // or it has no such trinket (such a trinket never fires).
    float TrinketChanceToCast(int activeSkillId) override;
};

}  // namespace Corvane::Game
