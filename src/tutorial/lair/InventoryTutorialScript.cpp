/*
 * Drives the inventory tutorial as a chain of numbered steps. Awake arranges the inventory and
 * assigns screen objects to steps, then ShowStep prepares each step: it lifts cells, freezes
 * scrolling and registers one handler for the action the player must take. That handler checks the
 * step, drops its registration and calls CompleteStep. The panel hook, the player hook, the
 * borrowed popup button, the frozen scroll views and the raised panel are shared state, each with
 * its own undo method. StopListening runs all of these undo methods, both at the finish and on
 * destruction.
 */
#include "tutorial/lair/InventoryTutorialScript.h"

#include <algorithm>
#include <string>

#include "core/registry/Alias.h"
#include "items/ItemCollectionAsset.h"
#include "items/bosses/BossInformation.h"
#include "items/formulas/ValuesUtil.h"
#include "net/service/PlayerService.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "screens/lair/items/InventoryPanel.h"
#include "screens/lair/items/ItemSlot.h"
#include "screens/map/worldmap/MapPanel.h"
#include "screens/map/worldmap/Node.h"
#include "tutorial/engine/TutorialFinishRecord.h"
#include "tutorial/engine/TutorialStepReport.h"
#include "tutorial/engine/TutorialUtil.h"
#include "tutorial/lair/LairSwitchingState.h"
#include "ui/CVUIState.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/PopupHandler.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Tutorials {

namespace {

using Assets::Scripts::Service::PlayerService;
using Lair::Items::InventoryPanel;
using Lair::Items::ItemSlot;
using UI::CVUIPanelType;
using SlotEvent = Corvane::Gameplay::Callbacks::Action<ItemSlot*>;
using InventoryScript = InventoryTutorialScript;

// Built once from the version id; GrantThePrice passes it along with the currency it gives the
// player.
const std::string InventoryEventName = TutorialStepReport::EventName(InventoryTutorialScript::VersionId);

}  // namespace

// Only the references set on the template are mapped here. Those to the lair screen's parts are
// looked up in Awake, so they need no mapping.
void InventoryTutorialScript::RemapReferences(const Platform::CloneMap& map) {
    InterfaceTutorialScript::RemapReferences(map);
    GenericArrowTransform = map.Map(GenericArrowTransform);
    SpeakersPanel = map.Map(SpeakersPanel);
}

// Puts the inventory in order, finds the scene's references and hands their objects to the steps.
// This has to be done before the steps that use them are shown.
void InventoryTutorialScript::Awake() {
    InterfaceTutorialScript::Awake();
    // The piece to equip sits in the first cell: the first piece of the inventory takes it, and the
    // piece that was there takes the first piece's cell, so no cell holds two.
    if (Players::Player* player = Players::PlayerHandler::CurrentPlayer(); player != nullptr && !player->Inventory.Items.empty()) {
        auto& items = player->Inventory.Items;
        // The old cell is kept because the front piece is about to leave it. With cells 5, 0, 2
        // the second piece moves to 5 and the front one to 0, which gives 0, 5, 2.
        const int previous = items.front().Position;
        for (auto& item : items) {
            if (&item != &items.front() && item.Position == 0) item.Position = previous;
        }
        items.front().Position = 0;
    }
    _classSkillsReferences = Platform::Object::FindObjectOfType<ClassSkillsTutorialReferences>();
    _mapReferences = Platform::Object::FindObjectOfType<PlayTutorialReferences>();
    InventoryTutorialReferences* references = Platform::Object::FindObjectOfType<InventoryTutorialReferences>();
    if (references == nullptr) {
        Platform::Debug::LogError(std::string(MissingReferences));
        // Leaving here skips the step objects, the clocks and the start report, though the pieces
        // are already rearranged. ShowStep therefore checks each reference for null before using
        // it.
        return;
    }
    _references = references;
    for (const auto& object : references->BossButton) Append(BossButtonTutorialStepIndex, object.Get());
    Append(BossFrameTutorialStepIndex, references->BossFrameWindow.Get());
    Append(StatsFrameTutorialStepIndex, references->StatsFrameWindow.Get());
    Append(ItemListTutorialStepIndex, references->InventoryFrameWindow.Get());
    Append(StartSellingTutorialStepIndex, references->SellingStartButton.Get());
    Append(ConfirmSellingTutorialStepIndex, references->SellingConfirmButton.Get());
    // The same frame serves two steps: it is shown by itself earlier, and here it is the place
    // where the piece gets equipped.
    Append(EquipItemTutorialStepIndex, references->BossFrameWindow.Get());
    // The closing steps borrow objects from two other tutorials' references. Either may be absent,
    // and then its steps get no object here.
    if (ClassSkillsTutorialReferences* skills = _classSkillsReferences.Get()) Append(BackButtonStep, skills->BackButton.Get());
    if (PlayTutorialReferences* map = _mapReferences.Get()) {
        Append(PlayMapButtonStep, map->MapButton.Get());
        Append(PlayButton, map->PlayButton.Get());
    }
    // Both clocks start from the same reading, so the first step's time and the total time begin
    // together.
    _tutorialStepTime = _tutorialTotalTime = Platform::Time::time();
    TutorialStepReport::Started(VersionId);
}

