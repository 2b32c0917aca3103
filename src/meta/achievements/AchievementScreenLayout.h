#pragma once

#include "meta/achievements/AchievementPanel.h"

namespace Platform {
class GameObject;
}

namespace Corvane::Achievements {

// The achievements screen's layout for the headless game: the list under a clipping scroll view
// (ordered by name), the loading overlay, the currency targets and the inactive row template with its
// icon, bar, three tier pips, texts, rewards, collect button ("CollectButton"), effect and badge object
// ("Badge"), bound to a new AchievementPanel on `root`. The badge object carries no icon: the game
// adds the notification layer's own. The game's lair and the tests build the screen through it.
class AchievementScreenLayout {
public:
    static constexpr int BarWidth = 300;
    static constexpr int Pips = 3;

    static AchievementPanel* Build(Platform::GameObject* root);
};

}  // namespace Corvane::Achievements
