#pragma once

namespace Corvane::Device {

// What the device's back key does, decided from the interface's situation: the guards that make a
// press do nothing, then the first row that applies. The interface layer fills the situation each
// frame and performs the action; the rules themselves know no screen.
class BackKeyRules {
public:
    enum class OpenPopup { None, ChestOpening, InventoryFull, RaidRewards, Other };

    struct Situation {
        // The first guard: the interface is busy (a popup loading or animating, currency effects,
        // locked or busy transitions, blocked back actions, running state tasks).
        bool InterfaceBusy = false;
        bool BackKeyDown = false;
        // The second guard.
        bool LoadingOverlayShowing = false;
        bool Dragging = false;
        bool TutorialRunning = false;
        bool ScreenBlocked = false;
        bool InHomeScene = false;
        bool BossNameInputOpen = false;
        OpenPopup Popup = OpenPopup::None;
        bool HasCurrentState = true;
        // The scene is a level (the game or the initial tutorial).
        bool InLevelScene = false;
        bool InGameplayDefaultState = false;
        bool InGameplayPauseState = false;
        bool InMultiplayerTeamOrLair = false;
        bool InMultiplayerMatch = false;
        bool InCharSelection = false;
        bool ExitGamePopupOpen = false;
    };

    enum class Action {
        Nothing,
        CloseTopPopupState,
        SkipAllChests,
        SellAllPendingItems,
        CollectRaidRewards,
        CancelPopup,
        OpenPause,
        ClosePause,
        ClickBackButton,
        Back,
        OpenQuitPopup,
    };

    static Action Decide(const Situation& s);
};

}  // namespace Corvane::Device
