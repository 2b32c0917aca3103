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
#include "player/model/BossModelExtensionMethods.h"

namespace Corvane::Players {
namespace {

template <class T>
std::vector<T> ListOf(const Wire::List<T>& list) {
    return list ? *list : std::vector<T>();
}

std::string Text(const Wire::Text& text) { return text.value_or(std::string()); }

// A nil id in a friend list is dropped.
std::vector<std::string> TextsOf(const Wire::List<Wire::Text>& list) {
    std::vector<std::string> texts;
    if (!list) return texts;
    for (const auto& text : *list) {
        if (text) texts.push_back(*text);
    }
    return texts;
}

std::string SavedLanguage() {
    auto* texts = Network::Service::RequestServices::Texts;
    return texts != nullptr ? texts->CurrentLanguageName() : Platform::DeviceInfo::systemLanguage();
}

std::string LanguageOf(const POCO::PlayerModel& record) {
    if (!record.Bosses || record.Bosses->empty()) return SavedLanguage();
    const std::string language = Text(record.Language);
    if (!language.empty() && Platform::SystemLanguage::IsName(language)) return language;
    return Platform::DeviceInfo::systemLanguage();
}

// Messages whose id has the read entry 1 in the local preferences are read.
int UnreadMessages(const std::vector<std::shared_ptr<POCO::Message>>& messages) {
    int read = 0;
    for (const auto& message : messages) {
        if (message && Platform::PlayerPrefs::GetInt(std::to_string(message->Id), 0) == 1) ++read;
    }
    return static_cast<int>(messages.size()) - read;
}

// The potion a boss takes into levels: the one its record names, as many as the player holds of it
// within the per-level limit. A negative id is the server's "no potion": the boss carries none.
std::optional<Units::Items::BossInformation::EquipedPotionInfo> EquippedPotionOf(const POCO::PlayerModel& record,
                                                                                const POCO::BossModel& boss) {
    if (boss.EquipedPotion < 0) return std::nullopt;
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
        quantity = std::min(quantity, config->MaxUsablePotionsPerLevel);
    }
    return Units::Items::BossInformation::EquipedPotionInfo{boss.EquipedPotion, std::max(quantity, 0)};
}

// A friend's bosses carry no potion: the stock is the player's own.
void ConvertBosses(POCO::PlayerModel& record, Player& player, bool useLocalSkillSlots, bool withPotions) {
    if (!record.Bosses) record.Bosses.emplace();
    for (const auto& bossModel : *record.Bosses) {
        if (!bossModel) continue;
        auto boss = BossModelExtensionMethods::GetBossInformation(*bossModel, useLocalSkillSlots);
        if (boss != nullptr && withPotions) boss->EquipedPotion = EquippedPotionOf(record, *bossModel);
        player.Bosses.push_back(std::move(boss));
    }
}

}  // namespace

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
    p.FinishedOptionalNodeTutorial = true;
    p.FinishedBossForHireTutorial = record.FinishedBossForHireTutorial;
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
    p.DefeatedHeroesRanged = record.DefeatedHeroesArcherLifetime;
    p.DefeatedHeroesMage = record.DefeatedHeroesMageLifetime;
    p.DefeatedHeroesSkeleton = record.DefeatedHeroesSkeletonLifetime;
    p.DefeatedHeroesDragon = record.DefeatedHeroesDragonLifetime;
    p.DefeatedHeroesSquid = record.DefeatedHeroesSquidLifetime;
    p.SoldItemsLifetime = record.SoldItemsLifeTime;
    p.CraftedItemsLifetime = record.CraftItemsLifeTime;
    p.TimesRaidedLifetime = record.TimeRaidsLifeTime;
    p.UnlockedBossSlots = record.ExtraBossSlots;
    p.OptionalConditionsCompleted = ListOf(record.LevelConditionsCompleted);
    p.UnlockedAchievements = ListOf(record.UnlockedAchievements);
    p.CollectedAchievements = ListOf(record.CollectedAchievements);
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
    p.OfferData = record.OfferData ? record.OfferData : std::make_shared<POCO::Offer::OfferData>();
    p.VipData = record.VipData;
    p.GaveVipRecurrentRewards = record.GaveVipRecurrentReward;
    p.PlayedLevels = ListOf(record.PlayedLevels);
    p.LastLuckyCharmRefill = record.LastLuckyCharmRefill;
    p.IsAdministrator = record.IsAdministrator;
    p.DisplayFreeTicket = record.DisplayFreeTicket;
    p.MultiplayerData = record.MultiplayerData;
    if (Players::IMultiplayerRewards::Current != nullptr)
        p.MultiplayerInventory = Players::IMultiplayerRewards::Current->GetMultiplayerMinions(p.MultiplayerData);
    p.GuildSkillData = record.GuildSkillData;

    p.Language = LanguageOf(record);
    if (record.Messages) p.SetNewMessages(UnreadMessages(p.Messages));
    p.SetCurrencies(record.SoftCurrency, record.SoftCurrencyLifetime, record.HardCurrency, record.HardCurrencyLifetime,
                    record.DonationTicket, record.DonationTicketLifeTime, record.Tickets, record.Vouchers);
    p.InitializeExperiences(record.Experience);
    const auto catalogue = Util::Alias::Get<Units::Items::ItemCollectionAsset>();
    const auto owned = [&](const POCO::Item& item) {
        if (catalogue) return catalogue->GetInventoryItemFromItem(item);
        // Without the catalogue the item is still the player's: it keeps its identity and minerals.
        Units::Items::InventoryItem bare;
        bare.InstanceId = item.InstanceId;
        if (item.Minerals) bare.UsedMinerals = *item.Minerals;
        return bare;
    };
    if (record.OverloadedItems && record.OverloadedItems->Items) {
        for (const auto& item : *record.OverloadedItems->Items) {
            if (item) p.OverloadedItems.push_back(owned(*item));
        }
    }
    if (record.Inventory) {
        // The record carries no position: items take 0, 1, 2... in record order.
        int position = 0;
        for (const auto& item : *record.Inventory) {
            if (!item) continue;
            Units::Items::InventoryItem stored = owned(*item);
            stored.UpgradeLevel = item->Upgrade;
            stored.Position = position++;
            p.Inventory.Items.push_back(std::move(stored));
        }
    }
    if (record.Fragments && !record.Fragments->empty()) {
        for (const auto& fragment : *record.Fragments) {
            if (!fragment) continue;
            p.FragmentsEquipmentIds.push_back(fragment->Id);
            p.FragmentsQuantity.push_back(fragment->Quantity);
        }
    }
    if (record.Minerals) {
        for (const auto& mineral : *record.Minerals) {
            if (mineral) p.Minerals.push_back({Units::Items::CraftingUtil::GetMineralById(mineral->Id), mineral->Quantity});
        }
    }
    if (record.MineralFragments) {
        for (const auto& fragment : *record.MineralFragments) {
            if (!fragment) continue;
            p.MineralFragments.push_back(
                {Units::Items::CraftingUtil::GetMineralFragmentById(fragment->Id), fragment->Quantity});
        }
    }
    if (record.Potions) {
        for (const auto& potion : *record.Potions) {
            if (!potion) continue;
            p.PotionsIds.push_back(potion->Id);
            p.PotionsQuantities.push_back(potion->Quantity);
        }
    }
    ConvertBosses(record, p, useLocalSkillSlots, true);
    p.FriendsRequestSent = TextsOf(record.FriendsRequestsSent);
    p.FriendsRequestReceived = TextsOf(record.FriendsRequestsReceived);
    p.FriendIds = TextsOf(record.Friends);
    return player;
}

std::unique_ptr<Player> PlayerModelExtensionMethods::GetFriend(POCO::PlayerModel& record) {
    auto player = std::make_unique<Player>();
    player->Id = Text(record.Id);
    player->Name = Text(record.Name);
    ConvertBosses(record, *player, false, false);
    return player;
}

}  // namespace Corvane::Players