// Lets the base show the step, then sets up what this step waits for. The step numbers are members
// and not constants, hence the chain of comparisons in place of a switch; if two members held the
// same number, the earlier branch would win.
void InventoryTutorialScript::ShowStep(int index, float cooldown) {
    // While no step has been shown yet the index is -1, and the time stored by Awake is kept as
    // the first step's start.
    if (_tutorialStep != -1) _tutorialStepTime = Platform::Time::time();
    InterfaceTutorialScript::ShowStep(index, cooldown);
    // A finished tutorial must not register new handlers, as FinishTutorial has already released
    // the old ones.
    if (Finished()) return;
    InventoryTutorialReferences* references = _references.Get();
    PlayTutorialReferences* map = _mapReferences.Get();
    ClassSkillsTutorialReferences* skills = _classSkillsReferences.Get();
    if (index == BossButtonTutorialStepIndex) {
        // An empty button list gives a null button here instead of a read past the end of the
        // list.
        Platform::GameObject* button = references != nullptr && !references->BossButton.empty() ? references->BossButton.front().Get() : nullptr;
        ListenForSwitch(button, CVUIPanelType::LairBoss);
    } else if (index == ItemListTutorialStepIndex) {
        RaisePanel(true);
    } else if (index == SelectItemTutorialStepIndex) {
        // Undoes the raise of the item list step before a single cell is lifted in its place.
        RaisePanel(false);
        HookPanel(PanelHook::Select);
        // Cell 0 holds the piece to use, because Awake moved the first piece of the inventory
        // there.
        LiftSlot(index, 0);
        Freeze(true);
    } else if (index == EquipItemTutorialStepIndex) {
        HookPanel(PanelHook::Equip);
        StartCoroutine(LiftSlotLater(index, 0, 0.3f));
    } else if (index == ExpandInventoryTutorialStepIndex) {
        Players::Player* player = Players::PlayerHandler::CurrentPlayer();
        if (player != nullptr) {
            // Drops any earlier registration first, so showing the step again doesn't leave the
            // handler registered twice.
            StopListeningToPlayer();
            _listenedPlayer = player;
            player->onTryExpandInventory.Register({this, &InventoryScript::TriedToExpand});
            // The flag tells StopListeningToPlayer which of the two player events has to be
            // unregistered.
            _listeningToTry = true;
            // The cells past the inventory's size are the locked ones the expansion opens.
            if (InventoryPanel* panel = InventoryPanel::Instance()) {
                const int cells = static_cast<int>(panel->ItemSlots().size());
                // With an inventory size of 20 and 25 cells on the screen, positions 20 to 24 are
                // lifted. When the size already reaches the cell count, the loop lifts nothing.
                for (int position = player->InventorySize(); position < cells; ++position) LiftSlot(index, position);
            }
        }
        Freeze(true);
    } else if (index == ExpandInventoryConfirmTutorialStepIndex) {
        if (Players::Player* player = Players::PlayerHandler::CurrentPlayer()) {
            StopListeningToPlayer();
            _listenedPlayer = player;
            player->onExpandInventory.Register({this, &InventoryScript::Expanded});
            _listeningToExpansion = true;
        }
        // The popup may not be open yet, so a coroutine waits for it while the price is given at
        // once.
        StartCoroutine(FindThePopup());
        GrantThePrice();
    } else if (index == GiveScrapsTutorialStepIndex) {
        GiveJunk();
    } else if (index == StartSellingTutorialStepIndex) {
        HookPanel(PanelHook::StartSelling);
    } else if (index == SelectSellingItemsTutorialStepIndex) {
        HookPanel(PanelHook::Sale);
        // Uses the cells the junk really went to, which can differ from JunkPositions when some of
        // those were occupied.
        for (int position : _junkCells) LiftSlot(index, position);
    } else if (index == ConfirmSellingTutorialStepIndex) {
        HookPanel(PanelHook::ConfirmSale);
    } else if (index == ConfirmPopupSellingTutorialStepIndex) {
        HookPanel(PanelHook::Confirmed);
        // The same search serves the sale's popup and the expansion's; whichever popup is current
        // gets its confirm button lifted.
        StartCoroutine(FindThePopup());
    } else if (index == FinalInventoryStep) {
        if (InventoryPanel* panel = InventoryPanel::Instance()) {
            // The list is rebuilt first, then the grid is laid out and the scroll position reset,
            // so that both work on the new content.
            panel->ResetItemList();
            if (Platform::GameObject* grid = panel->ItemListGrid.Get()) {
                if (auto* layout = grid->GetComponent<Platform::UI::Grid>()) layout->Reposition();
                if (auto* scroll = grid->GetComponentInParent<Platform::UI::ScrollView>(true)) scroll->ResetPosition();
            }
        }
    } else if (index == BackButtonStep) {
        _closing.BackStep(*this, skills != nullptr ? skills->BackButton.Get() : nullptr, GenericArrowTransform);
    } else if (index == PlayMapButtonStep) {
        _closing.MapButtonStep(*this, map != nullptr ? map->MapButton.Get() : nullptr, GenericArrowTransform, true);
    } else if (index == SelectWaillingCavernsStep) {
        // Runs as a coroutine because NodeStep is a task that can wait, as its last argument asks,
        // for the node to be there.
        StartCoroutine(_closing.NodeStep(*this, index, WailingCavernsNodeName, GenericArrowTransform,
                                         {{-0.85f, 0, -0.67f}, {-0.85f, 0, -0.77f}}, true, LairClosingSteps::WaitsForTheNode));
    } else if (index == PlayButton) {
        _closing.PlayStep(*this, map != nullptr ? map->PlayButton.Get() : nullptr, skills != nullptr ? skills->PlayButtonButton.Get() : nullptr,
                          GenericArrowTransform);
    }
}

