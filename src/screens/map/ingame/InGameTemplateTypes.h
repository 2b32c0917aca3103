#pragma once

namespace Corvane::GUI::Panels {

// The level display's component types for scene templates: the default panel with its widgets and
// anchors, and the counter and timer panels the minigames place at those anchors.
class InGameTemplateTypes {
public:
    static void Register();

private:
    // The display's potion button: the potions left, the drink on a press and the cooldown's fill.
    static void RegisterPotionButton();
    // The level's pause panel: its volume sliders, speech-bubble toggle, objective list and buttons.
    static void RegisterPausePanel();
    // The display's objective list and its rows.
    static void RegisterObjectiveList();
};

}  // namespace Corvane::GUI::Panels
