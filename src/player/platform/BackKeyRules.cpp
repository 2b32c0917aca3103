/*
 * Maps one snapshot of the interface to a single back-key action, without state or side effects.
 * The first matching test wins, so blocking conditions come before popups, and popups before
 * scenes.
 */
#include "player/platform/BackKeyRules.h"

namespace Corvane::Device {

BackKeyRules::Action BackKeyRules::Decide(const Situation& s) {
    if (s.InterfaceBusy || !s.BackKeyDown) return Action::Nothing;
    const bool popupOpen = s.Popup != OpenPopup::None;
    if (s.LoadingOverlayShowing || s.Dragging || s.TutorialRunning || s.ScreenBlocked || (s.InHomeScene && popupOpen)) {
        return Action::Nothing;
    }
    if (s.BossNameInputOpen) return Action::CloseTopPopupState;
    // An open popup takes the press even in a level: with ChestOpening during gameplay the result
    // is SkipAllChests, not OpenPause.
    switch (s.Popup) {
    case OpenPopup::ChestOpening: return Action::SkipAllChests;
    case OpenPopup::InventoryFull: return Action::SellAllPendingItems;
    case OpenPopup::RaidRewards: return Action::CollectRaidRewards;
    case OpenPopup::Other: return Action::CancelPopup;
    case OpenPopup::None: break;
    }
    if (!s.HasCurrentState) return Action::Nothing;
    if (s.InLevelScene) {
        if (s.InGameplayDefaultState) return Action::OpenPause;
        if (s.InGameplayPauseState) return Action::ClosePause;
        return Action::Nothing;
    }
    if (s.InMultiplayerTeamOrLair) return Action::ClickBackButton;
    if (s.InMultiplayerMatch) return Action::Nothing;
    if (!s.InCharSelection) return Action::Back;
    // Character selection offers quitting instead of Back, and only while no quit popup is open.
    return s.ExitGamePopupOpen ? Action::Nothing : Action::OpenQuitPopup;
}

}  // namespace Corvane::Device