// The listening is kept by _closing, not by this class, so it is _closing.Stop() in StopListening
// that has to end it.
void InventoryTutorialScript::ListenForSwitch(Platform::GameObject* button, CVUIPanelType expected) {
    _closing.ListenForSwitch(*this, LairSwitchingState::Of(button), expected);
}

// Registers the handler for one kind of panel event. One hook is held at a time: _panel and
// _panelHook record what was registered and where, and StopListeningToPanel reads them to undo
// exactly that. A new hook kind needs a case in both switches.
void InventoryTutorialScript::HookPanel(PanelHook hook) {
    InventoryPanel* panel = InventoryPanel::Instance();
    if (panel == nullptr) {
        // The screen may wake after the step shows: looked for again each frame.
        StartCoroutine(WaitForPanel(hook));
        return;
    }
    // Must come before the two fields are overwritten, or the old registration could no longer be
    // found and removed.
    StopListeningToPanel();
    _panel = panel;
    _panelHook = hook;
    switch (hook) {
        case PanelHook::Select: panel->OnItemSelect.Register(SlotEvent(this, &InventoryScript::ItemSelected)); break;
        case PanelHook::Equip: panel->OnEquipItem.Register(SlotEvent(this, &InventoryScript::ItemEquipped)); break;
        case PanelHook::StartSelling: panel->OnStartSellingItems.Register({this, &InventoryScript::SellingStarted}); break;
        // The sale listens to two events, since a piece taken off the list again has to lower the
        // count.
        case PanelHook::Sale:
            panel->OnAddItemToSellingList.Register(SlotEvent(this, &InventoryScript::ItemAddedToSale));
            panel->OnRemoveItemFromSellingList.Register(SlotEvent(this, &InventoryScript::ItemRemovedFromSale));
            _listeningToRemovals = true;
            break;
        case PanelHook::ConfirmSale: panel->OnStartConfirmSellingItems.Register({this, &InventoryScript::SaleConfirmStarted}); break;
        case PanelHook::Confirmed: panel->OnConfirmSellingItems.Register({this, &InventoryScript::SaleConfirmed}); break;
        case PanelHook::None: break;
    }
}

