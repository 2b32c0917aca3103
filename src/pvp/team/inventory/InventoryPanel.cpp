/*
 * Builds the inventory screen's descriptions, party buttons and filter buttons from templates,
 * then shows, swaps and hides them. BakeAll does the building once and has to come first, as the
 * Render methods find no description to show before it. Clicks on the made buttons go to the
 * mediator that is current at that moment, not to this panel. The selected and the compared side
 * each keep the object now shown, so that the next call can hide it. Opening sorts the inventory,
 * opens the mediator and lowers the ambience; closing goes back through the mediator and restores
 * it.
 */
#include "pvp/team/inventory/InventoryPanel.h"

#include <functional>
#include <string>

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Sprite.h"
#include "ui/GuiSoundType.h"
#include "level/presentation/sound/SoundUtil.h"
#include "platform/audio/AudioManager.h"
#include "platform/audio/PlaylistController.h"
#include "pvp/match/IMultiplayerBadges.h"
#include "pvp/match/MultiplayerGameplayUtil.h"
#include "ui/ITutorialProgress.h"
#include "ui/ScreenBlocker.h"
#include "pvp/config/ArchetypeCollectionAsset.h"
#include "pvp/config/MultiplayerConfigAsset.h"
#include "pvp/config/MultiplayerConfiguration.h"
#include "core/registry/Alias.h"
#include "ui/UIButtonEnhanced.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "pvp/team/inventory/CompareContainerDropSpot.h"
#include "pvp/team/inventory/CustomScrollView.h"
#include "pvp/team/inventory/InventoryPanelMediator.h"
#include "pvp/ui/FormationDescription.h"
#include "pvp/ui/IndexButton.h"
#include "pvp/ui/MinionDescription.h"
#include "pvp/ui/MultiplayerUIUtils.h"
#include "pvp/ui/UpgradeDescription.h"

