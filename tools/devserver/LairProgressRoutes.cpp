#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Answers.h"
#include "BossLevels.h"
#include "BossNameRegister.h"
#include "ContentConfiguration.h"
#include "PlayerActionRoutes.h"
#include "PlayerRecordEdits.h"
#include "Database.h"
#include "LuckyCharms.h"
#include "RecordRules.h"
#include "SkillTiers.h"
#include "Router.h"
#include "VipPrices.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/config/ActiveSkillTO.h"
#include "net/records/config/IncreaseBossRankTO.h"
#include "net/records/config/PassiveSkillTO.h"
#include "net/records/config/ResetSkillsTO.h"
#include "net/records/config/RenameBossTO.h"
#include "net/records/config/SwitchUnlockedActiveSkillsTO.h"
#include "net/records/inventory/CraftItemTO.h"
#include "net/records/inventory/EquipItemTO.h"
#include "net/records/inventory/SwitchedEquipedItemTO.h"
#include "net/records/inventory/UnequipItemTO.h"
#include "net/records/player/PlayerModel.h"
#include "net/records/vip_offers/VipTiers.h"
#include "items/formulas/ItemRounding.h"
#include "meta/vip/VipConfigSO.h"
#include "screens/lair/ClassSkillRules.h"
#include "net/records/config/UnitTypeText.h"
#include "units/skills/BossClass.h"