Platform::Task InventoryTutorialScript::WaitForPanel(PanelHook hook) {
    while (InventoryPanel::Instance() == nullptr) co_yield nullptr;
    // The panel exists by now, so this call registers the handler instead of starting another
    // wait.
    HookPanel(hook);
}

// Does nothing when the panel is absent or has no cell at that position, so callers may pass a
// position unchecked.
void InventoryTutorialScript::LiftSlot(int step, int position) {
    InventoryPanel* panel = InventoryPanel::Instance();
    ItemSlot* slot = panel != nullptr ? panel->Cell(position) : nullptr;
    if (slot != nullptr) LiftIntoStep(step, slot->GetGameObject());
}

// Gives the screen the stated seconds before the cell is lifted; scrolling is stopped only after
// the lift.
Platform::Task InventoryTutorialScript::LiftSlotLater(int step, int position, float seconds) {
    co_yield Platform::WaitForSeconds{seconds};
    LiftSlot(step, position);
    Freeze(true);
}

// Stops the item list from scrolling while a step has its cells lifted, and lets it scroll again
// afterwards. A second freeze finds the view already off and adds no entry, and a release with
// nothing frozen changes nothing.
void InventoryTutorialScript::Freeze(bool frozen) {
    if (!frozen) {
        for (const auto& scroll : _frozen) {
            // A view destroyed in the meantime reads as null and is skipped.
            if (Platform::UI::ScrollView* view = scroll.Get()) view->SetEnabled(true);
        }
        _frozen.clear();
        return;
    }
    InventoryPanel* panel = InventoryPanel::Instance();
    Platform::GameObject* grid = panel != nullptr ? panel->ItemListGrid.Get() : nullptr;
    Platform::UI::ScrollView* view = grid != nullptr ? grid->GetComponentInParent<Platform::UI::ScrollView>(true) : nullptr;
    // Only a scroll view that was on is switched off, and so switched on again.
    if (view == nullptr || !view->Enabled()) return;
    view->SetEnabled(false);
    _frozen.emplace_back(view);
}

