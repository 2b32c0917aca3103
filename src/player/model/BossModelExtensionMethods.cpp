#include "player/model/BossModelExtensionMethods.h"

#include <vector>

#include "core/registry/Alias.h"
#include "items/ItemCollectionAsset.h"
#include "items/equipment/EquipmentUtil.h"
#include "net/records/config/UnitTypeText.h"
#include "items/formulas/ValuesUtil.h"
#include "platform/log/LogSink.h"
#include "platform/msgpack/DecodeError.h"

namespace Corvane::Players {

namespace {

using Units::Items::InventoryItem;

// The items of a server record list as worn items, with the positions of their slots (the records
// carry none) and their crafted names and effects from the item catalogue. An empty entry (id -1)
// takes no item; without the catalogue, or for an id it does not know, a piece keeps its identity,
// upgrade and minerals (so nothing the player owns is dropped) but has no definition.
std::vector<InventoryItem> WornItems(const std::vector<std::shared_ptr<POCO::Item>>& records) {
    const auto catalogue = Util::Alias::Get<Units::Items::ItemCollectionAsset>();
    std::vector<int> positions;
    for (const auto& record : records) {
        int position = 0;
        if (record != nullptr) {
            const auto* equip = catalogue != nullptr ? catalogue->EquipmentById(record->Id) : nullptr;
            if (equip != nullptr) {
                position = Units::Items::Equipments::PositionAmong(*equip, positions);
            } else {
                Platform::Debug::LogError(catalogue == nullptr ? "Item collection is null!" : "equip is null!");
            }
        }
        positions.push_back(position);
    }
    std::vector<InventoryItem> worn;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const POCO::Item* record = records[i].get();
        if (record == nullptr || record->Id == -1) continue;
        InventoryItem item;
        if (catalogue != nullptr) {
            item = catalogue->GetInventoryItemFromItem(*record);
        } else {
            item.InstanceId = record->InstanceId;
            if (record->Minerals) item.UsedMinerals = *record->Minerals;
        }
        item.UpgradeLevel = record->Upgrade;
        item.Position = positions[i];
        if (item.Equipment != nullptr) {
            item.Effects = Units::Items::EquipmentUtil::GetCraftedEquipmentEffects(*item.Equipment, item.AlloyOrNull(), item.UpgradeLevel);
        }
        worn.push_back(std::move(item));
    }
    return worn;
}

}  // namespace

void BossModelExtensionMethods::FillEquipments(Units::Items::Equipments& equipments,
                                               const Wire::List<std::shared_ptr<POCO::Item>>& records, int level,
                                               int bossId, bool isPlayerBoss) {
    if (!records) {
        equipments.SetEquipments(nullptr, level, bossId, isPlayerBoss);
        return;
    }
    const std::vector<InventoryItem> worn = WornItems(*records);
    equipments.SetEquipments(&worn, level, bossId, isPlayerBoss);
}

std::shared_ptr<Units::Items::BossInformation> BossModelExtensionMethods::GetBossInformation(
    const POCO::BossModel& bossModel, bool useLocalSkillSlots) {
    auto boss = std::make_shared<Units::Items::BossInformation>();
    boss->Id = bossModel.Id;
    boss->CreationTime = bossModel.CreationTime;
    boss->Name = bossModel.Name.value_or(std::string());
    boss->Rank = bossModel.Rank;
    POCO::UnitType type;
    try {
        type = POCO::UnitTypeText::Parse(bossModel.UnitType);
    } catch (const Platform::MsgPack::DecodeError& error) {
        // A boss whose kind cannot be read keeps no kind rather than failing the whole load.
        Platform::Debug::LogError("boss " + std::to_string(bossModel.Id) + ": " + error.what());
    }
    boss->UnitType.Controller = static_cast<Units::UnitController>(type.Controller);
    boss->UnitType.Race = static_cast<Units::UnitRace>(type.Race);
    boss->UnitType.Class = static_cast<Units::UnitClassNew>(type.Class);
    boss->UnitType.Spec = static_cast<Units::UnitSpec>(type.Spec);
    boss->UnitType.Special = static_cast<Units::UnitSpecial>(type.Special);
    boss->ClassId = static_cast<int>(type.Class);
    boss->SetLuckyCharm(bossModel.LuckyCharm);
    boss->SetDefeatedHeroes(bossModel.DefeatedHeroesLifetime);
    boss->DisplayRankingNotification = bossModel.DisplayRankingNotification;
    if (bossModel.LastRanking) {
        for (const auto& position : *bossModel.LastRanking) {
            if (position) boss->LastRanking.push_back({position->LevelId, position->Position});
        }
    }
    boss->Deleted = bossModel.Deleted;
    if (bossModel.CompletedChaptersIds) boss->CompletedChaptersIds = *bossModel.CompletedChaptersIds;
    // What the boss wears: its display, model and equipment attributes read these sets.
    const int level = Units::Items::ValuesUtil::GetExperienceLevel(bossModel.Experience);
    FillEquipments(boss->Equipments, bossModel.EquippedItems, level, boss->Id, true);
    FillEquipments(boss->SkinEquipments, bossModel.EquippedSkins, level, boss->Id, true);
    // The skills and attributes come from the catalogues: without them a boss from the server would
    // enter a level with no basic attack and never strike.
    std::vector<int> passiveIds;
    std::vector<int> passiveLevels;
    if (bossModel.PassiveSkills) {
        for (const auto& passive : *bossModel.PassiveSkills) {
            if (!passive) continue;
            passiveIds.push_back(passive->Id);
            passiveLevels.push_back(passive->Level);
        }
    }
    boss->SetBasicAttacks();
    boss->SetUnlockedActiveSkills(bossModel.UnlockedActiveSkills ? &*bossModel.UnlockedActiveSkills : nullptr, useLocalSkillSlots);
    boss->SetEquippedActiveSkills();
    boss->SetUnlockedPassiveSkills(&passiveIds, &passiveLevels);
    boss->InitializeExperiences(bossModel.Experience);
    boss->SetUnlockedGuildSkills(bossModel.GuildSkills ? &*bossModel.GuildSkills : nullptr);
    boss->SetAllAttributeValues();
    return boss;
}

}  // namespace Corvane::Players
