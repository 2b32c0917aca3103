/*
 * Builds raid chests and pays rewards into a stored player and the boss that earned them. Slots
 * and experience caps come from the content's configurations, read once per folder and shared by
 * all requests behind a mutex. Pay changes both records in place and can return false partway,
 * with some amounts already added, so the caller must then drop the records and store nothing.
 * Fits has to be asked before Pay, because it counts the slots that are free before the pieces go
 * in.
 */
#include "RewardPayments.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "ContentConfiguration.h"
#include "LuckyCharms.h"
#include "PlayerRecordEdits.h"
#include "RecordRules.h"
#include "items/config/PlayerAndBossConfigurationAsset.h"
#include "items/config/UnitConfigurationAsset.h"

namespace DevServer {

namespace {

constexpr std::int32_t ChestEquipmentId = 1000;
constexpr std::int32_t ChestMineralId = 1;

// What the content's configurations bound: the inventory's slots and the boss experience cap of
// each rank. A content folder without them sets no bound.
struct ContentBounds {
    std::optional<Corvane::Configuration::UnitConfigurationAsset> Units;
    std::vector<int> LevelCapByRank;

    // Base slots and those of the upgrades bought, never beyond the most there can be.
    std::optional<std::int32_t> InventorySlots(const POCO::PlayerModel& player) const {
        if (!Units) return std::nullopt;
        // With 50 base slots, 10 per upgrade and a maximum of 100, 3 upgrades give 80 slots and 7
        // give 100, not 120. A negative upgrade count counts as none.
        return std::min(Units->InventoryMaxSlots,
                        Units->InventoryBaseSlots + std::max(0, player.InventoryUpgrades) * Units->InventorySlotsPerUpgrade);
    }
    // The accumulated experience a boss of the rank stops at; a rank outside the table has the first rank's.
    std::optional<std::int32_t> ExperienceCap(std::int32_t rank) const {
        if (LevelCapByRank.empty()) return std::nullopt;
        // Ranks count from 0: in a table of 3 entries, ranks 0 to 2 read their own, while 3 or -1
        // falls through to entry 0.
        if (rank >= 0 && static_cast<std::size_t>(rank) < LevelCapByRank.size()) return LevelCapByRank[static_cast<std::size_t>(rank)];
        return LevelCapByRank.front();
    }

    static ContentBounds Of(const std::string& contentDir) {
        // Held through the read as well, so two requests for a new folder read it once. The bounds
        // are returned as a copy that needs no lock. A kept entry is not read again, so changed
        // configuration files show only after a restart.
        std::lock_guard lock(mutex_);
        auto found = byFolder_.find(contentDir);
        if (found == byFolder_.end()) found = byFolder_.emplace(contentDir, Read(contentDir)).first;
        return found->second;
    }

private:
    static ContentBounds Read(const std::string& contentDir) {
        ContentBounds bounds;
        bounds.Units = ContentConfiguration::ReadEssential<Corvane::Configuration::UnitConfigurationAsset>(contentDir, "UnitConfiguration");
        if (const auto bosses = ContentConfiguration::Bosses(contentDir)) {
            bounds.LevelCapByRank = bosses->LevelCapByRank;
        }
        return bounds;
    }