// Brings the inventory's first panel up to RaisedPanelDepth, or puts its saved depth back. Both
// directions can be called repeatedly.
void InventoryTutorialScript::RaisePanel(bool raised) {
    InventoryTutorialReferences* references = _references.Get();
    Platform::UI::Panel* panel = references != nullptr && !references->InventoryFramePanels.empty() ? references->InventoryFramePanels.front().Get() : nullptr;
    if (panel == nullptr) return;
    if (raised) {
        // Without this check a second raise would save the raised depth as the original: a panel
        // at 10 would go to 9200, be saved as 9200 and never return to 10.
        if (_panelRaised) return;
        _originalPanelDepth = panel->Depth;
        panel->Depth = RaisedPanelDepth;
        panel->StartingRenderQueue = RaisedPanelDepth;
        _panelRaised = true;
    } else if (_panelRaised) {
        panel->Depth = _originalPanelDepth;
        panel->StartingRenderQueue = _originalPanelDepth;
        _panelRaised = false;
    }
}

// Follows the order the other panel handlers share: ignore the event outside its step, undo the
// hook, then complete the step.
void InventoryTutorialScript::ItemSelected(ItemSlot*) {
    if (GetCurrentStep() != SelectItemTutorialStepIndex) return;
    // Comes before CompleteStep: a repeated event can't complete the step twice, and a hook set
    // for a later step isn't removed by mistake.
    StopListeningToPanel();
    Freeze(false);
    CompleteStep(0.2f);
}

void InventoryTutorialScript::ItemEquipped(ItemSlot*) {
    if (GetCurrentStep() != EquipItemTutorialStepIndex) return;
    StopListeningToPanel();
    Freeze(false);
    CompleteStep(0.2f);
}

// Ends the step at the attempt to expand, not at the expansion itself. The following step
// registers for the expansion separately, once this registration is gone.
void InventoryTutorialScript::TriedToExpand() {
    if (GetCurrentStep() != ExpandInventoryTutorialStepIndex) return;
    StopListeningToPlayer();
    Freeze(false);
    CompleteStep(0.2f);
}

// Gives the player what the expansion costs, once per script. A missing player or service leaves
// _granted false, so showing the step again makes another attempt.
void InventoryTutorialScript::GrantThePrice() {
    if (_granted) return;
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    auto* service = PlayerService::Instance();
    if (player == nullptr || service == nullptr) return;
    // What the expansion will take: its price with the VIP discount, as the expansion charges it.
    _unlockingPrice = Units::Items::ValuesUtil::GetInvetoryUnlockPriceWithVipBonus(
        Units::Items::ValuesUtil::GetInvetoryUnlockPrice(player->DatabaseInventoryUpgrades));
    // The amount goes to the service and to the player object alike. It stays in _unlockingPrice
    // so that Expanded takes back this very sum: at a price of 50, the service sees 50 added here
    // and 50 removed there.
    service->IncrementHardCurrency(player->Id, _unlockingPrice, nullptr);
    player->GiveCurrencies(0, _unlockingPrice, 0, 0, 0, std::string(InventoryEventName), false, false);
    _granted = true;
}

void InventoryTutorialScript::Expanded() {
    if (GetCurrentStep() != ExpandInventoryConfirmTutorialStepIndex) return;
    StopListeningToPlayer();
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    // Only an amount that was really granted is deducted; without a grant the service is left
    // alone.
    if (auto* service = PlayerService::Instance(); service != nullptr && player != nullptr && _granted) {
        service->DecrementHardCurrency(player->Id, _unlockingPrice, nullptr);
    }
    // The confirm button is returned before the step moves on, so the next step doesn't start with
    // it still under the highlight panel.
    GiveThePopupBack();
    CompleteStep(0.2f);
}

