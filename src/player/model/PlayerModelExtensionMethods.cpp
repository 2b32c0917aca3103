/*
 * Translates between the server's player record and the client's Player, in both directions, field
 * by field. GetPlayer turns the record's optional texts and lists into plain values, derives
 * language, unread messages and potion quantities, and hands bosses, items and minerals to their
 * own converters. GetFriend takes a short path through the same boss conversion. GetPlayerModel
 * goes the other way and builds a new record from a Player it only reads. No state is kept between
 * calls, but some steps inside GetPlayer read fields that earlier steps filled, so their order
 * matters.
 */
#include "player/model/PlayerModelExtensionMethods.h"

#include <algorithm>
#include <optional>

#include "core/registry/Alias.h"
#include "items/ItemCollectionAsset.h"
#include "items/ItemsConfig.h"
#include "items/config/PlayerAndBossConfigurationAsset.h"
#include "items/minerals/CraftingUtil.h"
#include "net/service/RequestServices.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/SystemLanguage.h"
#include "platform/storage/PlayerPrefs.h"
#include "player/handler/IMultiplayerRewards.h"
#include "player/helpers/PlayerUtil.h"
#include "player/model/BossModelExtensionMethods.h"

namespace Corvane::Players {
namespace {

// Copies a list that may be absent; an absent one becomes an empty vector, so the Player no longer
// tells "not sent" from "sent empty". Where the elements are shared pointers, the copy still
// points at the record's own objects.
template <class T>
std::vector<T> ListOf(const Wire::List<T>& list) {
    return list ? *list : std::vector<T>();
}

// An absent text becomes the empty string, so callers can test with empty() alone.
std::string Text(const Wire::Text& text) { return text.value_or(std::string()); }

// A nil id in a friend list is dropped.
std::vector<std::string> TextsOf(const Wire::List<Wire::Text>& list) {
    // The order is kept and an empty text is not a nil one: {"a", nil, ""} gives {"a", ""}.
    std::vector<std::string> texts;
    if (!list) return texts;
    for (const auto& text : *list) {
        if (text) texts.push_back(*text);
    }
    return texts;
}

// The language the text service currently shows, or the device's language while no text service is
// set.
std::string SavedLanguage() {
    auto* texts = Network::Service::RequestServices::Texts;
    return texts != nullptr ? texts->CurrentLanguageName() : Platform::DeviceInfo::systemLanguage();
}

// Chooses among three sources: the language in use for a record without bosses, then the record's
// own language, then the device's. The record's language is therefore not consulted at all until
// the record has a boss.
std::string LanguageOf(const POCO::PlayerModel& record) {
    if (!record.Bosses || record.Bosses->empty()) return SavedLanguage();
    const std::string language = Text(record.Language);
    // Only a name the platform recognises is accepted; an absent, empty or unknown one falls
    // through to the device's language.
    if (!language.empty() && Platform::SystemLanguage::IsName(language)) return language;
    return Platform::DeviceInfo::systemLanguage();
}

// Messages whose id has the read entry 1 in the local preferences are read.
int UnreadMessages(const std::vector<std::shared_ptr<POCO::Message>>& messages) {
    int read = 0;
    for (const auto& message : messages) {
        if (message && Platform::PlayerPrefs::GetInt(std::to_string(message->Id), 0) == 1) ++read;
    }
    // Counting the read ones and subtracting means a message without a local entry is unread,
    // since the lookup defaults to 0. Five messages of which two have entry 1 give 3.
    return static_cast<int>(messages.size()) - read;
}

// The potion a boss takes into levels: the one its record names, as many as the player holds of it
// within the per-level limit. A negative id is the server's "no potion": the boss carries none.
std::optional<Units::Items::BossInformation::EquipedPotionInfo> EquippedPotionOf(const POCO::PlayerModel& record,
                                                                                const POCO::BossModel& boss) {
    if (boss.EquipedPotion < 0) return std::nullopt;
    // Stays 0 when the player holds none of the named potion. The boss then still gets an entry
    // with that id and quantity 0, which differs from the nullopt of a boss that names no potion.
    int quantity = 0;
    if (record.Potions) {
        for (const auto& potion : *record.Potions) {
            if (potion && potion->Id == boss.EquipedPotion) {
                quantity = potion->Quantity;
                break;
            }
        }
    }
    // Without the configuration there is no limit to apply above.
    if (const auto* config = Units::Items::ItemsConfig::PlayerAndBoss()) {
        // The limit only lowers the quantity: with a limit of 5, a stock of 12 gives 5 and a stock
        // of 3 stays 3.
        quantity = std::min(quantity, config->MaxUsablePotionsPerLevel);
    }
    // The lower bound keeps a negative stock or limit from reaching the boss as a negative
    // quantity.
    return Units::Items::BossInformation::EquipedPotionInfo{boss.EquipedPotion, std::max(quantity, 0)};
}

// A friend's bosses carry no potion: the stock is the player's own.
void ConvertBosses(POCO::PlayerModel& record, Player& player, bool useLocalSkillSlots, bool withPotions) {
    // Makes the list present before the loop dereferences it. This write is why the record is
    // passed as non-const through GetPlayer and GetFriend.
    if (!record.Bosses) record.Bosses.emplace();
    for (const auto& bossModel : *record.Bosses) {
        if (!bossModel) continue;
        auto boss = BossModelExtensionMethods::GetBossInformation(*bossModel, useLocalSkillSlots);
        // Assigned even when the result is nullopt, so the record's potion choice replaces
        // whatever the boss conversion left in the field. The null check covers only this write;
        // the push below happens either way.
        if (boss != nullptr && withPotions) boss->EquipedPotion = EquippedPotionOf(record, *bossModel);
        player.Bosses.push_back(std::move(boss));
    }
}

}  // namespace

// Fills a new Player in two stages: plain copies first, then the values that need a lookup or a
// calculation. The caller owns the result, but objects held by shared pointer, such as the
// messages, remain shared with the record, so a change to one is seen through both.
std::unique_ptr<Player> PlayerModelExtensionMethods::GetPlayer(POCO::PlayerModel& record, bool useLocalSkillSlots) {
    auto player = std::make_unique<Player>();
    Player& p = *player;
    p.Id = Text(record.Id);
    p.CreationTime = record.CreationTime;
    p.Name = Text(record.Name);
    p.SetAvatarId(record.AvatarId);
    p.Progression = ListOf(record.Progression);
    p.DatabaseInventoryUpgrades = record.InventoryUpgrades;
    p.FinishedInitialTutorial = record.FinishedInitialTutorial;
    p.FinishedBossCreationTutorial = record.FinishedBossCreationTutorial;
    p.FinishedWorldMapTutorial = record.FinishedWorldMapTutorial;
    p.FinishedClassSkillTutorial = record.FinishedClassSkillTutorial;
    p.FinishedInventoryTutorial = record.FinishedInventoryTutorial;
    p.FinishedCraftingTutorial = record.FinishedCraftingTutorial;
    p.FinishedRaidTutorial = record.FinishedRaidTutorial;
    p.FinishedQuestsTutorial = record.FinishedQuestsTutorial;
    p.FinishedOptionalObjectivesTutorial = record.FinishedOptionalObjectivesTutorial;
    p.FinishedMailTutorial = record.FinishedMailTutorial;
    p.FinishedShopTutorial = record.FinishedShopTutorial;
    // Set without consulting the record, so every converted player counts as having finished this
    // tutorial.
    p.FinishedOptionalNodeTutorial = true;
    p.FinishedBossForHireTutorial = record.FinishedBossForHireTutorial;
    // The two sides spell some names differently (Finish and Finished here, LifeTime and Lifetime
    // below), so match the fields by this assignment and by its counterpart in GetPlayerModel, not
    // by searching for one name.
    p.FinishedGlobalWarTutorial = record.FinishGlobalWarTutorial;
    p.FinishedGuildTutorial = record.FinishedGuildTutorial;
    p.FinishedGuildRaidTutorial = record.FinishedGuildRaidTutorial;
    p.FinishedPlaythroughTutorial = record.FinishedPlaythroughTutorial;
    p.FinishedItemSkinsTutorial = record.FinishedItemSkinsTutorial;
    p.FinishedGroupTasksTutorial = record.FinishedGroupTasksTutorial;
    p.FinishedSecondBossCreationTutorial = record.FinishedSecondBossCreationTutorial;
    p.UsedPotionsLifetime = record.UsedPotionsLifetime;
    p.BoughtPotionsLifetime = record.BoughtPotionsLifeTime;
    p.DefeatedHeroesWarrior = record.DefeatedHeroesWarriorLifetime;
    // The record's archer count is the client's ranged count; GetPlayerModel maps it back the same
    // way.
    p.DefeatedHeroesRanged = record.DefeatedHeroesArcherLifetime;
    p.DefeatedHeroesMage = record.DefeatedHeroesMageLifetime;
    p.DefeatedHeroesSkeleton = record.DefeatedHeroesSkeletonLifetime;
    p.DefeatedHeroesDragon = record.DefeatedHeroesDragonLifetime;
    p.DefeatedHeroesSquid = record.DefeatedHeroesSquidLifetime;
    p.SoldItemsLifetime = record.SoldItemsLifeTime;
    p.CraftedItemsLifetime = record.CraftItemsLifeTime;
    p.TimesRaidedLifetime = record.TimeRaidsLifeTime;
    // The record's extra boss slots and the client's unlocked boss slots are the same number under
    // two names.
    p.UnlockedBossSlots = record.ExtraBossSlots;
    p.OptionalConditionsCompleted = ListOf(record.LevelConditionsCompleted);
    p.UnlockedAchievements = ListOf(record.UnlockedAchievements);
    p.CollectedAchievements = ListOf(record.CollectedAchievements);
    // Must come before the unread count further down, which reads p.Messages rather than the
    // record.
    p.Messages = ListOf(record.Messages);
    p.LastCollectedLoginRewardTime = record.LastCollectedLoginRewardTime;
    p.LastCollectedLoginRewardBundleId = record.LastCollectedLoginRewardBundleId;
    p.LastCollectedLoginRewardIndex = record.LastCollectedLoginRewardIndex;
    p.FacebookId = Text(record.FacebookId);
    p.GoogleId = Text(record.GoogleId);
    p.GameCenterId = Text(record.GameCenterId);
    p.DailyQuests = ListOf(record.DailyQuests);
    p.CompleteRecipes = ListOf(record.RecipesCompleted);
    p.SetGuildsLifeTime(record.GuildsLifetime);
    p.SetGuild(record.Guild);
    p.LastTimeRequestFragment = record.LastTimeRequestFragment;
    p.RequestToGuild = record.RequestToGuild;
    // The record's titles list holds what the client calls unlocked avatars; GetPlayerModel writes
    // it back to UnlockedTitles.
    p.UnlockedAvatars = ListOf(record.UnlockedTitles);
    p.LastTimeLogin = record.LastTimeLogin;
    p.GuildInvite = ListOf(record.GuildInvite);
    p.OneSignalUserId = Text(record.OneSignalUserId);
    p.LastTimeCollectVideoReward = record.LastTimeCollectVideoReward;
    p.VideoRewardReducedCount = record.VideoRewardReducedCount;
    p.LastTimeReducedVideoRewardCooldown = record.LastTimeReducedVideoRewardCooldown;
    p.VideoRewardReducedCountToday = record.VideoRewardReducedCountToday;
    p.HiredBossReward = record.HiredBossReward;
    p.LastGuildRaidRanking = record.LastGuildRaidRanking;
    p.HasGuildRaidRewardToCollect = record.HasGuildRaidRewardToCollect;
    p.GuildRaidLifeTime = record.GuildRaidLifeTime;
    // The player gets an offer object even when the record has none, so code that reads OfferData
    // from a converted player need not test for null.
    p.OfferData = record.OfferData ? record.OfferData : std::make_shared<POCO::Offer::OfferData>();
    p.VipData = record.VipData;
    p.GaveVipRecurrentRewards = record.GaveVipRecurrentReward;
    p.PlayedLevels = ListOf(record.PlayedLevels);
    p.LastLuckyCharmRefill = record.LastLuckyCharmRefill;
    p.IsAdministrator = record.IsAdministrator;
    p.DisplayFreeTicket = record.DisplayFreeTicket;
    p.MultiplayerData = record.MultiplayerData;
    // Reads p.MultiplayerData, so it has to follow the assignment above. While no rewards service
    // is set, MultiplayerInventory keeps the value a new Player starts with.
    if (Players::IMultiplayerRewards::Current != nullptr)
        p.MultiplayerInventory = Players::IMultiplayerRewards::Current->GetMultiplayerMinions(p.MultiplayerData);
    p.GuildSkillData = record.GuildSkillData;

    p.Language = LanguageOf(record);
    // Tests the record, not the copied list: an absent list leaves the new-message count
    // untouched, while an empty one sets it to 0.
    if (record.Messages) p.SetNewMessages(UnreadMessages(p.Messages));
    // The amounts are matched by position alone: soft, hard and donation currency each come as
    // current then lifetime, followed by tickets and vouchers. Keep this order when adding one, as
    // swapped numbers of the same type would still compile.
    p.SetCurrencies(record.SoftCurrency, record.SoftCurrencyLifetime, record.HardCurrency, record.HardCurrencyLifetime,
                    record.DonationTicket, record.DonationTicketLifeTime, record.Tickets, record.Vouchers);
    p.InitializeExperiences(record.Experience);
    // Looked up once for all overloaded items; it may be null, which the lambda below handles for
    // each item.
    const auto catalogue = Util::Alias::Get<Units::Items::ItemCollectionAsset>();
    const auto owned = [&](const POCO::Item& item) {
        if (catalogue) return catalogue->GetInventoryItemFromItem(item);
        // Without the catalogue the item is still the player's: it keeps its identity and minerals.
        Units::Items::InventoryItem bare;
        bare.InstanceId = item.InstanceId;
        if (item.Minerals) bare.UsedMinerals = *item.Minerals;
        return bare;
    };
    // Overloaded items go to a list of their own and never enter the inventory numbering below.
    // Both the wrapper and its inner list may be absent, hence the double test.
    if (record.OverloadedItems && record.OverloadedItems->Items) {
        for (const auto& item : *record.OverloadedItems->Items) {
            if (item) p.OverloadedItems.push_back(owned(*item));
        }
    }
    // A list holding nothing but null entries is treated like an absent or empty one, so the
    // inventory is built from lists only when there is at least one real entry.
    bool anyInventoryItem = false;
    if (record.Inventory) {
        for (const auto& item : *record.Inventory) anyInventoryItem = anyInventoryItem || item != nullptr;
    }
    if (anyInventoryItem) {
        // The record carries no position: items take 0, 1, 2... in record order, an empty entry (id
        // -1) keeping its place in the numbering though it yields no item.
        std::vector<int> ids, instanceIds, levels, positions;
        std::vector<std::vector<int>> minerals;
        for (const auto& item : *record.Inventory) {
            // A null entry is skipped before any of the five lists grows, so unlike an id of -1 it
            // takes no position. Entries with ids 7, null, -1, 9 give ids {7, -1, 9} at positions
            // {0, 1, 2}.
            if (!item) continue;
            ids.push_back(item->Id);
            instanceIds.push_back(item->InstanceId);
            levels.push_back(item->Upgrade);
            // An item without minerals still adds an empty list, which keeps minerals aligned with
            // ids.
            minerals.push_back(item->Minerals ? *item->Minerals : std::vector<int>{});
            // The size is read before the push, so the first item gets 0 and each later one the
            // next number.
            positions.push_back(static_cast<int>(positions.size()));
        }
        // The five lists are parallel: index i describes the same item in each, and all have the
        // same length because every pass of the loop adds to all of them.
        p.Inventory.SetInventory(&ids, &instanceIds, &levels, &minerals, &positions);
    } else {
        // Null lists stand for "no items"; the call is still made so that the inventory is set up
        // on both paths.
        p.Inventory.SetInventory(nullptr, nullptr, nullptr, nullptr, nullptr);
    }
    // Ids and quantities are two lists paired by index. Each pass adds to both or to neither, and
    // GetPlayerModel relies on that pairing when it writes them back.
    if (record.Fragments && !record.Fragments->empty()) {
        for (const auto& fragment : *record.Fragments) {
            if (!fragment) continue;
            p.FragmentsEquipmentIds.push_back(fragment->Id);
            p.FragmentsQuantity.push_back(fragment->Quantity);
        }
    }
    p.Minerals = GetRuntimeMinerals(record.Minerals);
    p.MineralFragments = GetRuntimeMineralsFragments(record.MineralFragments);
    // Runs before the record's potions are added, so the additions below start from the prepared
    // list.
    PlayerUtil::CreatePotionListOnPlayer(p);
    if (record.Potions) {
        // A kind listed twice is held once, with both quantities.
        for (const auto& potion : *record.Potions) {
            if (potion) PlayerUtil::AddPotionToPlayer(p, potion->Id, potion->Quantity);
        }
    }
    // Potions are worked out from the record's stock, not from the list just built on the player,
    // so this step does not depend on the potion step above.
    ConvertBosses(record, p, useLocalSkillSlots, true);
    p.FriendsRequestSent = TextsOf(record.FriendsRequestsSent);
    p.FriendsRequestReceived = TextsOf(record.FriendsRequestsReceived);
    p.FriendIds = TextsOf(record.Friends);
    return player;
}

// Uses the boss conversion with local skill slots and potions both switched off. The other Player
// fields keep their initial values, so the result must not be read as a full player.
std::unique_ptr<Player> PlayerModelExtensionMethods::GetFriend(POCO::PlayerModel& record) {
    auto player = std::make_unique<Player>();
    player->Id = Text(record.Id);
    player->Name = Text(record.Name);
    ConvertBosses(record, *player, false, false);
    return player;
}

// Writes the reverse of GetPlayer for the fields listed here. Fields without an assignment, such
// as Language, DailyQuests, Tickets and the friend lists, keep a new record's defaults, so passing
// a record through both conversions does not reproduce all of it.
std::shared_ptr<POCO::PlayerModel> PlayerModelExtensionMethods::GetPlayerModel(const Player& player) {
    auto record = std::make_shared<POCO::PlayerModel>();
    POCO::PlayerModel& r = *record;
    r.Id = player.Id;
    // The record holds one total; GetPlayer hands it to InitializeExperiences to set the player's
    // experience up again.
    r.Experience = player.TotalExperience();
    r.CreationTime = player.CreationTime;
    r.Name = player.Name;
    r.AvatarId = player.AvatarId();
    r.SoftCurrency = player.SoftCurrency();
    r.HardCurrency = player.HardCurrency();
    r.SoftCurrencyLifetime = player.SoftCurrencyLifetime();
    r.HardCurrencyLifetime = player.HardCurrencyLifetime();
    r.InventoryUpgrades = player.DatabaseInventoryUpgrades;
    r.Progression = player.Progression;
    r.FinishedInitialTutorial = player.FinishedInitialTutorial;
    r.FinishedBossCreationTutorial = player.FinishedBossCreationTutorial;
    r.FinishedWorldMapTutorial = player.FinishedWorldMapTutorial;
    r.FinishedClassSkillTutorial = player.FinishedClassSkillTutorial;
    r.FinishedInventoryTutorial = player.FinishedInventoryTutorial;
    r.FinishedCraftingTutorial = player.FinishedCraftingTutorial;
    r.FinishedRaidTutorial = player.FinishedRaidTutorial;
    r.FinishedQuestsTutorial = player.FinishedQuestsTutorial;
    r.FinishedOptionalObjectivesTutorial = player.FinishedOptionalObjectivesTutorial;
    r.FinishedMailTutorial = player.FinishedMailTutorial;
    r.FinishedShopTutorial = player.FinishedShopTutorial;
    r.FinishedGuildTutorial = player.FinishedGuildTutorial;
    r.FinishedGuildRaidTutorial = player.FinishedGuildRaidTutorial;
    r.FinishedPlaythroughTutorial = player.FinishedPlaythroughTutorial;
    r.FinishedItemSkinsTutorial = player.FinishedItemSkinsTutorial;
    r.FinishedGroupTasksTutorial = player.FinishedGroupTasksTutorial;
    r.FinishedSecondBossCreationTutorial = player.FinishedSecondBossCreationTutorial;
    r.UsedPotionsLifetime = player.UsedPotionsLifetime;
    r.BoughtPotionsLifeTime = player.BoughtPotionsLifetime;
    r.DefeatedHeroesWarriorLifetime = player.DefeatedHeroesWarrior;
    r.DefeatedHeroesArcherLifetime = player.DefeatedHeroesRanged;
    r.DefeatedHeroesMageLifetime = player.DefeatedHeroesMage;
    r.DefeatedHeroesSkeletonLifetime = player.DefeatedHeroesSkeleton;
    r.DefeatedHeroesDragonLifetime = player.DefeatedHeroesDragon;
    r.DefeatedHeroesSquidLifetime = player.DefeatedHeroesSquid;
    r.SoldItemsLifeTime = player.SoldItemsLifetime;
    r.CraftItemsLifeTime = player.CraftedItemsLifetime;
    r.TimeRaidsLifeTime = player.TimesRaidedLifetime;
    r.ExtraBossSlots = player.UnlockedBossSlots;
    r.UnlockedTitles = player.UnlockedAvatars;
    r.UnlockedAchievements = player.UnlockedAchievements;
    r.CollectedAchievements = player.CollectedAchievements;
    // The list must exist before the loop at the end pushes into it. It also means a player
    // without bosses is written with an empty list rather than an absent one.
    r.Bosses.emplace();
    r.Messages = player.Messages;
    r.Guild = player.Guild();
    r.LastTimeRequestFragment = player.LastTimeRequestFragment;
    r.RequestToGuild = player.RequestToGuild;
    r.LastTimeLogin = player.LastTimeLogin;
    r.GuildInvite = player.GuildInvite;
    r.OneSignalUserId = player.OneSignalUserId;
    r.LastTimeCollectVideoReward = player.LastTimeCollectVideoReward;
    r.HiredBossReward = player.HiredBossReward;
    r.LastGuildRaidRanking = player.LastGuildRaidRanking;
    r.HasGuildRaidRewardToCollect = player.HasGuildRaidRewardToCollect;
    r.GuildRaidLifeTime = player.GuildRaidLifeTime;
    // The same guarantee as in GetPlayer: the record carries an offer object even when the player
    // has none. An existing one is shared, not copied.
    r.OfferData = player.OfferData ? player.OfferData : std::make_shared<POCO::Offer::OfferData>();
    r.VipData = player.VipData;
    r.IsAdministrator = player.IsAdministrator;
    r.MultiplayerData = player.MultiplayerData;
    r.GuildSkillData = player.GuildSkillData;
    r.RecipesCompleted = player.CompleteRecipes;
    // With no items the record's list stays absent, which GetPlayer reads the same way as an empty
    // one. Positions are not written; the order of Items is what GetPlayer numbers again from 0.
    if (!player.Inventory.Items.empty()) {
        std::vector<std::shared_ptr<POCO::Item>> items;
        for (const Units::Items::InventoryItem& item : player.Inventory.Items) {
            auto stored = std::make_shared<POCO::Item>();
            stored->InstanceId = item.InstanceId;
            // An item without a definition is written with id -1, the same id that marks an empty
            // entry when GetPlayer reads the record.
            stored->Id = item.Object != nullptr ? item.Object->Id : -1;
            stored->Upgrade = item.UpgradeLevel;
            stored->Minerals = item.UsedMinerals;
            items.push_back(std::move(stored));
        }
        r.Inventory = std::move(items);
    }
    if (!player.FragmentsEquipmentIds.empty()) {
        std::vector<std::shared_ptr<POCO::Fragment>> fragments;
        for (std::size_t i = 0; i < player.FragmentsEquipmentIds.size(); ++i) {
            auto fragment = std::make_shared<POCO::Fragment>();
            fragment->Id = player.FragmentsEquipmentIds[i];
            // The two lists go pairwise; a shorter quantity list leaves the rest at none.
            fragment->Quantity = i < player.FragmentsQuantity.size() ? player.FragmentsQuantity[i] : 0;
            fragments.push_back(std::move(fragment));
        }
        r.Fragments = std::move(fragments);
    }
    r.Minerals = GetMinerals(player.Minerals);
    r.MineralFragments = GetMineralFragments(player.MineralFragments);
    if (!player.PotionsIds.empty()) {
        std::vector<std::shared_ptr<POCO::Potion>> potions;
        for (std::size_t i = 0; i < player.PotionsIds.size(); ++i) {
            auto potion = std::make_shared<POCO::Potion>();
            potion->Id = player.PotionsIds[i];
            // The pairing rule of the fragments applies here too: ids {4, 9} with quantities {3}
            // write potion 4 with 3 and potion 9 with 0.
            potion->Quantity = i < player.PotionsQuantities.size() ? player.PotionsQuantities[i] : 0;
            potions.push_back(std::move(potion));
        }
        r.Potions = std::move(potions);
    }
    // Each boss is lent as a raw pointer for the call and stays owned by the player; the record's
    // list follows the player's boss order.
    for (const auto& boss : player.Bosses) r.Bosses->push_back(BossModelExtensionMethods::GetBossModel(boss.get()));
    return record;
}

// Gives one entry per non-null record entry, in record order. Ids listed twice stay two entries,
// whereas potions are merged. The definition is a plain pointer that the entry does not own.
std::vector<RuntimeMineral> PlayerModelExtensionMethods::GetRuntimeMinerals(
    const Wire::List<std::shared_ptr<POCO::Mineral>>& minerals) {
    std::vector<RuntimeMineral> held;
    if (!minerals) return held;
    for (const auto& mineral : *minerals) {
        if (mineral) held.push_back({Units::Items::CraftingUtil::GetMineralById(mineral->Id), mineral->Quantity});
    }
    return held;
}

// Looks up each fragment by id alone; the recipe, element, source and tier in the record are not
// read, as the definition supplies them.
std::vector<RuntimeMineralFragment> PlayerModelExtensionMethods::GetRuntimeMineralsFragments(
    const Wire::List<std::shared_ptr<POCO::MineralFragment>>& minerals) {
    std::vector<RuntimeMineralFragment> held;
    if (!minerals) return held;
    for (const auto& fragment : *minerals) {
        if (fragment) held.push_back({Units::Items::CraftingUtil::GetMineralFragmentById(fragment->Id), fragment->Quantity});
    }
    return held;
}

std::vector<std::shared_ptr<POCO::Mineral>> PlayerModelExtensionMethods::GetMinerals(
    const std::vector<RuntimeMineral>& runtimeMinerals) {
    std::vector<std::shared_ptr<POCO::Mineral>> minerals;
    for (const RuntimeMineral& held : runtimeMinerals) {
        auto mineral = std::make_shared<POCO::Mineral>();
        // Without a definition there is no id to write, so 0 is used and the quantity is still
        // kept.
        mineral->Id = held.MineralReference != nullptr ? held.MineralReference->Id : 0;
        mineral->Quantity = held.MineralQuantity;
        minerals.push_back(std::move(mineral));
    }
    return minerals;
}

std::vector<std::shared_ptr<POCO::MineralFragment>> PlayerModelExtensionMethods::GetMineralFragments(
    const std::vector<RuntimeMineralFragment>& runtimeMinerals) {
    std::vector<std::shared_ptr<POCO::MineralFragment>> mineralFragments;
    for (const RuntimeMineralFragment& held : runtimeMinerals) {
        auto fragment = std::make_shared<POCO::MineralFragment>();
        // The descriptive fields come from the definition. Without one, the fragment keeps its
        // default id and fields, and only the quantity below is written.
        if (const auto* definition = held.MineralFragmentReference) {
            fragment->Id = definition->Id;
            fragment->MineralRecipeId = definition->MineralId;
            // These casts carry the bare number across, so the client's and the record's
            // enumerations must use the same values; reordering one alone would change the meaning
            // of stored fragments.
            fragment->Element = static_cast<POCO::EquipmentElement>(definition->Element);
            fragment->Source = static_cast<POCO::EquipmentSource>(definition->Source);
            fragment->Tier = static_cast<POCO::EquipmentTier>(definition->Tier);
        }
        fragment->Quantity = held.Quantity;
        mineralFragments.push_back(std::move(fragment));
    }
    return mineralFragments;
}

}  // namespace Corvane::Players
