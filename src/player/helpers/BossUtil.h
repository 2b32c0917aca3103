#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "items/EquipmentElement.h"
#include "items/EquipmentSlot.h"
#include "items/EquipmentTier.h"
#include "items/bosses/BossInformation.h"
#include "items/catalogues/EquipmentConfig.h"
#include "items/equipment/EquipmentUtil.h"
#include "items/equipment/Equipments.h"
#include "items/equipment/InventoryItem.h"
#include "net/records/base/WireTypes.h"
#include "net/records/config/BoostType.h"
#include "net/records/config/UnitType.h"
#include "platform/tasks/Task.h"
#include "platform/time/DateTime.h"

namespace Platform {
class GameObject;
}

namespace POCO::VIP {
struct VipTierConfig;
}

namespace Corvane::Players {

// Boss rules that depend on the player or the server clock as well as on the boss. Stateless.
class BossUtil {
public:
    // The ten-digit text a boss record carries its unit type in: controller, race, class, specialisation and
    // special, two digits each; none for a field outside 0 to 99.
    static Wire::Text GetStringUnitType(const Units::UnitType& unitType);
    // The client's unit type of that text. A missing, short or non-numeric text is a decode error
    // (thrown) that the record's reader reports.
    static Units::UnitType GetUnitType(const Wire::Text& unitType);
    static POCO::UnitType GetPOCOUnitType(const Units::UnitType& type);
    // The timed boosts of a boss: each kind runs while the server clock is not later than its stored end.
    static bool HasBoostActive(const Units::Items::BossInformation& boss, POCO::Boss::BoostType type);
    // The end of the kind's boost; the zero date for a type with neither bit.
    static Platform::DateTime GetBoostEndDate(const Units::Items::BossInformation& boss, POCO::Boss::BoostType type);
    // A bought boost: each kind the type names runs `durationHours` longer, counted from the later of
    // the server clock and the running end.
    static void AddBoostToPlayer(Units::Items::BossInformation& boss, POCO::Boss::BoostType type, int durationHours);
    // The most lucky charms a boss of that level may hold: the level's base (the player-and-boss
    // configuration's curve) plus the VIP tier's cap. No tier adds nothing.
    static int CalculateMaxLuckyCharm(int bossLevel, const POCO::VIP::VipTierConfig* playerTier);
    // The same by settings the caller gives: below level 2 the base, else the level's share of the base
    // scaled by the ratio and the logarithmic step between the level and the one before, rounded half to
    // even; plus the tier's cap (none adds nothing).
    static int InnerCalculateMaxLuckyCharm(float luckyCharmCalculationLogBase, int luckyCharmBase, float luckyCharmIncrementRatio,
                                           int bossLevel, const POCO::VIP::VipTierConfig* playerTier);
    // The equipment tier boosters are offered at for an experience level: 1 to 10 One, 11 to 20 Two, and
    // so on; 0 AnyTier; past 60 values beyond Six.
    static Units::Items::EquipmentTier FindDesiredEquipmentTier(int experienceLevel);
    // The difficulty tier of an experience level: a tenth of it, at least 1.
    static int FindDesiredTier(int experienceLevel);

    // What a boss model load hands over: the model, or null when the unit configuration names none for
    // the type, no model source is installed or the bundle lacks it (each logged).
    using ModelArrived = std::function<void(Platform::GameObject*)>;
    // The frame-stepped load of the model asset the unit configuration's Models names for the type, from
    // the type's base bundle with its dependencies, through the installed model source. The callback
    // (when given) receives the asset for the call only: it copies what it keeps, and the asset goes
    // when the callback returns. The caller runs the task; ending it before the answer drops the answer.
    static Platform::Task GetBossModelAsset(Units::UnitType type, ModelArrived callback);
    // The same load, but the callback receives a new instance of the model, which the caller then owns.
    static Platform::Task GetBossModel(Units::UnitType type, ModelArrived callback);

    // The bundle of a boss's own model: "boss/" with its race and class in lower case, then "/base" for
    // the menus' model or "/ingame" for the level's.
    static std::string GetBossInGameAssetBundle(const Units::UnitType& type, bool baseBundle);
    // The bundles the pieces need on a boss of that kind, first occurrences in order: rings and empty
    // entries have none; a weapon is looked up with its own specialisation.
    static std::vector<std::string> GetBossEquipmentAssetBundles(const Units::UnitType& unitTypeToUse,
                                                                 const std::vector<const Units::Items::EquipmentConfig*>& equips);
    // The items' equipment configurations, and the elements of their alloys, in item order.
    static std::vector<const Units::Items::EquipmentConfig*> GetBossEquipments(const std::vector<Units::Items::InventoryItem>& equips);
    static std::vector<Units::Items::EquipmentElement> GetBossEquipmentElements(const std::vector<Units::Items::InventoryItem>& equips);

    // The finger slots on screen, in the order a new ring looks for a free one.
    static constexpr std::array<Units::Items::EquipmentSlot, 4> RingsSlotList{
        Units::Items::EquipmentSlot::Ring01, Units::Items::EquipmentSlot::Ring02, Units::Items::EquipmentSlot::Ring03,
        Units::Items::EquipmentSlot::Ring04};

