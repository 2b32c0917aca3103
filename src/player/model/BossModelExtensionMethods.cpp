/*
 * Converts the player's bosses between server records and the game's own boss objects, in both
 * directions. Reading turns item records into worn items with definitions, slot positions and
 * crafted effects, then sets the skills, the experience and finally the attributes. Writing walks
 * the equipment sets and skill lists back into records. The item catalogue, the title
 * configuration and the server clock are looked up in the registry when needed, and the code
 * carries on without any of them.
 */
#include "player/model/BossModelExtensionMethods.h"

#include <vector>

#include "core/registry/Alias.h"
#include "core/registry/IServerClock.h"
#include "items/ItemCollectionAsset.h"
#include "items/config/PlayerAndBossConfigurationAsset.h"
#include "items/catalogues/GenericItem.h"
#include "items/equipment/EquipmentUtil.h"
#include "player/helpers/BossUtil.h"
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
    // Holds one position for each record, in the same order. A null or unknown record still adds a
    // 0, so that positions[i] belongs to records[i] in the second loop.
    std::vector<int> positions;
    for (const auto& record : records) {
        int position = 0;
        if (record != nullptr) {
            const auto* equip = catalogue != nullptr ? catalogue->EquipmentById(record->Id) : nullptr;
            if (equip != nullptr) {
                // The positions given to earlier records are passed in, so the result depends on
                // the order of the records.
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
        // Skipped only here, after the first loop has given the entry its position, so the indexes
        // stay aligned. The result can be shorter than the record list: three records with one
        // empty entry give two worn items.
        if (record == nullptr || record->Id == -1) continue;
        InventoryItem item;
        if (catalogue != nullptr) {
            item = catalogue->GetInventoryItemFromItem(*record);
        } else {
            item.InstanceId = record->InstanceId;
            if (record->Minerals) item.UsedMinerals = *record->Minerals;
        }
        // Set after the catalogue branch, which replaces the whole item, and before the effects,
        // which are computed from this level.
        item.UpgradeLevel = record->Upgrade;
        item.Position = positions[i];
        // An id the catalogue does not know leaves no definition to compute effects from, so this
        // step is passed over.
        if (item.Equipment != nullptr) {
            item.Effects = Units::Items::EquipmentUtil::GetCraftedEquipmentEffects(*item.Equipment, item.AlloyOrNull(), item.UpgradeLevel);
        }
        worn.push_back(std::move(item));
    }
    return worn;
}

}  // namespace

// The first configured entry with this id decides. Only the quest boss and the elite monster have
// a key of their own; another title, an unknown id or a missing configuration gives the monster
// key, so the result is never empty.
std::string BossModelExtensionMethods::TitleKey(int titleId) {
    using Configuration::BossTitle;
    const auto config = Util::Alias::Get<Configuration::PlayerAndBossConfigurationAsset>();
    if (config != nullptr) {
        for (const auto& title : config->TitleConfigs) {
            if (title.TitleId != titleId) continue;
            if (title.Title == BossTitle::QuestBoss) return "CharacterSelectionBaseTitleQuestBoss";
            if (title.Title == BossTitle::QuestEliteMonster) return "CharacterSelectionBaseTitleQuestEliteMonster";
            break;
        }
    }
    return "CharacterSelectionBaseTitleQuestMonster";
}

void BossModelExtensionMethods::FillEquipments(Units::Items::Equipments& equipments,
                                               const Wire::List<std::shared_ptr<POCO::Item>>& records, int level,
                                               int bossId, bool isPlayerBoss) {
    // An absent list is handed on as null and an empty one as an empty vector, so SetEquipments
    // can tell the two apart.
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
    boss->Title = TitleKey(bossModel.TitleId);
    try {
        boss->UnitType = BossUtil::GetUnitType(bossModel.UnitType);
    } catch (const Platform::MsgPack::DecodeError& error) {
        // A boss whose kind cannot be read keeps no kind rather than failing the whole load.
        Platform::Debug::LogError("boss " + std::to_string(bossModel.Id) + ": " + error.what());
    }
    // If the kind could not be read, the assignment above did not happen, and this is the class a
    // new boss starts with.
    boss->ClassId = static_cast<int>(boss->UnitType.Class);
    boss->SetLuckyCharm(bossModel.LuckyCharm);
    boss->SetDefeatedHeroes(bossModel.DefeatedHeroesLifetime);
    boss->DisplayRankingNotification = bossModel.DisplayRankingNotification;
    if (bossModel.LastRanking) {
        for (const auto& position : *bossModel.LastRanking) {
            // Null entries are left out, so the list can be shorter than the record's.
            if (position) boss->LastRanking.push_back({position->LevelId, position->Position});
        }
    }
    boss->Deleted = bossModel.Deleted;
    if (bossModel.CompletedChaptersIds) boss->CompletedChaptersIds = *bossModel.CompletedChaptersIds;
    // What the boss wears: its display, model and equipment attributes read these sets.
    const int level = Units::Items::ValuesUtil::GetExperienceLevel(bossModel.Experience);
    // Both sets use the level derived from experience. The closing true marks a boss of the
    // player, where a hired boss passes false.
    FillEquipments(boss->Equipments, bossModel.EquippedItems, level, boss->Id, true);
    FillEquipments(boss->SkinEquipments, bossModel.EquippedSkins, level, boss->Id, true);
    // The skills and attributes come from the catalogues: without them a boss from the server would
    // enter a level with no basic attack and never strike.
    std::vector<int> passiveIds;
    // Kept in step with the ids: the same index is one skill and its level, so a null entry adds
    // to neither list.
    std::vector<int> passiveLevels;
    if (bossModel.PassiveSkills) {
        for (const auto& passive : *bossModel.PassiveSkills) {
            if (!passive) continue;
            passiveIds.push_back(passive->Id);
            passiveLevels.push_back(passive->Level);
        }
    }
    boss->SetBasicAttacks();
    // An absent list is passed as null. The equipped skills are set right after the unlocked ones,
    // by a call that takes no arguments and so has only the boss's own state to work from.
    boss->SetUnlockedActiveSkills(bossModel.UnlockedActiveSkills ? &*bossModel.UnlockedActiveSkills : nullptr, useLocalSkillSlots);
    boss->SetEquippedActiveSkills();
    boss->SetUnlockedPassiveSkills(&passiveIds, &passiveLevels);
    boss->InitializeExperiences(bossModel.Experience);
    boss->SetUnlockedGuildSkills(bossModel.GuildSkills ? &*bossModel.GuildSkills : nullptr);
    // Stays last, when equipment, skills and experience are all in place; a step added to this
    // method that affects attributes belongs above it.
    boss->SetAllAttributeValues();
    return boss;
}

