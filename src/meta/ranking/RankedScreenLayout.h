#pragma once

#include "platform/engine/Transform.h"

namespace Corvane::Ranking {

class RankedMapPanel;
class RankedPanel;

// The ranked screens as the lair's content lays them out. The ranked screen (the scene template
// "LairGlobalRanking" of the lair's scenes): the five top positions (each an entry with the boss's
// name and score), the player's score, the countdown, the rewards drawer with its arrow, page arrows,
// three reward pages and the six reward labels, the model holder with its five anchors, the loading
// overlay and the play, top-hundred, drawer and page buttons. The ranked level panel
// ("LairGenericalMap"): the two name labels, the objectives table with its two row templates
// (inactive), the special objectives' space and widget, the rewards grid with its booster row
// template (a reward icon with its sprites) and the play button. The game's lair and the tests place
// the screens through it. Named objects: "PlayButton" (on each), "TopHundredButton", "Loading".
class RankedScreenLayout {
public:
    static constexpr const char* Template = "LairGlobalRanking";
    static constexpr const char* MapTemplate = "LairGenericalMap";

    // A new inactive screen under `parent` (a root when none); none, with an error in the log, when
    // the template does not load.
    static RankedPanel* Build(Platform::Transform* parent);
    static RankedMapPanel* BuildMap(Platform::Transform* parent);
};

}  // namespace Corvane::Ranking