    // The slot operations work on any screen's slot type that answers Slot() and Item() and takes
    // Set(position, item, locked, bossLevel) and SetSkinIcon(shown); a null entry of the array is no slot
    // but keeps its index, since the index is the worn position's offset.

    // The first slot of that kind with its index; null and -1 when none.
    template <class EquipSlot>
    static EquipSlot* FindSlotAndIndexForEquipSlot(const std::vector<EquipSlot*>& slots, Units::Items::EquipmentSlot desiredSlot,
                                                   int& foundIndex) {
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (slots[i] != nullptr && slots[i]->Slot() == desiredSlot) {
                foundIndex = static_cast<int>(i);
                return slots[i];
            }
        }
        foundIndex = -1;
        return nullptr;
    }
    template <class EquipSlot>
    static EquipSlot* FindSlotForEquipSlot(const std::vector<EquipSlot*>& slots, Units::Items::EquipmentSlot desiredSlot) {
        int ignored = -1;
        return FindSlotAndIndexForEquipSlot(slots, desiredSlot, ignored);
    }

    // Each item goes to the slot of its kind (a ring to the finger its worn position names) at position
    // 1000 plus the slot's index; every slot left over is shown empty with that experience level. An item
    // whose kind has no slot on this screen is left out rather than written through a missing slot.
    template <class EquipSlot>
    static void SetEquipmentSlotsWithExperienceLevel(const std::vector<EquipSlot*>& slots,
                                                     const std::vector<Units::Items::InventoryItem>& items, int experienceLevel) {
        std::vector<bool> filled(slots.size(), false);
        for (const Units::Items::InventoryItem& item : items) {
            if (item.Equipment == nullptr) continue;
            int index = -1;
            EquipSlot* slot = FindSlotAndIndexForEquipSlot(slots, SlotKindOf(item), index);
            if (slot == nullptr) continue;
            slot->Set(FirstWornPosition + index, &item, false, -1);
            filled[static_cast<std::size_t>(index)] = true;
        }
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (slots[i] != nullptr && !filled[i]) slots[i]->Set(FirstWornPosition + static_cast<int>(i), nullptr, false, experienceLevel);
        }
    }
    template <class EquipSlot>
    static void SetEquipmentSlots(const std::vector<EquipSlot*>& slots, const std::vector<Units::Items::InventoryItem>& items) {
        SetEquipmentSlotsWithExperienceLevel(slots, items, -1);
    }

    // For a skin view every skin icon is hidden; otherwise a slot shows it when the boss wears a skin of
    // the slot's kind.
    template <class EquipSlot>
    static void SetEquipmentSlotsSkin(const Units::Items::BossInformation& boss, const std::vector<EquipSlot*>& equipSlots, bool isSkin) {
        for (EquipSlot* slot : equipSlots) {
            if (slot == nullptr) continue;
            slot->SetSkinIcon(!isSkin && boss.SkinEquipments.ItemByEquipmentSlot(slot->Slot(), 0) != nullptr);
        }
    }

    // The slot a piece of that kind goes to: the first of the kind; for a ring the first empty finger in
    // RingsSlotList order, else the finger whose ring has the lowest item level, the earlier on a tie.
    template <class EquipSlot>
    static EquipSlot* GetWeakerOfItemSlot(const std::vector<EquipSlot*>& equipmentSlots, Units::Items::EquipmentSlot slot) {
        if (slot != Units::Items::EquipmentSlot::AnyFinger) return FindSlotForEquipSlot(equipmentSlots, slot);
        EquipSlot* weakest = nullptr;
        int weakestLevel = 0;
        for (Units::Items::EquipmentSlot finger : RingsSlotList) {
            EquipSlot* ring = FindSlotForEquipSlot(equipmentSlots, finger);
            if (ring == nullptr) continue;
            const Units::Items::InventoryItem* item = ring->Item();
            if (item == nullptr) return ring;
            const int level =
                Units::Items::EquipmentUtil::GetCraftedEquipmentItemLevel(item->Equipment, item->AlloyOrNull(), item->UpgradeLevel);
            if (weakest == nullptr || level < weakestLevel) {
                weakest = ring;
                weakestLevel = level;
            }
        }
        return weakest;
    }

    // The bundles a boss of that kind wearing that set needs to play, in this order: "boss/" with its
    // class's name in lower case, its in-game bundle, the bundles of its worn pieces for its kind
    // (rings have none of their own; a weapon is looked up with its own specialisation; each name
    // once) and "sprites/bossavatars".
    static std::vector<std::string> GetBossGameplayBundles(const Units::UnitType& unitType, const Units::Items::Equipments& equips);
private:
    static Platform::Task LoadBossModel(Units::UnitType type, ModelArrived callback, bool instantiate);
    static constexpr int FirstWornPosition = 1000;
    // The slot kind an item is shown in: a ring's finger comes from its worn position.
    static Units::Items::EquipmentSlot SlotKindOf(const Units::Items::InventoryItem& item);
};

}  // namespace Corvane::Players
