#pragma once

namespace Corvane::Lair {

// The stats box as a scene template type, with its labels, views and animations: the lair's boss
// screen and the popups that show a boss register it from either side, whichever loads first.
class BossStatsTemplateType {
public:
    static void Register();
};

}  // namespace Corvane::Lair