namespace DevServer {

namespace {

using ItemList = Wire::List<std::shared_ptr<POCO::Item>>;

POCO::Mineral* HeldMineral(POCO::PlayerModel& player, std::int32_t id) {
    if (!player.Minerals) return nullptr;
    for (const auto& m : *player.Minerals) {
        if (m && m->Id == id) return m.get();
    }
    return nullptr;
}

// The next free instance number of the player: above every piece in the inventory and on any boss.
std::int32_t NextInstanceId(const POCO::PlayerModel& player) {
    std::int32_t highest = 0;
    auto scan = [&](const ItemList& list) {
        if (!list) return;
        for (const auto& item : *list) {
            if (item) highest = std::max(highest, item->InstanceId);
        }
    };
    scan(player.Inventory);
    if (player.Bosses) {
        for (const auto& boss : *player.Bosses) {
            if (boss) scan(boss->EquippedItems);
        }
    }
    return highest + 1;
}

// The rename price of the content's boss configuration; the game charges the same one.
std::int32_t RenamePrice(const std::string& contentDir) {
    const auto bosses = ContentConfiguration::Bosses(contentDir);
    return bosses ? bosses->ChangeBossNamePrice : 0;
}

// A skill switch's price in rubies, as the game shows it on its confirmation: the configuration's
// base and its step for the tier of the new skill's place in the tree, with the discount of the
// player's VIP tier. None when the catalogue does not list the skill.
std::optional<std::int32_t> SwitchPrice(const POCO::PlayerModel& player, const std::string& contentDir, std::int32_t skillId) {
    const auto catalogue = ContentConfiguration::ReadEssential<nlohmann::json>(contentDir, "SkillCollection");
    const auto bosses = ContentConfiguration::Bosses(contentDir);
    if (!catalogue || !catalogue->is_object() || !bosses) return std::nullopt;
    const auto list = catalogue->find("ActiveSkillInfos");
    if (list == catalogue->end() || !list->is_array()) return std::nullopt;
    for (const auto& skill : *list) {
        if (!skill.is_object() || skill.value("Id", -1) != skillId) continue;
        const int base = Corvane::Lair::ClassSkillRules::SwitchBasePrice(bosses->SwitchSkillBasePrice,
                                                                         bosses->SwitchSkillPriceIncrementPerTier,
                                                                         skill.value("Position", 0));
        float percent = 0.0f;
        const auto programme =
            ContentConfiguration::Read<Corvane::VIP::VipConfigSO>(contentDir, "bundles/scriptableobjects/misc/VipConfig.json");
        if (programme && programme->Config) {
            const auto* tier = POCO::VIP::VipTiers::TierOf(*programme->Config,
                                                           POCO::VIP::VipTiers::Level(*programme->Config, player.VipData.get()));
            if (tier != nullptr && tier->PermanentRewards) percent = tier->PermanentRewards->SwitchSkillPriceMultiplier;
        }
        return Corvane::Units::Items::ItemRounding::Ceil(static_cast<float>(base) * (1.0f + percent / 100.0f));
    }
    return std::nullopt;
}

// The tree's entry of the skill catalogue for that id in "ActiveSkillInfos" or "PassiveSkillInfos",
// when it is a skill the boss's class learns in its tree (a place in it, not the class's initial
// skill); none otherwise.
std::optional<nlohmann::json> TreeSkill(const POCO::BossModel& boss, const std::string& contentDir, const char* list, std::int32_t id) {
    const auto catalogue = ContentConfiguration::ReadEssential<nlohmann::json>(contentDir, "SkillCollection");
    if (!catalogue || !catalogue->is_object() || !boss.UnitType) return std::nullopt;
    int bossClass = static_cast<int>(Corvane::Units::BossClass::Warrior);
    try {
        const auto type = POCO::UnitTypeText::Parse(boss.UnitType);
        if (type.Class == POCO::UnitClassNew::Archer) bossClass = static_cast<int>(Corvane::Units::BossClass::Archer);
        if (type.Class == POCO::UnitClassNew::Mage) bossClass = static_cast<int>(Corvane::Units::BossClass::Mage);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    const auto found = catalogue->find(list);
    if (found == catalogue->end() || !found->is_array()) return std::nullopt;
    for (const auto& skill : *found) {
        if (!skill.is_object() || skill.value("Id", -1) != id) continue;
        if (skill.value("Class", -1) != bossClass || skill.value("Position", -1) < 0 || skill.value("IsInitialSkill", false)) break;
        return skill;
    }
    return std::nullopt;
}

// A skill of a tier is within the boss's reach when the points it has used reach what its tier asks,
// as the lair's tree locks a tier: points its level gives but it has not spent open no tier. The
// class-skill tutorial's replay sends its passive first, whose point opens the active's tier.
bool ReachesTier(const POCO::BossModel& boss, const nlohmann::json& skill, const std::string& contentDir) {
    return BossLevels::UsedSkillPoints(boss) >= SkillTiers::RequirementOf(contentDir, skill.value("Position", 0));
}

// The piece worn is the stored one of the instance named: the request names which piece, never what
// it is (its id, upgrade or minerals).
Outcome Equip(POCO::PlayerModel& player, std::int32_t bossId, const std::shared_ptr<POCO::Item>& newItem,
              const std::shared_ptr<POCO::Item>& oldItem) {
    auto boss = PlayerRecordEdits::BossOf(player, bossId);
    if (!boss) return Outcome::Refused(400, "no such boss");
    auto piece = newItem ? PlayerRecordEdits::Take(player.Inventory, newItem->InstanceId) : nullptr;
    if (!piece) return Outcome::Refused(409, "the piece is not in the inventory");
    if (oldItem) {
        auto worn = PlayerRecordEdits::Take(boss->EquippedItems, oldItem->InstanceId);
        if (!worn) return Outcome::Refused(409, "the boss does not wear the old piece");
        PlayerRecordEdits::Put(player.Inventory, std::move(worn));
    }
    PlayerRecordEdits::Put(boss->EquippedItems, std::move(piece));
    return {};
}

}  // namespace

// The lair's progress as the stored player keeps it: unlocked skills, learned and upgraded passive
// skills, inventory cells bought for their rubies, a rename that costs its rubies,
// an unknown boss refused as the other boss actions refuse it (400), a conflict with the stored player 409;
// crafting and the boss's equipment. Registered after the routes that only acknowledge these actions,
// so these answers are the ones served.
void AddLairProgressRoutes(Router& router) {
    // An active skill of the boss's tree, for one of its skill points.
    AddAction<TO::Skills::ActiveSkillTO>(
        router, "unlock_active_skill", [](const TO::Skills::ActiveSkillTO& r, POCO::PlayerModel& p, RequestContext& context) {
            auto boss = PlayerRecordEdits::BossOf(p, r.BossId);
            if (!boss) return Outcome::Refused(400, "no such boss");
            const auto skill = TreeSkill(*boss, context.ContentDir, "ActiveSkillInfos", r.ActiveSkillId);
            if (!skill) return Outcome::Refused(409, "skill " + std::to_string(r.ActiveSkillId) + " is not one of the boss's tree");
            if (!ReachesTier(*boss, *skill, context.ContentDir)) return Outcome::Refused(409, "the boss's used points do not reach the skill's tier");
            auto& unlocked = boss->UnlockedActiveSkills ? *boss->UnlockedActiveSkills : boss->UnlockedActiveSkills.emplace();
            if (std::find(unlocked.begin(), unlocked.end(), r.ActiveSkillId) != unlocked.end()) {
                return Outcome::Refused(409, "the skill is unlocked already");
            }
            if (BossLevels::SkillPointsLeft(*boss, context.ContentDir) <= 0) return Outcome::Refused(409, "the boss has no skill point left");
            unlocked.push_back(r.ActiveSkillId);
            return Outcome{};
        });
    // An unlocked active skill given up for another of the catalogue, for the switch's price: a boss
    // that has not unlocked the old one, holds the new one already, or a player short of the rubies
    // is refused and nothing changes.
    AddAction<TO::Skills::SwitchUnlockedActiveSkillsTO>(
        router, "switch_unlocked_active_skill",
        [](const TO::Skills::SwitchUnlockedActiveSkillsTO& r, POCO::PlayerModel& p, RequestContext& context) {
            auto boss = PlayerRecordEdits::BossOf(p, r.BossId);
            if (!boss) return Outcome::Refused(400, "no such boss");
            auto& unlocked = boss->UnlockedActiveSkills ? *boss->UnlockedActiveSkills : boss->UnlockedActiveSkills.emplace();
            const auto old = std::find(unlocked.begin(), unlocked.end(), r.OldActiveSkillId);
            if (old == unlocked.end()) return Outcome::Refused(409, "the skill given up is not unlocked");
            if (std::find(unlocked.begin(), unlocked.end(), r.NewActiveSkillId) != unlocked.end()) {
                return Outcome::Refused(409, "the new skill is unlocked already");
            }
            const auto skill = TreeSkill(*boss, context.ContentDir, "ActiveSkillInfos", r.NewActiveSkillId);
            if (!skill) return Outcome::Refused(409, "skill " + std::to_string(r.NewActiveSkillId) + " is not one of the boss's tree");
            if (!ReachesTier(*boss, *skill, context.ContentDir)) return Outcome::Refused(409, "the boss's used points do not reach the skill's tier");
            const auto price = SwitchPrice(p, context.ContentDir, r.NewActiveSkillId);
            if (!price) return Outcome::Refused(409, "the catalogue has no skill " + std::to_string(r.NewActiveSkillId));
            if (*price > p.HardCurrency) return Outcome::Refused(409, "the switch costs " + std::to_string(*price) + " rubies");
            p.HardCurrency -= std::max(*price, 0);
            *old = r.NewActiveSkillId;
            return Outcome{};
        });
    // A passive skill of the boss's tree learned at level 1, for one of its skill points; one the
    // boss knows already is refused.
    AddAction<TO::Skills::PassiveSkillTO>(
        router, "unlock_passive_skill", [](const TO::Skills::PassiveSkillTO& r, POCO::PlayerModel& p, RequestContext& context) {
            auto boss = PlayerRecordEdits::BossOf(p, r.BossId);
            if (!boss) return Outcome::Refused(400, "no such boss");
            const auto entry = TreeSkill(*boss, context.ContentDir, "PassiveSkillInfos", r.PassiveSkillId);
            if (!entry) return Outcome::Refused(409, "skill " + std::to_string(r.PassiveSkillId) + " is not one of the boss's tree");
            if (!ReachesTier(*boss, *entry, context.ContentDir)) return Outcome::Refused(409, "the boss's used points do not reach the skill's tier");
            auto& learned = boss->PassiveSkills ? *boss->PassiveSkills : boss->PassiveSkills.emplace();
            const bool known = std::any_of(learned.begin(), learned.end(),
                                           [&](const auto& s) { return s && s->Id == r.PassiveSkillId; });
            if (known) return Outcome::Refused(409, "the skill is learned already");
            if (BossLevels::SkillPointsLeft(*boss, context.ContentDir) <= 0) return Outcome::Refused(409, "the boss has no skill point left");
            auto skill = std::make_shared<POCO::PassiveSkill>();
            skill->Id = r.PassiveSkillId;
            skill->Level = 1;
            learned.push_back(std::move(skill));
            return Outcome{};
        });
    // A learned passive skill one level up to the catalogue's `MaxLevel`, for one skill point.
    AddAction<TO::Skills::PassiveSkillTO>(
        router, "upgrade_passive_skill", [](const TO::Skills::PassiveSkillTO& r, POCO::PlayerModel& p, RequestContext& context) {
            auto boss = PlayerRecordEdits::BossOf(p, r.BossId);
            if (!boss) return Outcome::Refused(400, "no such boss");
            const auto entry = TreeSkill(*boss, context.ContentDir, "PassiveSkillInfos", r.PassiveSkillId);
            if (boss->PassiveSkills) {
                for (const auto& skill : *boss->PassiveSkills) {
                    if (!skill || skill->Id != r.PassiveSkillId) continue;
                    if (!entry || skill->Level >= entry->value("MaxLevel", 0)) return Outcome::Refused(409, "the skill is at its last level");
                    if (BossLevels::SkillPointsLeft(*boss, context.ContentDir) <= 0) return Outcome::Refused(409, "the boss has no skill point left");
                    ++skill->Level;
                    return Outcome{};
                }
            }
            return Outcome::Refused(409, "the skill is not learned");
        });
    // A reset forgets every skill learned: the class's initial skill, which the record leaves out, is
    // all the boss keeps.
    AddAction<TO::Skills::ResetSkillsTO>(
        router, "reset_skills", [](const TO::Skills::ResetSkillsTO& r, POCO::PlayerModel& p, RequestContext&) {
            auto boss = PlayerRecordEdits::BossOf(p, r.BossId);
            if (!boss) return Outcome::Refused(400, "no such boss");
            boss->UnlockedActiveSkills.reset();
            boss->PassiveSkills.reset();
            return Outcome{};
        });
    // More inventory cells for the content's price in rubies (its base and its step per upgrade
    // bought, after the VIP tier's discount); a purse short of it is refused and nothing changes.
    router.Add("POST", "api/player/upgrade_inventory_size", [](RequestContext& context) {
        auto id = Answers::ReadText(context.Body);
        if (!id) return Reply::Text(400, "the body of upgrade_inventory_size is the player's id");
        const auto editing = context.Db->EditLock();
        const auto stored = context.Db->PlayerById(*id);
        auto player = stored.empty() ? nullptr
                                     : Answers::Read<POCO::PlayerModel>(std::string_view(
                                           reinterpret_cast<const char*>(stored.data()), stored.size()));
        if (!player) return Reply::Text(404, "no player " + *id);
        const auto bosses = ContentConfiguration::Bosses(context.ContentDir);
        const std::int64_t base =
            bosses ? bosses->InventorySlotBasePrice + static_cast<std::int64_t>(player->InventoryUpgrades) * bosses->InventorySlotIncrementPerUpgrade : 0;
        const std::int64_t price = std::max<std::int64_t>(
            0, VipPrices::WithDiscount(base, VipPrices::Percent(*player, context.ContentDir,
                                                                &POCO::VIP::VipPermanentRewardBundle::InvetoryUpgradePriceMultiplier)));
        if (!RecordRules::Add(player->HardCurrency, -price)) {
            return Reply::Text(409, "upgrade_inventory_size: the upgrade costs " + std::to_string(price) + " rubies");
        }
        ++player->InventoryUpgrades;
        if (!context.Db->SavePlayer(*player->Id, Wire::MessagePackSerializer::Serialize(*player, Answers::Resolver()))) {
            return Reply::Text(500, "the player could not be stored");
        }
        return Reply::Record(Answers::ReturnPackage(context.Answer));
    });
    AddAction<TO::Bosses::RenameBossTO>(
        router, "rename_boss", [](const TO::Bosses::RenameBossTO& r, POCO::PlayerModel& p, RequestContext& context) {
            auto boss = PlayerRecordEdits::BossOf(p, r.BossId);
            if (!boss) return Outcome::Refused(400, "no such boss");
            if (!r.NewName || r.NewName->empty()) return Outcome::Refused(400, "no name");
            if (BossNameRegister::InUse(*context.Db, *r.NewName, *p.Id, boss->Id)) return Outcome::Business(BossNameRegister::NameInUse);
            const std::int64_t price = std::max<std::int64_t>(
                0, VipPrices::WithDiscount(RenamePrice(context.ContentDir),
                                           VipPrices::Percent(p, context.ContentDir, &POCO::VIP::VipPermanentRewardBundle::RenameBossPriceMultiplier)));
            if (!RecordRules::Add(p.HardCurrency, -price)) return Outcome::Refused(409, "the rename costs " + std::to_string(price) + " rubies");
            boss->Name = r.NewName;
            return Outcome{};
        });
    // A craft is the catalogue's recipe the player holds the fragments of, its alloy filling the
    // recipe's mineral slots with minerals the player holds: the server charges the alloy's minerals
    // and makes the piece itself (the recipe's id, no upgrade, the alloy), under a new instance
    // number. A list of minerals to charge that is not the alloy's is refused, as is any shortfall.
    AddAction<TO::Craft::CraftItemTO>(
        router, "craft_item",
        [](const TO::Craft::CraftItemTO& r, POCO::PlayerModel& p, RequestContext& context) {
            if (!r.Item) return Outcome::Refused(400, "no piece");
            const auto recipe = ContentConfiguration::RecipeOf(context.ContentDir, r.Item->Id);
            if (!recipe) return Outcome::Refused(409, "no recipe " + std::to_string(r.Item->Id) + " in the catalogue");
            const POCO::Fragment* fragments = nullptr;
            for (const auto& f : p.Fragments.value_or(std::vector<std::shared_ptr<POCO::Fragment>>{})) {
                if (f && f->Id == r.Item->Id) fragments = f.get();
            }
            if (fragments == nullptr || fragments->Quantity < recipe->FragmentsNeeded) {
                return Outcome::Refused(409, "the player holds too few fragments of recipe " + std::to_string(r.Item->Id));
            }
            const std::vector<std::int32_t> alloy = r.Item->Minerals.value_or(std::vector<std::int32_t>{});
            if (static_cast<int>(alloy.size()) != recipe->MineralSlots) {
                return Outcome::Refused(409, "recipe " + std::to_string(r.Item->Id) + " takes " + std::to_string(recipe->MineralSlots) + " minerals");
            }
            std::map<std::int32_t, std::int64_t> charge;
            for (const std::int32_t mineral : alloy) ++charge[mineral];
            if (r.MineralsToDiscount) {
                std::map<std::int32_t, std::int64_t> named;
                for (const auto& spent : *r.MineralsToDiscount) {
                    if (spent) named[spent->Id] += spent->Quantity;
                }
                if (named != charge) return Outcome::Refused(409, "the minerals to charge are not the alloy's");
            }
            for (const auto& [mineral, quantity] : charge) {
                const auto* held = HeldMineral(p, mineral);
                if (held == nullptr || held->Quantity < quantity) return Outcome::Refused(409, "too few of mineral " + std::to_string(mineral));
            }
            for (const auto& [mineral, quantity] : charge) {
                for (auto& m : *p.Minerals) {
                    if (m && m->Id == mineral) m->Quantity -= static_cast<std::int32_t>(quantity);
                }
            }
            if (p.Minerals) std::erase_if(*p.Minerals, [](const auto& m) { return m && m->Quantity <= 0; });
            auto piece = std::make_shared<POCO::Item>();
            piece->Id = r.Item->Id;
            piece->Upgrade = 0;
            piece->Minerals = alloy;
            piece->InstanceId = NextInstanceId(p);
            PlayerRecordEdits::Put(p.Inventory, std::move(piece));
            // The crafts count here, one a craft as the client counts them, not from a saved record.
            RecordRules::Count(p.CraftItemsLifeTime, 1);
            return Outcome{};
        },
        [](const TO::Craft::CraftItemTO&, POCO::PlayerModel& p, RequestContext& context) {
            return Answers::Write(*p.Inventory->back(), context.Answer);
        });
    AddAction<TO::Equipment::EquipItemTO>(
        router, "equip_item", [](const TO::Equipment::EquipItemTO& r, POCO::PlayerModel& p, RequestContext&) {
            return Equip(p, r.BossId, r.Item, nullptr);
        });
    AddAction<TO::Equipment::SwitchedEquipedItemTO>(
        router, "switch_equiped_item",
        [](const TO::Equipment::SwitchedEquipedItemTO& r, POCO::PlayerModel& p, RequestContext&) {
            return Equip(p, r.BossId, r.NewItem, r.OldItem);
        });
    AddAction<TO::Equipment::UnequipItemTO>(
        router, "unequip_item", [](const TO::Equipment::UnequipItemTO& r, POCO::PlayerModel& p, RequestContext&) {
            auto boss = PlayerRecordEdits::BossOf(p, r.BossId);
            if (!boss) return Outcome::Refused(400, "no such boss");
            auto worn = r.Item ? PlayerRecordEdits::Take(boss->EquippedItems, r.Item->InstanceId) : nullptr;
            if (!worn) return Outcome::Refused(409, "the boss does not wear the piece");
            PlayerRecordEdits::Put(p.Inventory, std::move(worn));
            return Outcome{};
        });
}

namespace {
// The boss configuration's experience table holds this many levels for each rank.
constexpr std::size_t RankUpLevelsPerRank = 60;
}  // namespace

// A boss at the cap of its rank goes up one rank (never past the configuration's rank cap) and starts
// again at the new rank's first level, as the game does on its side before it asks; an unknown boss
// is refused (400), a rank whose first level the table lacks 409.
void AddBossRankRoutes(Router& router) {
    AddAction<TO::Bosses::IncreaseBossRankTO>(
        router, "increase_boss_rank", [](const TO::Bosses::IncreaseBossRankTO& r, POCO::PlayerModel& p, RequestContext& context) {
            auto boss = PlayerRecordEdits::BossOf(p, r.BossId);
            if (!boss) return Outcome::Refused(400, "no such boss");
            const auto bosses = ContentConfiguration::Bosses(context.ContentDir);
            if (!bosses) return Outcome::Refused(409, "the content has no boss configuration");
            // The client offers the rank-up only to a boss at the level its rank's experience cap
            // reaches: a rank-up before it would be its rank's levels for nothing.
            if (const auto& caps = bosses->LevelCapByRank; !caps.empty()) {
                POCO::BossModel atCap = *boss;
                const bool inTable = boss->Rank >= 0 && static_cast<std::size_t>(boss->Rank) < caps.size();
                atCap.Experience = inTable ? caps[static_cast<std::size_t>(boss->Rank)] : caps.front();
                if (BossLevels::ExperienceLevel(*boss, *bosses) < BossLevels::ExperienceLevel(atCap, *bosses)) {
                    return Outcome::Refused(409, "the boss has not reached its rank's level cap");
                }
            }
            const int rank = std::clamp(boss->Rank + 1, 0, std::max(bosses->RankCap, 0));
            const std::size_t entry = static_cast<std::size_t>(rank) * RankUpLevelsPerRank;
            if (entry >= bosses->ExperienceLevels.size()) return Outcome::Refused(409, "rank " + std::to_string(rank) + " starts past the table");
            boss->Rank = rank;
            boss->Experience = bosses->ExperienceLevels[entry].MinAccumulatedExperience;
            // The client fills the ranked-up boss's lucky charms to the cap of its new level.
            LuckyCharms::SetToCap(*boss, p, context.ContentDir);
            return Outcome{};
        });
}

}  // namespace DevServer
