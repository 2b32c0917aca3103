/*
 * Runs the results screen of a won guild-raid level, from its opening to the way back to the lair.
 * Opening collects the items that did not fit out of EndGamePanelVictory::LevelReward, and the
 * reward icons are built from the same record once the opening has finished, so it has to be set
 * before this panel opens. Continue hands the collected items to the player handler and leaves
 * from its callback, or leaves at once when there is nothing to settle.
 */
#include "screens/map/results/EndGamePanelSuccessGuildRaid.h"

#include "platform/engine/CloneMap.h"
#include "player/handler/PlayerHandler.h"
#include "screens/map/ingame/ButtonBinding.h"
#include "screens/map/results/EndGamePanelVictory.h"
#include "screens/map/results/IGuildRaidResults.h"

namespace Corvane::GUI::Panels {

void EndGamePanelSuccessGuildRaid::Start() {
    ButtonBinding::Bind(ContinueButtonEnhanced, this, [](EndGamePanelSuccessGuildRaid& p) { p.ContinueButton(); });
}

void EndGamePanelSuccessGuildRaid::StartOpeningPanel() {
    EndGamePanel::StartOpeningPanel();
    // Cleared on each opening, so a panel that is opened again accepts Continue once more.
    _continuing = false;
    PopulateObjectives();
    _itemsToProcess.clear();
    AppendOverloadedItems(_itemsToProcess, EndGamePanelVictory::LevelReward);
    Platform::GameObject* display = LevelProgressComponent.Get();
    if (IGuildRaidResults* guild = IGuildRaidResults::Current; guild != nullptr && display != nullptr) {
        guild->ShowRaidProgress(*display);
    }
}

void EndGamePanelSuccessGuildRaid::FinishOpeningPanel() {
    EndGamePanel::FinishOpeningPanel();
    if (EndGamePanelVictory::LevelReward) IconCreator.CreateIcons(*EndGamePanelVictory::LevelReward, Rewards::IconsToCreate::All);
}

void EndGamePanelSuccessGuildRaid::ContinueButton() {
    // A second press while the inventory popup settles the items, or after leaving, goes nowhere.
    if (_continuing) return;
    _continuing = true;
    if (_itemsToProcess.empty()) {
        InnerContinue();
        return;
    }
    std::vector<Units::Items::InventoryItem> items = std::move(_itemsToProcess);
    _itemsToProcess.clear();
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    if (handler == nullptr) {
        InnerContinue();
        return;
    }
    // The callback holds an object reference instead of a bare this, so an answer that comes after
    // the panel is gone does nothing.
    const Platform::ObjectRef<EndGamePanelSuccessGuildRaid> self(this);
    handler->ManageInventory(std::move(items), [self] {
        if (EndGamePanelSuccessGuildRaid* panel = self.Get()) panel->Continue();
    });
}

void EndGamePanelSuccessGuildRaid::Continue() { InnerContinue(); }

void EndGamePanelSuccessGuildRaid::InnerContinue() { BackToLair(); }

void EndGamePanelSuccessGuildRaid::RemapReferences(const Platform::CloneMap& map) {
    EndGamePanel::RemapReferences(map);
    LevelProgressComponent = map.Map(LevelProgressComponent);
    ContinueButtonEnhanced = map.Map(ContinueButtonEnhanced);
}

}  // namespace Corvane::GUI::Panels
