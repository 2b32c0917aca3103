#pragma once

namespace Platform {
class GameObject;
}
namespace Corvane::UI {
class CVUIState;
}

namespace Corvane::Game {

// The lair's achievements screen, placed from the lair's content: a substate (LairQuestsAchievements) of the
// lair's root state holding the achievements panel, whose row badges are the notification layer's
// achievement icons, and an entry of the lair's navigation bar ("AchievementsButton") that opens it.
class AchievementScreens {
public:
    // Finds the lair's root state in the scene; without one nothing is added (and the log says so).
    // Call after the lair's templates are built, before its navigation bar starts.
    static void BuildInLair();
    // Under `lairRoot`; `navigationBar` may be null (no entry is added then).
    static void BuildInLair(UI::CVUIState* lairRoot, Platform::GameObject* navigationBar);
};

}  // namespace Corvane::Game
