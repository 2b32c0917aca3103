/*
 * Shows one chosen item of an equipment set and lists where it can be obtained. Opening reads the
 * static selection and runs Setup, which subscribes to the slots and rune filters, fills Details
 * and then builds the drop list from Details.Chosen. Selecting another slot goes through Details
 * and rebuilds that list, while a rune filter only changes the buttons and Details. Tapping a drop
 * entry, creating or closing leaves through the current UI state, the offers, the shop hook or the
 * level selection. Closing or destroying the panel drops the subscriptions.
 */
#include "screens/lair/items/SchematicSelectedPanel.h"

#include <algorithm>

#include "core/registry/Alias.h"
#include "meta/HolderAssetRows.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "player/model/Player.h"
#include "screens/lair/LairPlayer.h"
#include "screens/lair/items/CraftPanel.h"
#include "screens/lair/items/ILevelSelection.h"
#include "screens/lair/items/SchematicsPanel.h"
#include "ui/CVUIState.h"
#include "ui/IUIContent.h"
#include "level/flow/PlaythroughIndex.h"

namespace Corvane::Lair::Items {

using Units::Items::EquipmentElement;
using Units::Items::EquipmentSource;

void SchematicSelectedPanel::Awake() { Instance = this; }

void SchematicSelectedPanel::OnDestroy() {
    // The callbacks hold a plain pointer to this panel, so they must be gone from the slots and
    // filters before the panel is.
    Unsubscribe();
    // Cleared only while it still names this panel; if a newer one has already woken and taken the
    // place, that one stays reachable.
    if (Instance.Get() == this) Instance = nullptr;
    BasePanel::OnDestroy();
}

// The panel's own Boosters win over the holder's. The result is null when there is neither, and
// the drop list then has no booster entries.
const Booster::BoosterCollectionAsset* SchematicSelectedPanel::AllBoosters() const {
    if (Boosters != nullptr) return Boosters;
    const Utils::ConfigAssetHolder* holder = Util::Alias::Holder.Get();
    const auto boosters = holder != nullptr ? holder->Get<Booster::BoosterCollectionAsset>() : nullptr;
    return boosters ? boosters.get() : nullptr;
}

void SchematicSelectedPanel::StartOpeningPanel() {
    BasePanel::StartOpeningPanel();
    // The opener must fill the static selection before the panel opens; with no set chosen the
    // panel opens without being set up.
    if (EquipmentSetSelected != nullptr) Setup(*EquipmentSetSelected, EquipmentSlotSelected, EquipmentSpecSelected);
}

void SchematicSelectedPanel::StartClosingPanel() {
    BasePanel::StartClosingPanel();
    Unsubscribe();
}

void SchematicSelectedPanel::Setup(const EquipmentSetAsset& set, Units::Items::EquipmentSlot slot,
                                   Units::UnitSpec unitSpec) {
    // Setup can run again without a close in between, so the old registrations go first and a tap
    // is not handled twice.
    Unsubscribe();
    EquipmentSetSelected = &set;
    Details.GuildMode = false;
    // A set of any race or class is previewed in the opener's filter's race and class.
    Details.AnyRaceAs = EquipmentFilterSet.UnitType.Race;
    Details.AnyClassAs = EquipmentFilterSet.UnitType.Class;
    for (auto& ref : SchematicSlots) {
        if (auto* s = ref.Get()) s->OnItemClick.Register({this, &SchematicSelectedPanel::SelectItem});
    }
    // The filters of a skin set get no listener, so tapping them leaves the preview's element as
    // it is.
    if (set.Source != EquipmentSource::Skin) {
        for (auto& ref : RuneFilters) {
            if (auto* filter = ref.Get()) filter->OnSelect.Register({this, &SchematicSelectedPanel::FilterRuneList});
        }
    }
    // Each setup starts with the Regular filter lit and the others unlit, for skin sets too.
    for (auto& ref : RuneFilters) {
        if (auto* filter = ref.Get()) filter->Selected = filter->FilterIndex == EquipmentElement::Regular;
    }
    // Race, class and guild mode are assigned above so that they are in place when Details is
    // filled. The drop list comes after, because it reads the chosen item from Details.
    Details.Setup(set, slot, unitSpec, SchematicSlots);
    PopulateDroppedList();
}

void SchematicSelectedPanel::Unsubscribe() {
    for (auto& ref : SchematicSlots) {
        if (auto* s = ref.Get()) s->OnItemClick.Unregister({this, &SchematicSelectedPanel::SelectItem});
    }
    for (auto& ref : RuneFilters) {
        if (auto* filter = ref.Get()) filter->OnSelect.Unregister({this, &SchematicSelectedPanel::FilterRuneList});
    }
}

void SchematicSelectedPanel::SelectItem(SchematicSlot* slot) {
    // The list depends on the chosen item alone, so it is rebuilt only when Details reports that
    // the selection took effect.
    if (Details.SelectItem(slot)) PopulateDroppedList();
}

void SchematicSelectedPanel::FilterRuneList(EquipmentElement element) {
    for (auto& ref : RuneFilters) {
        if (auto* filter = ref.Get()) filter->Selected = filter->FilterIndex == element;
    }
    Details.FilterRuneList(element);
}

// Gives the drop entry at this index, with DroppedGrid as the parent, or the panel's own object
// when no grid is set. The result can be null, which callers check.
DroppedItem* SchematicSelectedPanel::Entry(std::size_t index) {
    return SelectedSetDetails::Entry(DroppedItems, index, DroppedGrid.Get() != nullptr ? DroppedGrid.Get() : GetGameObject(),
                                     DroppedItemTemplate.Get());
}

// Fills the entries from the front in a fixed order: offers, shop boosters, then levels. Entries
// are reused between calls, so `used` counts those taken and the rest are hidden at the end. With
// nothing chosen it stays 0 and the whole list is hidden.
void SchematicSelectedPanel::PopulateDroppedList() {
    std::size_t used = 0;
    // Entry actions run on a later tap, so they hold a reference that is checked then, not a plain
    // pointer to the panel.
    Platform::ObjectRef<SchematicSelectedPanel> self(this);
    const auto* chosen = Details.Chosen;
    if (chosen != nullptr) {
        if (auto* offers = ILairOffers::Current) {
            for (const auto& offer : offers->FragmentOffersFor(chosen->Id)) {
                const bool permanent = offer.AvailabilityType == ILairOffers::Availability::Permanent;
                // A bought timed offer and an ended one are gone; a bought permanent one stays, locked.
                if (offer.Expired || (offer.OfferStatus == ILairOffers::Status::OfferAlreadyBought && !permanent)) {
                    continue;
                }
                // Copied out so that the action needs only the number and not the offer it came
                // from.
                const int offerId = offer.OfferId;
                auto* entry = Entry(used++);
                if (entry == nullptr) return;
                entry->Setup(offer.DroppedSpriteName, offer.TitleNameKey,
                             permanent ? "GenericDroppedOffer" : "GenericDroppedTimedOffer",
                             [self, offerId] {
                                 if (auto* panel = self.Get()) panel->SelectOffer(offerId);
                             },
                             0, false, std::nullopt);
                // Runs after Setup has filled the entry, so the offer's status has the last word
                // on the button and its warning.
                CheckOfferRequirements(*entry, offer, false);
            }
        }
        if (const auto* boosters = AllBoosters()) {
            for (const auto& booster : boosters->StaticShopBoosters) {
                for (const int id : booster.Fragments) {
                    if (id != chosen->Id) continue;
                    const int boosterId = booster.Infos.Id;
                    auto* entry = Entry(used++);
                    if (entry == nullptr) return;
                    entry->Setup(booster.IconName, booster.Infos.Name, "GenericDroppedBooster",
                                         [self, boosterId] {
                                             if (auto* panel = self.Get()) panel->SelectBooster(boosterId);
                                         },
                                         0, false, std::nullopt);
                }
            }
        }
        for (const auto& drop : Details.LevelDrops()) {
            const auto& level = *drop.DroppingLevel;
            const int levelId = level.Id;
            auto* entry = Entry(used++);
            if (entry == nullptr) return;
            // The entry carries no level of its own: the panel's action picks it.
            entry->Setup(drop.Location->Name, drop.Location->MapNameLine, level.Name,
                         [self, levelId] {
                             if (auto* panel = self.Get()) panel->SelectLevel(levelId);
                         },
                         level.LootRank, level.PlayThroughIndex == Corvane::Level::PlaythroughIndex::Berserk, std::nullopt);
            CheckLevelRequirements(*entry, drop, false);
        }
    }
    // With 2 offers, 1 booster and 3 levels, entries 0 to 5 are in use and hiding starts at 6.
    SelectedSetDetails::HideFrom(DroppedItems, used);
}

// A forced lock comes first and shows no warning. A closed playthrough locks the entry with a
// warning, and only then does the level's own requirement decide, again without a text.
bool SchematicSelectedPanel::CheckLevelRequirements(DroppedItem& entry, const SelectedSetDetails::LevelDrop& drop,
                                                    bool forceLocked) {
    entry.DisabledWarning.clear();
    if (forceLocked) {
        entry.ButtonActive = false;
    } else if (drop.PlaythroughClosed) {
        entry.ButtonActive = false;
        entry.DisabledWarning = UI::UIContent::TextOrEmpty("UnavailablePlaythrough");
    } else {
        entry.ButtonActive = SelectedSetDetails::CheckLevelRequirements(*drop.DroppingLevel, false);
    }
    return entry.ButtonActive;
}

bool SchematicSelectedPanel::CheckOfferRequirements(DroppedItem& entry, const ILairOffers::FragmentOffer& offer,
                                                    bool forceLocked) {
    entry.DisabledWarning.clear();
    if (forceLocked) {
        entry.ButtonActive = false;
        return false;
    }
    using Availability = ILairOffers::Availability;
    // Only EverythingOk opens the entry; the code below merely picks the text that explains the
    // lock.
    entry.ButtonActive = offer.OfferStatus == ILairOffers::Status::EverythingOk;
    if (entry.ButtonActive) return true;
    auto* player = LairPlayer::Get();
    const bool skinsDone = player != nullptr && player->FinishedItemSkinsTutorial;
    const bool shopDone = player != nullptr && player->FinishedShopTutorial;
    // Stays null when the tutorial an offer waits for is finished but its status still is not
    // EverythingOk; the entry is then locked without a text.
    const char* key = nullptr;
    if (offer.AvailabilityType == Availability::FinishedItemSkinsTutorial) {
        if (!skinsDone) key = "WarningUnlockInFinishedSkinTutorial";
    } else if (offer.AvailabilityType == Availability::FinishedShopTutorial) {
        if (!shopDone) key = "WarningUnlockInFinishedShopTutorial";
    } else {
        key = "WarningDroppedOfferLocked";
    }
    // Comes last so that "already bought" replaces whichever reason was picked above. In the drop
    // list this reaches permanent offers only, as other bought ones are skipped there.
    if (offer.OfferStatus == ILairOffers::Status::OfferAlreadyBought) key = "WarningOfferAlreadyBought";
    if (key != nullptr) entry.DisabledWarning = UI::UIContent::TextOrEmpty(key);
    return false;
}

void SchematicSelectedPanel::SelectOffer(int offerId) {
    auto* offers = ILairOffers::Current;
    // Checked before closing, so without offers the popup stays open.
    if (offers == nullptr) return;
    CloseState();
    offers->SelectOffer(offerId);
}

int SchematicSelectedPanel::ActiveDrops() const { return SelectedSetDetails::ActiveCount(DroppedItems); }

void SchematicSelectedPanel::CloseState() {
    if (auto* state = UI::CVUIState::CurrentState()) state->ClosePopup();
}

void SchematicSelectedPanel::SelectLevel(int levelId) {
    auto* selection = ILevelSelection::Current;
    // A level chosen earlier is not overwritten, and the world map is not opened in that case.
    if (selection == nullptr || selection->HasPreChosenLevel()) return;
    // Set before the map opens so that the choice is already there when it does.
    selection->SetPreChosenLevel(levelId);
    selection->OpenWorldMap();
}

void SchematicSelectedPanel::SelectBooster(int boosterId) {
    // Until the shop has installed its hook, a tap does nothing and the popup stays open.
    if (!SelectBoosterInShop) return;
    CloseState();
    SelectBoosterInShop(boosterId);
}

void SchematicSelectedPanel::CreateItem() {
    // The button's state is not relied on: a call while creating is disabled neither closes the
    // popup nor changes the craft panel's item.
    if (!Details.CreateEnabled || Details.Chosen == nullptr) return;
    const auto* chosen = Details.Chosen;
    // Taken before closing, because the craft screen opens under this state's parent and the
    // current state may be another one afterwards.
    auto* state = UI::CVUIState::CurrentState();
    CloseState();
    // Handed over before the substate opens, so that the craft panel finds its item.
    CraftPanel::Equipment = chosen;
    if (state != nullptr && state->ParentState() != nullptr) {
        state->ParentState()->OpenSubstate(UI::CVUIPanelType::LairCraftItemCraft);
    }
}

void SchematicSelectedPanel::ClosePopup() {
    // The list's selection is dropped as well, when the schematics panel exists; CreateItem does
    // not do this.
    if (auto* schematics = SchematicsPanel::Instance()) schematics->DeselectSet();
    CloseState();
}

}  // namespace Corvane::Lair::Items
