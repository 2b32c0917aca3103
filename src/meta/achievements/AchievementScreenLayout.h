#pragma once

#include "meta/achievements/AchievementPanel.h"

namespace Platform {
class Transform;
}

namespace Corvane::Achievements {

// The achievements screen as the lair's content lays it out (the scene template
// "LairQuestsAchievements" of the lair's scenes): the list under a clipping scroll view (ordered by
// name), the loading overlay, the currency targets and the inactive row template with its icon, a bar
// 300 wide, three tier pips, texts, rewards, collect button ("CollectButton"), effect and badge
// ("Badge", the notification layer's achievement badge). The game's lair and the tests place the
// screen through it.
class AchievementScreenLayout {
public:
    static constexpr const char* Template = "LairQuestsAchievements";

    // A new inactive screen under `parent`; none, with an error in the log, when the template does not load.
    static AchievementPanel* Build(Platform::Transform* parent);
};

}  // namespace Corvane::Achievements
