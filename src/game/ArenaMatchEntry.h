#pragma once

namespace Platform {
class GameObject;
}  // namespace Platform
namespace Corvane::UI {
class CVUIState;
}  // namespace Corvane::UI

namespace Corvane::Game {

// The arena's interface for a match a start asked for, placed from the content ("scenes/arena/MatchEntry")
// under the scene state: the scene state's panel is the match's entry (`InitialGameplayPanel`), beside
// it the mode's state holding the opponent choice screen (`MultiplayerGameplayChooseScreen`: its play
// and skip buttons, the skip's price, both sides' names, health and line-ups, the formation slots'
// buttons, the selected card's mark and its model's ring, the models' own camera), entered before the
// battle's state. A template that cannot be read or lacks these pieces is said in the log and places
// nothing (Build gives false): the arena then tells the player in the game's error popup, whose
// button takes them back to the mode's lair.
class ArenaMatchEntry {
public:
    static constexpr const char* PlayButtonName = "ChoosePlayButton";
    static constexpr const char* SkipButtonName = "ChooseSkipButton";
    static constexpr const char* SelectedSpriteName = "Multiplayer-SelectedMinion";
    static constexpr int SlotButtons = 4;
    static constexpr const char* TemplatePath = "arena/MatchEntry";

    static bool Build(Platform::GameObject& sceneState, UI::CVUIState& root);
};

}  // namespace Corvane::Game