namespace {

// Writes one record for each entry of the set, in its order. An entry without an object gets the
// id -1, which WornItems skips on reading. The slot position is not written, since WornItems works
// it out again from the order.
Wire::List<std::shared_ptr<POCO::Item>> ItemRecords(const Units::Items::Equipments& equipments) {
    std::vector<std::shared_ptr<POCO::Item>> records;
    for (const Units::Items::InventoryItem& item : equipments.Equips) {
        auto record = std::make_shared<POCO::Item>();
        record->Id = item.Object != nullptr ? item.Object->Id : -1;
        record->InstanceId = item.InstanceId;
        record->Upgrade = item.UpgradeLevel;
        record->Minerals = item.UsedMinerals;
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace

// Returns null for a missing boss or one whose race is None, so a caller must check the result.
// Rank, title, last rankings, completed chapters and active skills are not copied and keep the
// record's defaults, so reading a record and writing it back does not give an equal one.
std::shared_ptr<POCO::BossModel> BossModelExtensionMethods::GetBossModel(const Units::Items::BossInformation* bossInformation) {
    if (bossInformation == nullptr || bossInformation->UnitType.Race == Units::UnitRace::None) return nullptr;
    const Units::Items::BossInformation& boss = *bossInformation;
    auto record = std::make_shared<POCO::BossModel>();
    record->Id = boss.Id;
    record->CreationTime = boss.CreationTime;
    record->Name = boss.Name;
    record->EquippedItems = ItemRecords(boss.Equipments);
    record->EquippedSkins = ItemRecords(boss.SkinEquipments);
    record->Experience = boss.TotalExperience();
    // Stamped with the server's time at the moment of conversion, not with a time kept by the
    // boss. Without a clock the field keeps its default.
    if (auto* clock = Util::Alias::Manager<Util::IServerClock>().Get()) record->LastTimeEnergyChanged = clock->ServerDateSkewed();
    record->UnitType = BossUtil::GetStringUnitType(boss.UnitType);
    // The id -1 stands for no potion.
    record->EquipedPotion = boss.EquipedPotion ? boss.EquipedPotion->Id : -1;
    record->DefeatedHeroesLifetime = boss.DefeatedHeroes();
    record->LuckyCharm = boss.LuckyCharm();
    // With no passive skills the field stays unset instead of holding an empty list.
    if (!boss.UnlockedPassiveSkills.empty()) {
        std::vector<std::shared_ptr<POCO::PassiveSkill>> passives;
        for (const auto& entry : boss.UnlockedPassiveSkills) {
            auto passive = std::make_shared<POCO::PassiveSkill>();
            // A passive without a definition is still written, with id 0 and its level, so the
            // record has as many passives as the boss.
            passive->Id = entry.SkillInfo != nullptr ? entry.SkillInfo->GetId() : 0;
            passive->Level = entry.SkillLevel;
            passives.push_back(std::move(passive));
        }
        record->PassiveSkills = std::move(passives);
    }
    if (!boss.UnlockedGuildSkills.empty()) {
        std::vector<std::int32_t> ids;
        for (const auto* skill : boss.UnlockedGuildSkills) {
            // Unlike the passives, a guild skill without a definition is dropped. If every entry
            // is null, the field is set to an empty list, not left unset.
            if (skill != nullptr) ids.push_back(skill->Id);
        }
        record->GuildSkills = std::move(ids);
    }
    return record;
}

}  // namespace Corvane::Players
