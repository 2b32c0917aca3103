#pragma once

#include "platform/engine/GameObject.h"

namespace Corvane::Ranking {

class RankedMapPanel;
class RankedPanel;

// The ranked screen's layout for the headless game: the five top positions (each an entry with the
// boss's name and score), the player's score, the countdown, the rewards drawer with its arrow, page
// arrows, three reward pages and the six reward labels, the model holder with its five anchors,
// the loading overlay and the play, top-hundred, drawer and page buttons, bound to a new RankedPanel
// on `root`. The game's lair and the tests build the screen through it.
class RankedScreenLayout {
public:
    static constexpr int RewardPages = 3;
    static RankedPanel* Build(Platform::GameObject* root);
    // The ranked level panel: the two name labels, the objectives table with its two row templates
    // (inactive), the special objectives' space and widget, the rewards grid with its booster row
    // template (a reward icon with its sprites) and the play button.
    static RankedMapPanel* BuildMap(Platform::GameObject* root);
};

}  // namespace Corvane::Ranking
