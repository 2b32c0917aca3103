#pragma once

namespace Corvane::UI {
class CVUIState;
}

namespace Corvane::Game {

// The lair's achievements screen, placed from the lair's content: a substate (LairQuestsAchievements) of the
// lair's root state holding the achievements panel, whose row badges are the notification layer's
// achievement icons; the lair's navigation bar's entry "AchievementsButton" (the lair's content too)
// opens it.
class AchievementScreens {
public:
    // Finds the lair's root state in the scene; without one nothing is added (and the log says so).
    // Call after the lair's templates are built.
    static void BuildInLair();
    // Under `lairRoot`.
    static void BuildInLair(UI::CVUIState* lairRoot);
};

}  // namespace Corvane::Game
