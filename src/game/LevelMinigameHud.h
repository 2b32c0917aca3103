#pragma once

#include <string_view>

#include "units/npc/AdditionalPanel.h"
#include "units/npc/encounters/minigames/InGameCounterTween.h"

namespace Corvane::Game {

// The minigames' calls on the level's display: their counter, timer and visual panels go to the
// in-level default panel's anchors (the configuration's template by name from "scenes/game" when
// the record joins none), and the counts and times to the panels placed so. Without a default panel
// (a scene with no display) the calls show nothing; a named template that does not ship is logged.
class LevelMinigameHud {
public:
    static constexpr std::string_view TemplatesFolder = "scenes/game";

    static void AddPanelElement(const Gameplay::AdditionalPanel& panel);
    static void ShowCounter(int value, Gameplay::Unit::Encounters::InGameCounterTween tween);
    static void ShowTimer(int seconds, Gameplay::Unit::Encounters::InGameCounterTween tween);
    static void SetDefaultWidgetAlpha(Gameplay::Unit::Encounters::InGameDefaultWidget widget, float alpha);
};

}  // namespace Corvane::Game
