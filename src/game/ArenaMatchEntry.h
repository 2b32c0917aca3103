#pragma once

namespace Platform {
class GameObject;
}  // namespace Platform
namespace Corvane::UI {
class CVUIState;
}  // namespace Corvane::UI

namespace Corvane::Game {

// The arena's interface for a match a start asked for: the scene state's panel is the match's entry
// (`InitialGameplayPanel`), under it the mode's state holding the opponent choice screen
// (`MultiplayerGameplayChooseScreen`: its play and skip buttons, the skip's price, both sides' names,
// health and line-ups, the formation slots' buttons, the selected card's mark and its model's ring,
// the models' own camera) beside the battle's state.
class ArenaMatchEntry {
public:
    static constexpr const char* PlayButtonName = "ChoosePlayButton";
    static constexpr const char* SkipButtonName = "ChooseSkipButton";
    static constexpr const char* SelectedSpriteName = "Multiplayer-SelectedMinion";
    static constexpr int SlotButtons = 4;

    static void Build(Platform::GameObject& sceneState, UI::CVUIState& root);
};

}  // namespace Corvane::Game
