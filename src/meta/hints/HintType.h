#pragma once

namespace Corvane::Hints {

// How far in the tutorials a hint fits, or the player-against-player mode.
enum class HintType : int {
    None = 0,
    PlayerCreation = 1,
    InitialTutorial = 2,
    CreateTutorial = 3,
    PlayTutorial = 4,
    ClassTutorial = 5,
    InventoryTutorial = 6,
    CraftTutorial = 7,
    RaidTutorial = 8,
    ShopTutorial = 9,
    QuestTutorial = 10,
    OptionalObjectivesTutorial = 11,
    MailTutorial = 12,
    Generic = 13,
    Multiplayer = 14,
};

}  // namespace Corvane::Hints