// Puts three junk pieces into the inventory for the selling steps. If the player or the catalogue
// entry is missing it logs and returns before changing anything, and no junk cells are added to
// the record.
void InventoryTutorialScript::GiveJunk() {
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    const auto catalogue = Util::Alias::Get<Units::Items::ItemCollectionAsset>();
    const Units::Items::EquipmentConfig* junk = catalogue != nullptr ? catalogue->EquipmentById(JunkItemId) : nullptr;
    if (player == nullptr || junk == nullptr) {
        Platform::Debug::LogError("InventoryTutorialScript: no junk piece " + std::to_string(JunkItemId) + " in the catalogue to give");
        return;
    }
    // Showing the step again starts a new record, so cells of an earlier round aren't lifted with
    // it.
    _junkCells.clear();
    // Each piece is told apart by its instance id (the selling list is): the junk takes ids below
    // zero, which no piece of the server has.
    int instanceId = 0;
    for (int position : JunkPositions) {
        // A cell that holds a piece already keeps it: the junk takes the first free one instead.
        const int cell = player->Inventory.ItemBySlotPosition(position) == nullptr ? position : player->Inventory.GetNextItemPosition();
        // The id is lowered before use, so the three pieces get -1, -2 and -3. If cell 4 is
        // occupied and the next free one is 5, the recorded cells are 3, 5 and 7.
        player->Inventory.CreateItem(junk, --instanceId, std::nullopt, 0, cell, true);
        _junkCells.push_back(cell);
    }
    // The list is refreshed after all three pieces are in; without a panel the pieces are still
    // given.
    if (InventoryPanel* panel = InventoryPanel::Instance()) panel->UpdateItemList(-1);
}

void InventoryTutorialScript::SellingStarted() {
    if (GetCurrentStep() != StartSellingTutorialStepIndex) return;
    StopListeningToPanel();
    CompleteStep(0.2f);
}

// Completes the step once three pieces are in the sale at the same time, one for each entry of
// JunkPositions. Adding two, removing one and adding two more counts 1, 2, 1, 2, 3, and only the
// last addition completes it.
void InventoryTutorialScript::ItemAddedToSale(ItemSlot*) {
    if (GetCurrentStep() != SelectSellingItemsTutorialStepIndex || _itemsBeingSold >= 3) return;
    ++_itemsBeingSold;
    if (_itemsBeingSold < 3) return;
    StopListeningToPanel();
    CompleteStep(0.2f);
}

// Never drops below zero, so removing a piece that was not counted can't make the step ask for
// more than three.
void InventoryTutorialScript::ItemRemovedFromSale(ItemSlot*) { _itemsBeingSold = std::max(0, _itemsBeingSold - 1); }

void InventoryTutorialScript::SaleConfirmStarted() {
    if (GetCurrentStep() != ConfirmSellingTutorialStepIndex) return;
    StopListeningToPanel();
    CompleteStep(0.2f);
}

// The sale has been confirmed in the popup, so both the panel hook and the borrowed confirm button
// are released before the step ends.
void InventoryTutorialScript::SaleConfirmed() {
    if (GetCurrentStep() != ConfirmPopupSellingTutorialStepIndex) return;
    StopListeningToPanel();
    GiveThePopupBack();
    CompleteStep(0.2f);
}

// Looks once per frame until some popup is current, then takes its confirm button and ends. A
// popup still animating is left alone until its open event; one that is already still is taken
// directly, with no event to wait for.
Platform::Task InventoryTutorialScript::FindThePopup() {
    for (;;) {
        UI::PopupHandler* handler = UI::PopupHandler::Instance();
        UI::GenericConfirmationPopup* popup = handler != nullptr ? handler->CurrentPopup() : nullptr;
        if (popup != nullptr) {
            // Returns whatever an earlier popup lent before _popup is overwritten, since the way
            // back to it would be lost.
            GiveThePopupBack();
            _popup = popup;
            if (popup->IsAnimating()) {
                popup->OnOpenPanelFinish.Register({this, &InventoryScript::PopupOpened});
                _listeningToPopupOpen = true;
            } else {
                TakeThePopupsConfirm(popup);
            }
            co_return;
        }
        co_yield nullptr;
    }
}

