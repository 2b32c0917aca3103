/*
 * Fills one row of the set list and turns taps on its slots into a report about the whole set.
 * Setup stores the set, title and background, and InnerSetup then asks the filter for each slot's
 * item and the player for its fragments. InnerSetup can also run alone to refresh the slots, as it
 * works from the stored set. Slot taps arrive in SlotClicked and go out through OnSelect until
 * Release cuts both.
 */
#include "screens/lair/items/SchematicSet.h"

#include "core/collections/EnumCache.h"
#include "platform/engine/CloneMap.h"
#include "screens/lair/LairPlayer.h"
#include "screens/lair/items/SchematicsFilter.h"

namespace Corvane::Lair::Items {

namespace {
// Set ids below this are equipment sets; the others are of item kinds without a race background.
constexpr int FirstNonEquipmentId = 90000;
}  // namespace

void SchematicSet::Setup(const EquipmentSetAsset& set, SchematicsFilter& items, bool isRequestSet) {
    EquipmentSetSO = &set;
    TitleKey = set.NameKey;
    // For other ids BackgroundSprite keeps the value it had.
    if (set.Id >= 0 && set.Id < FirstNonEquipmentId) {
        BackgroundSprite = set.UnitType.Race == Units::UnitRace::AnyPlayableRace
                               ? "Equip-Set-Generic"
                               : "Equip-Set-" + Utils::EnumCache<Units::UnitRace>::String(set.UnitType.Race);
    }
    InnerSetup(items, isRequestSet);
}

void SchematicSet::InnerSetup(SchematicsFilter& items, bool isRequestSet) {
    auto* player = LairPlayer::Get();
    for (auto& ref : Slots) {
        auto* slot = ref.Get();
        if (slot == nullptr) continue;
        const auto* item = EquipmentSetSO != nullptr ? items.SlotItem(*EquipmentSetSO, slot->Slot, slot->Spec) : nullptr;
        // -1 means no fragment count, which the slot tells apart from a count of 0; an item
        // without a lair player gets it too.
        const int fragments = item != nullptr && player != nullptr ? player->FragmentQuantityById(item->Id) : -1;
        slot->Setup(item, item != nullptr ? fragments : 0, item != nullptr && isRequestSet);
        // Registered once however often the row is set up again.
        slot->OnItemClick.Unregister({this, &SchematicSet::SlotClicked});
        slot->OnItemClick.Register({this, &SchematicSet::SlotClicked});
    }
}

void SchematicSet::RemapReferences(const Platform::CloneMap& map) {
    Platform::Component::RemapReferences(map);
    for (auto& slot : Slots) slot = map.Map(slot);
    // A copy starts without a set or listeners, so it needs its own Setup and OnSelect
    // registration.
    EquipmentSetSO = nullptr;
    OnSelect.Clear();
}

void SchematicSet::Release() {
    OnSelect.Clear();
    for (auto& ref : Slots) {
        if (auto* slot = ref.Get()) slot->OnItemClick.Unregister({this, &SchematicSet::SlotClicked});
    }
}

void SchematicSet::SlotClicked(SchematicSlot* slot) {
    if (slot == nullptr) return;
    // A slot without an item still reports, with kind None, so the listener must accept that.
    OnSelect.Call(EquipmentSetSO, slot->Equipment != nullptr ? slot->Slot : Units::Items::EquipmentSlot::None, slot->Spec,
                  this);
}

}  // namespace Corvane::Lair::Items