namespace Corvane::Multiplayer {

namespace {

using POCO::Multiplayer::ClassType;

void PlayGuiSound(Sound::GuiSoundType sound) { Platform::Audio::AudioManager::PlaySound(Sound::GuiSoundGroupName(sound), 1.0f); }

// The lair's ambience to that share of its playlist's own volume, over a second (a headless run may
// have no ambience playlist).
void FadeAmbience(float share) {
    Platform::Audio::PlaylistController* ambience = Platform::Audio::PlaylistController::InstanceByName(Gameplay::Sound::SoundUtil::AMBIENCES);
    if (ambience != nullptr) ambience->FadeToVolume(Gameplay::Sound::SoundUtil::GetDefaultVolumeOfPlaylist(Gameplay::Sound::SoundUtil::AMBIENCES) * share, 1.0f);
}

// Looks on the panel's own object, unlike the button clicks, which ask for the mediator's current
// instance; callers must expect null.
InventoryPanelMediator* MediatorOf(InventoryPanel& panel) {
    return panel.GetGameObject() != nullptr ? panel.GetGameObject()->GetComponent<InventoryPanelMediator>() : nullptr;
}

// One description made from its template under a container, set up and hidden; none without either.
template <class D>
D* Made(const Platform::ObjectRef<Platform::GameObject>& templ, const Platform::ObjectRef<Platform::GameObject>& container) {
    Platform::GameObject* original = templ.Get();
    Platform::GameObject* parent = container.Get();
    if (original == nullptr || parent == nullptr) return nullptr;
    Platform::GameObject* copy = Platform::Object::Instantiate(original, &parent->GetTransform());
    // Setup runs while the copy is active; only then is the copy hidden, to wait for a Render call
    // to turn it on.
    copy->SetActive(true);
    D* description = copy->GetComponent<D>();
    if (description != nullptr) description->Setup();
    copy->SetActive(false);
    return description;
}

template <class D>
Platform::GameObject* ObjectOf(const Platform::ObjectRef<D>& description) {
    return description.Get() != nullptr ? description.Get()->GetGameObject() : nullptr;
}

Players::Player* PanelPlayer() { return Players::PlayerHandler::CurrentPlayer(); }

int MaxFormationSlots() {
    // The configuration is cached on first need. If it still can't be had, the count is 0 and no
    // party buttons are made.
    if (!Util::Alias::Get<MultiplayerConfiguration>()) Util::Alias::Cache<MultiplayerConfigAsset>();
    const auto config = Util::Alias::Get<MultiplayerConfiguration>();
    return config ? config->MaxFormationSlots : 0;
}

void ClickSound(Platform::GameObject& button) {
    // Gives the button the filter click sound; a button without the enhanced component keeps what
    // it has.
    if (auto* enhanced = button.GetComponent<UI::UIButtonEnhanced>()) {
        enhanced->ChangeOrEnableSoundOnClick(std::string(Sound::GuiSoundGroupName(Sound::GuiSoundType::MultMinionFilter)));
    }
}

// Every party-slot button of every screen shares it; it names no screen, so it outlives them all.
const std::function<void(int)>& PartyClick() {
    static const std::function<void(int)> click = [](int slot) {
        if (auto* mediator = InventoryPanelMediator::Instance()) mediator->ChangeCurrentParty(slot);
    };
    return click;
}

// A plain function with no panel bound to it, so a button can hold it for as long as it lives;
// without a mediator the click does nothing.
void SelectFilter(FilterButton* button) {
    if (auto* mediator = InventoryPanelMediator::Instance()) mediator->SelectFilter(button);
}

}  // namespace

void InventoryPanel::BakeAll() {
    // A second run would instantiate another set of descriptions, so later calls stop here.
    if (_baked) return;
    _baked = true;
    _selectMinionDescription = Made<MinionDescription>(MinionDescriptionTemplate, SelectItemContainer);
    _selectFormationDescription = Made<FormationDescription>(FormationDescriptionTemplate, SelectItemContainer);
    _selectUpdradeDescription = Made<UpgradeDescription>(UpgradeDescriptionTemplate, SelectItemContainer);
    _compareMinionDescription = Made<MinionDescription>(MinionDescriptionTemplate, CompareItemContainer);
    // The compared minion's tooltips open to the other side.
    if (MinionDescription* compared = _compareMinionDescription.Get()) {
        // Mirrors the offset sideways only: an x of 40 becomes -40, and the height stays.
        compared->MinionInfoReferences.TooltipOffset.x = -compared->MinionInfoReferences.TooltipOffset.x;
    }
    _compareFormationDescription = Made<FormationDescription>(FormationDescriptionTemplate, CompareItemContainer);
    _compareUpgradeDescrpition = Made<UpgradeDescription>(UpgradeDescriptionTemplate, CompareItemContainer);
    BakePartyButtons();
    BakeFilterButtons();
    // Comes last because it marks the current party on the buttons made just above.
    UpdateCurrentPartySlots();
}

void InventoryPanel::BakePartyButtons() {
    Platform::GameObject* blueprint = PartyButtonTemplate.Get();
    Platform::UI::Grid* grid = SelectPartyGrid.Get();
    if (blueprint == nullptr || grid == nullptr) return;
    const int slots = MaxFormationSlots();
    for (int slot = 0; slot < slots; ++slot) {
        Platform::GameObject* copy = Platform::Object::Instantiate(blueprint, grid->GetTransform());
        copy->SetName("PartyButton" + std::to_string(slot));
        copy->SetActive(true);
        IndexButton* button = copy->GetComponent<IndexButton>();
        if (button == nullptr) continue;
        // The label counts from 1 and the slot from 0: the first button reads "1" and reports slot
        // 0.
        button->Setup(slot, std::to_string(slot + 1), PartyClick());
        ClickSound(*copy);
        // UpdateCurrentPartySlots takes a button's place in this list as its slot number, so
        // buttons have to be added in slot order.
        _partyButtons.emplace_back(button);
    }
    Platform::Object::Destroy(blueprint);
    // With the reference emptied, another call ends at the null check above instead of copying a
    // destroyed template.
    PartyButtonTemplate.Reset();
    MultiplayerUIUtils::RepositionNextFrame(grid);
}

void InventoryPanel::BakeFilterButtons() {
    Platform::GameObject* blueprint = FilterTemplate.Get();
    Platform::UI::Grid* grid = FilterGrid.Get();
    if (blueprint == nullptr || grid == nullptr) return;
    // Makes one filter button. Its name takes the number of buttons kept so far, so the first is
    // FilterButton0.
    const auto add = [&](const std::string& icon, MultiplayerFilter filter) {
        Platform::GameObject* copy = Platform::Object::Instantiate(blueprint, grid->GetTransform());
        copy->SetName("FilterButton" + std::to_string(_filterButtons.size()));
        copy->SetActive(true);
        FilterButton* button = copy->GetComponent<FilterButton>();
        if (button == nullptr) return;
        button->Setup(icon, filter, SelectFilter);
        ClickSound(*copy);
        _filterButtons.emplace_back(button);
    };
    // Without the catalogue the archetype buttons are left out, and the formation and upgrade
    // filters are still made.
    if (const auto catalogue = Util::Alias::Get<ArchetypeCollectionAsset>()) {
        for (const ArchetypeInfo& entry : catalogue->Archetypes) {
            // Debug archetypes get no button, so the buttons' order can differ from the
            // catalogue's: with a debug entry in second place, the third entry gets the second
            // button.
            if (entry.IsDebugArchetype) continue;
            add(MultiplayerUIUtils::GetArchetypeIconName(entry.MinionArchetype),
                {InventortyFilterType::ARCHETYPE, static_cast<int>(entry.MinionArchetype)});
        }
    }
    add("Icon-Formation", {InventortyFilterType::FORMATION, 0});
    // The boxes' filter carries the count of buttons made before it; nothing reads it.
    add("Upgrade-Icon", {InventortyFilterType::UPGRADE, static_cast<int>(_filterButtons.size())});
    Platform::Object::Destroy(blueprint);
    FilterTemplate.Reset();
    MultiplayerUIUtils::RepositionNextFrame(grid);
}

void InventoryPanel::UpdateCurrentPartySlots() {
    // Counts calls, including those that find no player or party data and change no button.
    ++_partySlotUpdates;
    const auto* player = PanelPlayer();
    if (player == nullptr || player->MultiplayerData == nullptr) return;
    const int current = player->MultiplayerData->CurrentFormationSlot;
    for (std::size_t slot = 0; slot < _partyButtons.size(); ++slot) {
        IndexButton* button = _partyButtons[slot].Get();
        if (button == nullptr) continue;
        // With slot 1 current among three buttons, button 1 is activated and buttons 0 and 2 are
        // deactivated, so at most one is marked. A current slot outside the list deactivates them
        // all.
        if (static_cast<int>(slot) == current) {
            button->Activate();
        } else {
            button->Deactivate();
        }
    }
}

void InventoryPanel::MoveFilterHighlight(FilterButton* button) {
    // Noted before the sprite is looked up, so the panel knows its highlighted filter even without
    // a sprite. A null button is noted too but leaves the sprite as it is; HideFilterHighlight is
    // what turns it off.
    _filterHighlight = button;
    Platform::UI::Sprite* highlight = FilterHighlightSprite.Get();
    if (highlight == nullptr || button == nullptr) return;
    highlight->GetGameObject()->SetActive(true);
    Platform::Transform* moved = highlight->GetTransform();
    // A slide still running ends where it was going before the next one starts.
    Platform::Tweening::Tweens::Kill(moved, true);
    // Only x is moved, so the highlight keeps its own height and slides along the row of buttons.
    Platform::Tweening::TransformTweens::MoveX(moved, button->GetTransform()->Position().x, FilterHighlightDuration);
}

void InventoryPanel::HideFilterHighlight() {
    _filterHighlight = Platform::ObjectRef<FilterButton>();
    if (Platform::UI::Sprite* highlight = FilterHighlightSprite.Get()) highlight->GetGameObject()->SetActive(false);
}

void InventoryPanel::ShowSelectContainer() {
    // The flag records the wish even when the container is missing, and HideSelectContainer does
    // the same.
    _selectContainer = true;
    if (Platform::GameObject* container = SelectItemContainer.Get()) container->SetActive(true);
}

void InventoryPanel::HideSelectContainer() {
    _selectContainer = false;
    if (Platform::GameObject* container = SelectItemContainer.Get()) container->SetActive(false);
}

void InventoryPanel::RenderSelectDescription(const InventoryItem& item) {
    _description = item;
    // A preview belongs to the item shown before, so choosing another one drops it.
    _mergePreview.reset();
    // The old description goes first, whatever its kind, so a minion's never stays up beneath a
    // formation's. It goes even if the new item can't be found.
    if (Platform::GameObject* shown = _currentSelectDescription.Get()) shown->SetActive(false);
    Players::Player* player = PanelPlayer();
    const MultiplayerInventory* inventory = player != nullptr ? player->MultiplayerInventory.get() : nullptr;
    if (inventory == nullptr) return;
    Platform::GameObject* shown = nullptr;
    switch (item.Type) {
        case ClassType::MINION:
            // The item is only a pointer into the inventory, so it is looked up here. If the
            // lookup or the description fails, shown stays null and the container has no
            // description on view.
            if (const auto minion = inventory->GetMinion(item); minion && _selectMinionDescription.Get() != nullptr) {
                shown = ObjectOf(_selectMinionDescription);
                shown->SetActive(true);
                _selectMinionDescription.Get()->ShowMinion(*minion, MultiplayerUIUtils::GetDefaultShowMinionRequest(*minion));
            }
            break;
        case ClassType::FORMATION:
            if (const auto formation = inventory->GetFormation(item); formation && _selectFormationDescription.Get() != nullptr) {
                shown = ObjectOf(_selectFormationDescription);
                shown->SetActive(true);
                _selectFormationDescription.Get()->ShowFormation(*formation);
            }
            break;
        case ClassType::UPGRADE:
            if (const auto box = inventory->GetUpgrade(item); box && _selectUpdradeDescription.Get() != nullptr) {
                shown = ObjectOf(_selectUpdradeDescription);
                shown->SetActive(true);
                _selectUpdradeDescription.Get()->ShowUpgradeBox(*box);
            }
            break;
        // Leaves early, so the current description stays the one just hidden; hiding it again at
        // the next call changes nothing.
        case ClassType::ARCHETYPE: return;
    }
    // Null when nothing could be shown, which leaves the next call nothing to hide.
    _currentSelectDescription = shown;
}

void InventoryPanel::RenderCompareDescription(const ItemRenderer& item) {
    // Kept apart from _description, so the selected and the compared item can change
    // independently.
    _compared = item.Item();
    if (Platform::GameObject* shown = _currentCompareDescription.Get()) shown->SetActive(false);
    Platform::GameObject* shown = nullptr;
    // The same steps as for the selected item, but the card itself supplies the minion, formation
    // or box, so no player inventory is needed here.
    switch (item.PointerType) {
        case ClassType::MINION:
            if (const auto minion = item.GetMinion(); minion && _compareMinionDescription.Get() != nullptr) {
                shown = ObjectOf(_compareMinionDescription);
                shown->SetActive(true);
                // Passes the minion alone, where the selected side adds the default show request.
                _compareMinionDescription.Get()->ShowMinion(*minion);
            }
            break;
        case ClassType::FORMATION:
            if (const auto formation = item.GetFormation(); formation && _compareFormationDescription.Get() != nullptr) {
                shown = ObjectOf(_compareFormationDescription);
                shown->SetActive(true);
                _compareFormationDescription.Get()->ShowFormation(*formation);
            }
            break;
        case ClassType::UPGRADE:
            if (const auto box = item.GetUpgradeBox(); box && _compareUpgradeDescrpition.Get() != nullptr) {
                shown = ObjectOf(_compareUpgradeDescrpition);
                shown->SetActive(true);
                _compareUpgradeDescrpition.Get()->ShowUpgradeBox(*box);
            }
            break;
        case ClassType::ARCHETYPE: return;
    }
    _currentCompareDescription = shown;
}

void InventoryPanel::PutSelectedMarkerAt(ItemRenderer* renderer) {
    // Remembers the card even if there is no marker sprite to move. A null card is remembered as
    // well but doesn't hide a marker already shown; HideSelectedMarker does that.
    _markerAt = renderer;
    Platform::UI::Sprite* marker = SelectedMarker.Get();
    if (marker == nullptr || renderer == nullptr) return;
    Platform::GameObject* shown = marker->GetGameObject();
    Platform::Transform& card = renderer->GetGameObject()->GetTransform();
    shown->SetActive(true);
    // Placed on the card's origin first, then handed to the card's parent where it is: it stands at
    // the card's place as its sibling, so the card's own children stay the card's.
    shown->GetTransform().SetParent(&card, false);
    // Zero in the card's space is the card's origin. The next call keeps the world position while
    // changing the parent: for a card at x = 300 the marker stays at 300 though its parent is now
    // the row.
    shown->GetTransform().SetLocalPosition(Platform::Vector3{0.0f, 0.0f, 0.0f});
    shown->GetTransform().SetParent(card.Parent(), true);
    // Turned off and on so that it draws anew under its new parent.
    shown->SetActive(false);
    shown->SetActive(true);
}

void InventoryPanel::HideSelectedMarker() {
    _markerAt = Platform::ObjectRef<ItemRenderer>();
    if (Platform::UI::Sprite* marker = SelectedMarker.Get()) marker->GetGameObject()->SetActive(false);
}

void InventoryPanel::CloseCompareContainer() {
    // Closes the tab itself and forgets the item, while HideComparedContainer leaves the tab alone
    // and only hides the description in it.
    if (CompareContainerDropSpot* tab = CompareContainer.Get()) tab->Close();
    _compared.reset();
}

void InventoryPanel::HideComparedContainer() {
    _compared.reset();
    if (Platform::GameObject* shown = _currentCompareDescription.Get()) shown->SetActive(false);
    // Emptied so that nothing counts as shown on the compared side until the next
    // RenderCompareDescription.
    _currentCompareDescription.Reset();
}

void InventoryPanel::UpdateMinionDescriptionWithUpgradeBoxDiff(const CalculatedMinion& diff, const CalculatedMinion& before,
                                                               const CalculatedMinion& after) {
    // Before the screen is built there is no description to preview in.
    if (!_baked) return;
    // The last value tells the two previews apart: true for an upgrade box, false for a merge.
    // Storing one replaces the other, so at most one preview is held.
    _mergePreview = MergePreview{diff, before, after, true};
    if (MinionDescription* description = _selectMinionDescription.Get()) description->ShowStatsDiff(diff, before, after);
}

void InventoryPanel::UpdateMinionDescriptionWithMergeDiff(const CalculatedMinion& diff, const CalculatedMinion& before,
                                                          const CalculatedMinion& after) {
    // Before the screen is built there is no description to preview in.
    if (!_baked) return;
    _mergePreview = MergePreview{diff, before, after, false};
    // A merge uses ShowDiff and an upgrade box ShowStatsDiff, on the same selected description.
    if (MinionDescription* description = _selectMinionDescription.Get()) description->ShowDiff(diff, before, after);
}

void InventoryPanel::HideMinionDescriptionMergeDiff() {
    // Ends either kind of preview, not just a merge's, and can be called when there is none.
    _mergePreview.reset();
    if (MinionDescription* description = _selectMinionDescription.Get()) description->HideDiff();
}

void InventoryPanel::StartOpeningPanel() {
    if (auto* player = Players::PlayerHandler::CurrentPlayer(); player != nullptr && player->MultiplayerInventory != nullptr) {
        // Sorted before the mediator opens, so that opening already works on the sorted list.
        player->MultiplayerInventory->SortItems();
    }
    if (auto* mediator = MediatorOf(*this)) {
        mediator->Open();
        // A null button stands for no filter chosen, so the screen doesn't open with the filter of
        // an earlier visit.
        mediator->SelectFilter(nullptr);
    }
    BasePanel::StartOpeningPanel();
    // The sound goes with minions appearing on the formation, so an empty formation opens without
    // it.
    if (MultiplayerGameplayUtil::HaveAtLeastOneMinionInEquippedFormation()) PlayGuiSound(Sound::GuiSoundType::MultMinionAppearFormation);
    // Half of the playlist's own volume: a default of 0.8 fades to 0.4 here and back to 0.8 when
    // the panel closes.
    FadeAmbience(0.5f);
}

void InventoryPanel::FinishOpeningPanel() {
    BasePanel::FinishOpeningPanel();
    // The home blocked the screen for the change; a running tutorial keeps it blocked for its steps.
    const UI::ITutorialProgress* tutorials = UI::ITutorialProgress::Current;
    // With no tutorial progress registered nothing needs the block, so it is lifted as well.
    if (tutorials == nullptr || !tutorials->TutorialRunning()) UI::ScreenBlockerUtil::Deactivate();
}

void InventoryPanel::StartClosingPanel() {
    // Leaving the inventory clears the mode's new-item badges: the player has seen them.
    if (IMultiplayerBadges* badges = IMultiplayerBadges::Current; badges != nullptr && badges->HasBadge(IMultiplayerBadges::Menu::Inventory)) {
        badges->RemoveAllItemBadges();
    }
    // The mediator steps back before the base class starts closing, mirroring the opening, where
    // it opens before the base does.
    if (auto* mediator = MediatorOf(*this)) mediator->GoBack();
    BasePanel::StartClosingPanel();
    PlayGuiSound(Sound::GuiSoundType::MultInventoryOut);
    FadeAmbience(1.0f);
}

void InventoryPanel::RemapReferences(const Platform::CloneMap& map) {
    // The base class maps its own references first. The buttons and descriptions made by BakeAll
    // are not mapped here, only the references they are built from and the other scene references;
    // a new field of that sort needs its own line below.
    BasePanel::RemapReferences(map);
    ScrollView = map.Map(ScrollView);
    // Mapped by reference, so the entries are replaced in place and keep their order.
    for (auto& renderer : ListRenderers) renderer = map.Map(renderer);
    SelectItemContainer = map.Map(SelectItemContainer);
    CompareItemContainer = map.Map(CompareItemContainer);
    MinionDescriptionTemplate = map.Map(MinionDescriptionTemplate);
    FormationDescriptionTemplate = map.Map(FormationDescriptionTemplate);
    UpgradeDescriptionTemplate = map.Map(UpgradeDescriptionTemplate);
    FilterHighlightSprite = map.Map(FilterHighlightSprite);
    FilterTemplate = map.Map(FilterTemplate);
    FilterGrid = map.Map(FilterGrid);
    SelectPartyGrid = map.Map(SelectPartyGrid);
    PartyButtonTemplate = map.Map(PartyButtonTemplate);
    SelectedMarker = map.Map(SelectedMarker);
    CompareContainer = map.Map(CompareContainer);
}

}  // namespace Corvane::Multiplayer