// Serves one opening only: it unregisters itself and clears the flag before taking the button. If
// the popup is gone by then, only the flag changes.
void InventoryTutorialScript::PopupOpened() {
    UI::GenericConfirmationPopup* popup = _popup.Get();
    if (popup != nullptr && _listeningToPopupOpen) popup->OnOpenPanelFinish.Unregister({this, &InventoryScript::PopupOpened});
    _listeningToPopupOpen = false;
    if (popup != nullptr) TakeThePopupsConfirm(popup);
}

// Moves the popup's confirm button under the highlight panel and disables cancel, leaving confirm
// as the way on. When the button or the highlight panel is missing it returns before touching
// anything, so cancel keeps working.
void InventoryTutorialScript::TakeThePopupsConfirm(UI::GenericConfirmationPopup* popup) {
    UI::UIButtonEnhanced* confirm = popup->ConfirmButtonBehaviour.Get();
    Platform::GameObject* panel = HighlightPanel.Get();
    if (confirm == nullptr || panel == nullptr) return;
    Platform::Transform& transform = confirm->GetGameObject()->GetTransform();
    Platform::Transform* parent = transform.Parent();
    _popupConfirm = confirm;
    // Parent and sibling index are read before SetParent, which changes both; they are what
    // GiveThePopupBack needs to restore the button's place.
    _popupConfirmParent = parent != nullptr ? parent->GetGameObject() : nullptr;
    _popupConfirmSibling = transform.GetSiblingIndex();
    transform.SetParent(&panel->GetTransform());
    if (UI::UIButtonEnhanced* cancel = popup->CancelButtonBehaviour.Get()) cancel->DisableBehaviour(false, std::string());
    // The popup's own button goes back as the popup starts closing, before the popup can take it away.
    popup->OnClosePanelStart.Register({this, &InventoryScript::GiveThePopupBack});
}

// Undoes FindThePopup and TakeThePopupsConfirm from whatever point they reached. It is called from
// the step handlers, the popup's closing, the disable and the cleanup, so it has to cope with
// nothing being borrowed; the resets at the end make a second call find nothing left to return.
void InventoryTutorialScript::GiveThePopupBack() {
    UI::GenericConfirmationPopup* popup = _popup.Get();
    if (popup != nullptr) {
        if (_listeningToPopupOpen) popup->OnOpenPanelFinish.Unregister({this, &InventoryScript::PopupOpened});
        popup->OnClosePanelStart.Unregister({this, &InventoryScript::GiveThePopupBack});
        // Cancel is switched on again only if the confirm button was taken, as that is when it was
        // disabled. The check relies on _popupConfirm not having been reset yet.
        if (UI::UIButtonEnhanced* cancel = popup->CancelButtonBehaviour.Get(); cancel != nullptr && _popupConfirm) cancel->ActivateBehaviour(false);
    }
    _listeningToPopupOpen = false;
    if (UI::UIButtonEnhanced* confirm = _popupConfirm.Get()) {
        Platform::GameObject* parent = _popupConfirmParent.Get();
        if (parent != nullptr) {
            // The parent comes first because the sibling index counts among that parent's
            // children: a button taken from index 1 is put back there at index 1.
            confirm->GetGameObject()->GetTransform().SetParent(&parent->GetTransform());
            confirm->GetGameObject()->GetTransform().SetSiblingIndex(_popupConfirmSibling);
        } else {
            // Its popup went first: the button is not the tutorial's to keep.
            Platform::Object::Destroy(confirm->GetGameObject());
        }
    }
    _popupConfirm.Reset();
    _popupConfirmParent.Reset();
    _popup.Reset();
}

