/*
 * Connects a strip of chest slots to the state shared in ChestGUIUtil and turns taps into chest
 * popups. Setup makes the strip the current HomeViews and hands over its slots with a tap handler.
 * A tap comes back as a slot index, which is looked up in the player's chests to fill the popup.
 * Release undoes the setup, and a second one, as from OnDestroy, does nothing.
 */
#include "pvp/team/chests/MultiplayerHomeChestSlots.h"

#include <memory>

#include "platform/engine/CloneMap.h"
#include "player/handler/PlayerHandler.h"
#include "pvp/team/chests/QuickplayChestSlot.h"
#include "pvp/ui/TimedChestInfoPopup.h"
#include "ui/PopupFill.h"
#include "ui/PopupHandler.h"

namespace Corvane::Multiplayer {

void MultiplayerHomeChestSlots::SetupHomeChestSlots() {
    ChestGUIUtil::HomeViews = this;
    _up = true;
    // Captured in place of `this`, so a tap after the strip is gone does nothing.
    Platform::ObjectRef<MultiplayerHomeChestSlots> self(this);
    ChestGUIUtil::SetupHomeChestSlots(Slots, [self](std::int32_t slotIndex) {
        if (MultiplayerHomeChestSlots* home = self.Get()) home->OnQuickplayChestButton(slotIndex);
    });
}

void MultiplayerHomeChestSlots::ReleaseHomeChestSlots() {
    if (!_up) return;
    _up = false;
    ChestGUIUtil::ReleaseHomeChestSlots();
    // Another strip may have registered since; its registration must stay.
    if (ChestGUIUtil::HomeViews == this) ChestGUIUtil::HomeViews = nullptr;
}

void MultiplayerHomeChestSlots::OnQuickplayChestButton(std::int32_t slotIndex) {
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    UI::PopupHandler* popups = UI::PopupHandler::Instance();
    if (player == nullptr || popups == nullptr || !player->MultiplayerData || !player->MultiplayerData->Chests) return;
    std::shared_ptr<POCO::Multiplayer::TimedChest> chest;
    for (const auto& held : *player->MultiplayerData->Chests) {
        if (held && held->SlotIndex == slotIndex) chest = held;
    }
    if (!chest) return;
    popups->OpenTimedChestInfoPopup(nullptr, UI::PopupFill::For<GUI::Panels::TimedChestInfoPopup>(
                                                 [chest](GUI::Panels::TimedChestInfoPopup& popup) { popup.Setup(chest); }));
}

void MultiplayerHomeChestSlots::OpenShop() {
    if (OnShop) OnShop();
}

void MultiplayerHomeChestSlots::OnDestroy() { ReleaseHomeChestSlots(); }

void MultiplayerHomeChestSlots::RemapReferences(const Platform::CloneMap& map) {
    for (auto& slot : Slots) slot = map.Map(slot);
    // A clone must not call the source's shop handler, nor release the shared slots when it is
    // destroyed without a setup of its own.
    OnShop = nullptr;
    _up = false;
}

}  // namespace Corvane::Multiplayer
