#pragma once

namespace Corvane::GUI {

// The potions drunk in a level leave the player's stock and the equipped stack once the level ends or
// is restarted: taken once (the used count starts again at 0), and nothing for a boss without an
// equipped potion.
class LevelPotions {
public:
    static void AdjustLevelPotions();
};

}  // namespace Corvane::GUI