// Reverses HookPanel on the panel it registered with, not on the current instance, which might be
// another one. If that panel is destroyed, only the fields are cleared; with no hook set, the call
// has no effect.
void InventoryTutorialScript::StopListeningToPanel() {
    if (InventoryPanel* panel = _panel.Get()) {
        switch (_panelHook) {
            case PanelHook::Select: panel->OnItemSelect.Unregister(SlotEvent(this, &InventoryScript::ItemSelected)); break;
            case PanelHook::Equip: panel->OnEquipItem.Unregister(SlotEvent(this, &InventoryScript::ItemEquipped)); break;
            case PanelHook::StartSelling: panel->OnStartSellingItems.Unregister({this, &InventoryScript::SellingStarted}); break;
            case PanelHook::Sale:
                panel->OnAddItemToSellingList.Unregister(SlotEvent(this, &InventoryScript::ItemAddedToSale));
                if (_listeningToRemovals) panel->OnRemoveItemFromSellingList.Unregister(SlotEvent(this, &InventoryScript::ItemRemovedFromSale));
                break;
            case PanelHook::ConfirmSale: panel->OnStartConfirmSellingItems.Unregister({this, &InventoryScript::SaleConfirmStarted}); break;
            case PanelHook::Confirmed: panel->OnConfirmSellingItems.Unregister({this, &InventoryScript::SaleConfirmed}); break;
            case PanelHook::None: break;
        }
    }
    _listeningToRemovals = false;
    _panelHook = PanelHook::None;
    _panel.Reset();
}

void InventoryTutorialScript::StopListeningToPlayer() {
    // A player loaded again since is another: the one listened to went with its lists.
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    // The raw pointer is only compared and never followed, so it may outlive the player it once
    // pointed to.
    if (player != nullptr && player == _listenedPlayer) {
        if (_listeningToTry) player->onTryExpandInventory.Unregister({this, &InventoryScript::TriedToExpand});
        if (_listeningToExpansion) player->onExpandInventory.Unregister({this, &InventoryScript::Expanded});
    }
    _listeningToTry = _listeningToExpansion = false;
    _listenedPlayer = nullptr;
}

// Releases all that the steps may have left active, whatever step the tutorial stopped at. It runs
// at the finish and again on destruction, so each call in it has to tolerate having nothing to
// undo.
void InventoryTutorialScript::StopListening() {
    _closing.Stop();
    StopListeningToPanel();
    StopListeningToPlayer();
    GiveThePopupBack();
    Freeze(false);
    RaisePanel(false);
}

void InventoryTutorialScript::OnDisable() {
    InterfaceTutorialScript::OnDisable();
    // A plain deactivation ends here and keeps the arrow and the borrowed button; what follows is
    // only for an object about to be destroyed.
    if (!IsDestroyPending()) return;
    // The popup's button, lifted into the template, goes back before the template takes it along.
    GiveThePopupBack();
    Platform::GameObject* arrow = GenericArrowTransform.Get();
    // An arrow still under the template goes with it; one moved elsewhere in the scene would stay
    // behind, so it is destroyed here.
    if (arrow != nullptr && !arrow->GetTransform().IsChildOf(&GetGameObject()->GetTransform())) Platform::Object::Destroy(arrow);
}

void InventoryTutorialScript::OnDestroy() {
    // Runs before the base's cleanup, while this script's own references and hooks are still in
    // place to be undone.
    StopListening();
    InterfaceTutorialScript::OnDestroy();
}

void InventoryTutorialScript::FinishTutorial() {
    // Handlers are released before the finish is reported and sent, so no late screen event can
    // reach a tutorial that has ended.
    StopListening();
    TutorialStepReport::Finished(VersionId);
    // The record needs both a player and a boss; the message is for when they are missing. The
    // completion callback is moved into the service call, and the member pointer names the
    // player's flag that belongs to this tutorial.
    TutorialFinishRecord::Send(
        *this, TutorialFinishRecord::For::PlayerAndBoss, "InventoryTutorialScript: no player and boss to record the inventory tutorial for",
        [](PlayerService& service, const std::string& player, std::int32_t bossId, TutorialFinishRecord::Done done) {
            service.FinishInventoryTutorial(player, bossId, std::move(done));
        },
        &Players::Player::FinishedInventoryTutorial);
}

}  // namespace Corvane::Tutorials
