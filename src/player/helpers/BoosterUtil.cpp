/*
 * Maps a booster id to its kind through fixed id ranges and builds the equipment sets previewed
 * for a boss. The kind picks the path: a shop-static id turns the caller's fragment ids into one
 * set, while any other id, even one without a kind, goes through a catalogue search by class and
 * tier. Both paths fill the result with EquipmentConfig values, not with pointers into the
 * catalogue.
 */
#include "player/helpers/BoosterUtil.h"

#include "core/registry/Alias.h"
#include "items/ItemCollectionAsset.h"
#include "items/config/PlayerAndBossConfigurationAsset.h"
#include "platform/log/LogSink.h"
#include "player/helpers/ItemUtil.h"

namespace Corvane::Players {

std::optional<POCO::BoosterType> BoosterUtil::GetTypeById(int id) {
    using POCO::BoosterType;
    // Tested from the highest bound down, so the first bound passed decides: 1500 fails 1999,
    // passes 999 and is ShopDynamic. In another order a low bound would catch the higher ids.
    if (id > 39999) return BoosterType::ShopStatic;
    if (id > 29999) return BoosterType::FreeChestDynamic;
    if (id > 19999) return BoosterType::GuildRaidTreasureDynamic;
    if (id > 9999) return BoosterType::GuildRaidDynamic;
    if (id > 1999) return BoosterType::LiveOpsDynamic;
    if (id > 999) return BoosterType::ShopDynamic;
    if (id > 199) return BoosterType::LiveOpsStatic;
    if (id > 0) return BoosterType::LevelStatic;
    Platform::Debug::LogError("Invalid booster type");
    return std::nullopt;
}

bool BoosterUtil::IsStatic(int id) {
    const auto type = GetTypeById(id);
    return type && static_cast<int>(*type) < 100;
}

BoosterEquipmentSets BoosterUtil::GetEquipmentListByUnitType(int boosterId, Units::Items::EquipmentTier boosterTier,
                                                             const std::vector<int>& staticFragments,
                                                             const Units::UnitType& unitType, int bossRank) {
    using Units::Items::EquipmentConfig;
    using Units::Items::EquipmentSlot;
    BoosterEquipmentSets result;
    const auto items = Util::Alias::Get<Units::Items::ItemCollectionAsset>();
    const auto config = Util::Alias::Get<Configuration::PlayerAndBossConfigurationAsset>();
    // This stands before the branch, so a shop-static booster also gives no sets when just the
    // configuration is missing.
    if (!items || !config) return result;
    if (GetTypeById(boosterId) == POCO::BoosterType::ShopStatic) {
        BoosterEquipmentList set;
        for (int id : staticFragments) {
            const EquipmentConfig* equipment = items->EquipmentById(id);
            if (equipment == nullptr) continue;
            EquipmentConfig typed = equipment->Clone();
            // The type is written to the clone, which leaves the catalogue's own entry as it was.
            typed.Type = unitType.CopyObject();
            set.List.push_back(std::move(typed));
        }
        // Unknown ids are skipped above, yet the set is added even when empty, so this path gives
        // exactly one set.
        result.Sets.push_back(std::move(set));
        return result;
    }
    Units::Items::EquipmentTier tier = boosterTier;
    if (bossRank >= config->RankCap && tier > config->MaxBossSetTierForLastRank) tier = config->MaxBossSetTierForLastRank;
    constexpr int PreviewSetIndex = 3;
    const auto ofTheSet = [](const EquipmentConfig& e, bool weapon) {
        return !ItemUtil::IsTrinket(e.Id) && (e.Slot == EquipmentSlot::Weapon) == weapon && e.SetIndex == PreviewSetIndex;
    };
    Units::UnitType ownClass = unitType.CopyObject();
    ownClass.Spec = Units::UnitSpec::AnySpec;
    std::vector<const EquipmentConfig*> weapons;
    for (const EquipmentConfig* e :
         items->EquipmentByTierByUnitType(ownClass, tier, Units::Items::EquipmentSource::Campaign, bossRank, false)) {
        if (e != nullptr && ofTheSet(*e, true)) weapons.push_back(e);
    }
    // Weapons are paired by position, not by class: three classes and two weapons give armour,
    // weapon, armour, weapon, armour. Weapons beyond the class count are dropped, and a class
    // without matching armour still adds an empty set.
    for (std::size_t i = 0; i < config->AvailableClasses.size(); ++i) {
        Units::UnitType ofClass = ownClass;
        ofClass.Class = config->AvailableClasses[i];
        BoosterEquipmentList armour;
        for (const EquipmentConfig* e :
             items->EquipmentByTierByUnitType(ofClass, tier, Units::Items::EquipmentSource::Campaign, bossRank, false)) {
            if (e != nullptr && ofTheSet(*e, false)) armour.List.push_back(*e);
        }
        result.Sets.push_back(std::move(armour));
        if (i < weapons.size()) result.Sets.push_back(BoosterEquipmentList{{*weapons[i]}});
    }
    return result;
}

}  // namespace Corvane::Players
