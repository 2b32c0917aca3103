/*
 * Ties the stats box to the life of the panel and to the substate switches of one UI state.
 * Opening fills the labels, plays the display forwards and registers the callbacks; closing plays
 * it backwards and takes them off, and both end up in the short view. Closing and destruction
 * share Unsubscribe, which can run at any time because it tracks what was registered. One shared
 * reference to the panel is filled by Awake or by the first Instance call that finds it empty.
 */
#include "screens/lair/BossPanel.h"

#include "platform/engine/Object.h"
#include "screens/lair/BossStatsHandler.h"
#include "screens/lair/items/ItemSlot.h"
#include "ui/CVUIAnimation.h"
#include "ui/CVUIState.h"

namespace Corvane::Lair {

BossPanel* BossPanel::Instance() {
    if (_instance.Get() == nullptr) _instance = Platform::Object::FindObjectOfType<BossPanel>();
    return _instance.Get();
}

void BossPanel::Awake() {
    BasePanel::Awake();
    if (_instance.Get() == nullptr) _instance = this;
}

void BossPanel::OnDestroy() {
    Unsubscribe();
    // A second panel that is destroyed must not clear the reference held for the first.
    if (_instance.Get() == this) _instance.Reset();
    BasePanel::OnDestroy();
}

void BossPanel::PlayDisplay(bool backwards) {
    if (auto* display = CharacterStatsDisplay.Get()) display->StartAnimation(backwards);
}

void BossPanel::ShortStats() {
    if (auto* stats = StatsHandler.Get()) stats->DisplayShortStatsStart();
}

void BossPanel::StartOpeningPanel() {
    BasePanel::StartOpeningPanel();
    if (auto* stats = StatsHandler.Get()) stats->UpdateLabels(nullptr, nullptr);
    PlayDisplay(false);
    // Opening twice with no closing between would otherwise register the callbacks a second time.
    Unsubscribe();
    if (auto* state = StateToListenTo.Get()) {
        state->OnSwitchingInSubstateStart.Register({this, &BossPanel::OnEnteringState});
        state->OnSwitchingOutSubstateStart.Register({this, &BossPanel::OnExitingState});
        // Kept apart from StateToListenTo, so that the callbacks come off the state they were put
        // on even if the public field has changed since.
        _listeningTo = state;
    }
    ShortStats();
    Items::ItemSlot::OnItemDragStart.Register({this, &BossPanel::ShortStats});
    _dragSubscribed = true;
}

void BossPanel::StartClosingPanel() {
    BasePanel::StartClosingPanel();
    PlayDisplay(true);
    Unsubscribe();
    ShortStats();
}

void BossPanel::Unsubscribe() {
    if (auto* state = _listeningTo.Get()) {
        state->OnSwitchingInSubstateStart.Unregister({this, &BossPanel::OnEnteringState});
        state->OnSwitchingOutSubstateStart.Unregister({this, &BossPanel::OnExitingState});
    }
    _listeningTo.Reset();
    if (_dragSubscribed) Items::ItemSlot::OnItemDragStart.Unregister({this, &BossPanel::ShortStats});
    _dragSubscribed = false;
}

void BossPanel::OnEnteringState(UI::CVUIPanelType, UI::CVUIPanelType next) {
    using T = UI::CVUIPanelType;
    // Screens not named here leave the display as it is.
    if (next == T::LairBossInventory || next == T::LairBossClassSkills || next == T::LairBossRaceSkills) PlayDisplay(false);
    ShortStats();
}

void BossPanel::OnExitingState(UI::CVUIPanelType, UI::CVUIPanelType next) {
    using T = UI::CVUIPanelType;
    if (next == T::LairCraftItemCraft || next == T::LairCraftRecipes) PlayDisplay(true);
    ShortStats();
}

}  // namespace Corvane::Lair