    static inline std::mutex mutex_;
    static inline std::map<std::string, ContentBounds> byFolder_;
};

// The pieces a reward gives, loose and in its chests.
std::size_t PiecesOf(const POCO::RewardInfo& reward) {
    // Only pieces take slots; minerals go onto stacks of their own and are not counted.
    std::size_t pieces = reward.Items ? reward.Items->size() : 0;
    if (reward.BoosterReward) {
        for (const auto& booster : *reward.BoosterReward) {
            if (booster && booster->Items) pieces += booster->Items->size();
        }
    }
    return pieces;
}

// Whether every piece of the reward finds a free slot of the player's inventory.
bool FitsIn(const POCO::RewardInfo& reward, const POCO::PlayerModel& player, const ContentBounds& bounds) {
    const auto slots = bounds.InventorySlots(player);
    if (!slots) return true;
    const std::size_t held = player.Inventory ? player.Inventory->size() : 0;
    // An inventory already past its slots has 0 free: 52 held of 50 would otherwise wrap to a huge
    // unsigned difference. A reward without pieces still fits then.
    const std::size_t free = held < static_cast<std::size_t>(std::max(0, *slots)) ? static_cast<std::size_t>(*slots) - held : 0;
    return PiecesOf(reward) <= free;
}

// The same rewards again, the pieces numbered anew after the player's own.
POCO::RewardInfo RenumberedAfter(POCO::RewardInfo reward, const POCO::PlayerModel& player) {
    // One counter runs through the loose pieces and then the chests, so no two share a number:
    // after a highest of 40, two loose pieces and one in a chest become 41, 42 and 43.
    std::int32_t instanceId = RewardPayments::HighestInstanceId(player);
    const auto renumber = [&](Wire::List<std::shared_ptr<POCO::Item>>& items) {
        if (!items) return;
        for (auto& item : *items) {
            if (!item) continue;
            // Copying the reward copies only its pointers, so each piece is cloned before it is
            // numbered; otherwise the caller's own reward would change too.
            item = std::make_shared<POCO::Item>(*item);
            item->InstanceId = ++instanceId;
        }
    };
    renumber(reward.Items);
    if (reward.BoosterReward) {
        for (auto& booster : *reward.BoosterReward) {
            if (!booster) continue;
            // The chest is cloned first because its list of pieces lives inside the shared object.
            booster = std::make_shared<POCO::BoosterReward>(*booster);
            renumber(booster->Items);
        }
    }
    return reward;
}

bool AddMinerals(POCO::PlayerModel& player, const Wire::List<std::shared_ptr<POCO::Mineral>>& minerals) {
    if (!minerals) return true;
    if (!player.Minerals) player.Minerals.emplace();
    for (const auto& mineral : *minerals) {
        if (!mineral) continue;
        auto stack = std::find_if(player.Minerals->begin(), player.Minerals->end(),
                                  [&](const auto& m) { return m && m->Id == mineral->Id; });
        if (stack == player.Minerals->end()) {
            // The new stack is a copy, because a later mineral of the same id raises it: five
            // chests with 1 each make one stack of 5, while the reward, which the raid routes
            // still send as their answer, keeps its quantities of 1.
            player.Minerals->push_back(std::make_shared<POCO::Mineral>(*mineral));
        } else if (!RecordRules::Add((*stack)->Quantity, mineral->Quantity)) {
            return false;
        }
    }
    return true;
}

// Pieces go into the inventory while it has slots, and wait in the player's overflow after that.
void AddItems(POCO::PlayerModel& player, const Wire::List<std::shared_ptr<POCO::Item>>& items, const ContentBounds& bounds) {
    if (!items) return;
    if (!player.Inventory) player.Inventory.emplace();
    const auto slots = bounds.InventorySlots(player);
    for (const auto& item : *items) {
        if (!item) continue;
        // Tested anew for each piece, as the inventory grows in this loop: with 2 slots free, the
        // third piece goes to the overflow.
        if (!slots || player.Inventory->size() < static_cast<std::size_t>(std::max(0, *slots))) {
            // The piece is shared with the reward, not copied, so a later change through the
            // player shows in both.
            player.Inventory->push_back(item);
            continue;
        }
        if (!player.OverloadedItems) player.OverloadedItems = std::make_shared<POCO::OverloadedItems>();
        if (!player.OverloadedItems->Items) player.OverloadedItems->Items.emplace();
        player.OverloadedItems->Items->push_back(item);
    }
}

// Pays a reward into the stored player and the boss that earned it.
bool PayIn(POCO::PlayerModel& player, POCO::BossModel& boss, const POCO::RewardInfo& reward, const ContentBounds& bounds) {
    if (!PlayerRecordEdits::PayCurrencies(player, boss, reward)) return false;
    // Runs after the currencies are paid, so it sees the new total. Experience past the cap is
    // cut, not refused: 1050 under a cap of 1000 becomes 1000.
    if (const auto cap = bounds.ExperienceCap(boss.Rank); cap && boss.Experience > *cap) boss.Experience = std::max(0, *cap);
    AddItems(player, reward.Items, bounds);
    if (!AddMinerals(player, reward.Minerals)) return false;
    if (reward.BoosterReward) {
        for (const auto& booster : *reward.BoosterReward) {
            if (!booster) continue;
            AddItems(player, booster->Items, bounds);
            if (!AddMinerals(player, booster->Minerals)) return false;
        }
    }
    return true;
}

}  // namespace

// The caller supplies an unused instance number, as RaidRewards does by counting on from
// HighestInstanceId.
std::shared_ptr<POCO::BoosterReward> RewardPayments::Chest(std::int32_t boosterId, std::int32_t instanceId) {
    auto booster = std::make_shared<POCO::BoosterReward>();
    booster->BoosterId = boosterId;
    auto item = std::make_shared<POCO::Item>();
    item->InstanceId = instanceId;
    item->Id = ChestEquipmentId;
    item->Minerals.emplace();
    booster->Items.emplace(std::vector{item});
    auto mineral = std::make_shared<POCO::Mineral>();
    mineral->Id = ChestMineralId;
    mineral->Quantity = 1;
    booster->Minerals.emplace(std::vector{mineral});
    return booster;
}

std::int32_t RewardPayments::HighestInstanceId(const POCO::PlayerModel& player) {
    // Worn items, skins and the overflow are scanned along with the inventory, since a number used
    // in any of them would clash with a new piece. A player without pieces gives 0, so the first
    // new piece is 1.
    std::int32_t highest = 0;
    const auto scan = [&](const Wire::List<std::shared_ptr<POCO::Item>>& items) {
        if (!items) return;
        for (const auto& item : *items) {
            if (item) highest = std::max(highest, item->InstanceId);
        }
    };
    scan(player.Inventory);
    if (player.OverloadedItems) scan(player.OverloadedItems->Items);
    if (player.Bosses) {
        for (const auto& boss : *player.Bosses) {
            if (!boss) continue;
            scan(boss->EquippedItems);
            scan(boss->EquippedSkins);
        }
    }
    return highest;
}

bool RewardPayments::Fits(const POCO::RewardInfo& reward, const POCO::PlayerModel& player, const std::string& contentDir) {
    return FitsIn(reward, player, ContentBounds::Of(contentDir));
}

POCO::RewardInfo RewardPayments::Renumbered(POCO::RewardInfo reward, const POCO::PlayerModel& player) {
    return RenumberedAfter(std::move(reward), player);
}

bool RewardPayments::Pay(POCO::PlayerModel& player, POCO::BossModel& boss, const POCO::RewardInfo& reward,
                         const std::string& contentDir) {
    // Taken before the payment, which may raise the boss's experience; the refill below needs the
    // level from before it.
    const int levelBefore = LuckyCharms::Level(boss, contentDir);
    if (!PayIn(player, boss, reward, ContentBounds::Of(contentDir))) return false;
    LuckyCharms::RefillOnLevelUp(boss, levelBefore, player, contentDir);
    return true;
}

}  // namespace DevServer
