#include "SeededPlayer.h"

#include "LuckyCharms.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "Answers.h"
#include "LuckyCharms.h"
#include "MultiplayerTeams.h"
#include "net/records/config/BossModel.h"
#include "net/records/config/UnitTypeText.h"
#include "net/records/levels/PlayedLevel.h"
#include "net/records/player/PlayerModel.h"
#include "net/records/rewards/RewardInfo.h"
#include "net/records/quests_stats/CollectedDailyQuest.h"
#include "net/records/vip_offers/VipData.h"
#include "player/helpers/CampaignLevel.h"

namespace DevServer {

std::string SeededPlayer::PlayerIdFor(const std::string& deviceId) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : deviceId) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char text[24];
    std::snprintf(text, sizeof text, "P%016llx", static_cast<unsigned long long>(hash));
    return text;
}

bool SeededPlayer::Seed(Database& db, std::int64_t ticks, const std::string& contentDir, std::string& problem) {
    if (!db.PlayerByDevice(DeviceId).empty()) return true;
    POCO::PlayerModel player;
    player.Id = PlayerIdFor(DeviceId);
    player.UniqueDeviceId = std::string(DeviceId);
    player.Name = std::string(Name);
    player.CreationTime = Platform::DateTime(ticks, Platform::DateTimeKind::Utc);
    player.LastLuckyCharmRefill = player.CreationTime;
    player.FinishedInitialTutorial = true;
    player.FinishedBossCreationTutorial = true;
    // A player this far has played the lair's tutorials: every feature the roads visit is open, and no
    // state the roads enter starts a tutorial. The item skins' is not due before level 9, and its
    // flag would make a craft offer the skins' equip popup over the plain question the roads answer.
    for (bool POCO::PlayerModel::*finished :
         {&POCO::PlayerModel::FinishedWorldMapTutorial, &POCO::PlayerModel::FinishedGuildRaidTutorial,
          &POCO::PlayerModel::FinishedClassSkillTutorial, &POCO::PlayerModel::FinishedInventoryTutorial,
          &POCO::PlayerModel::FinishedCraftingTutorial, &POCO::PlayerModel::FinishedRaidTutorial,
          &POCO::PlayerModel::FinishedQuestsTutorial, &POCO::PlayerModel::FinishedOptionalObjectivesTutorial,
          &POCO::PlayerModel::FinishedMailTutorial, &POCO::PlayerModel::FinishedShopTutorial,
          &POCO::PlayerModel::FinishedBossForHireTutorial, &POCO::PlayerModel::FinishedGuildTutorial,
          &POCO::PlayerModel::FinishedPlaythroughTutorial}) {
        player.*finished = true;
    }
    player.SoftCurrency = 500;
    // Rubies for the shop road: a rename's price (50, refused and not charged), then 3 boosters (15),
    // the smallest gold pack (10), 2 small potions (4) and an experience boost (14 at the boss's level
    // after the first level).
    player.HardCurrency = 50;
    // Today's VIP reward was given when the player was seeded: the roads meet no VIP reward popup.
    player.VipData = std::make_shared<POCO::VIP::VipData>();
    player.VipData->LastTimeRecurrentRewardsGiven = player.CreationTime;
    // The campaign's fifth level (1105) in its progression opens the bosses for hire, so the play road
    // meets the power-up and boss-for-hire popups before a level.
    player.Progression.emplace(std::vector<std::int32_t>{Corvane::Players::CampaignLevel::Id(5)});
    // Three boss slots, the second and third empty: the lair road creates a Mage in the second, the
    // levels road a Mage and an Archer in the second and third.
    player.ExtraBossSlots = 3;
    // A few small potions for the power-up popup's potion slot.
    auto potions = std::make_shared<POCO::Potion>();
    potions->Id = 1;
    potions->Quantity = 5;
    player.Potions.emplace().push_back(potions);
    // The fragments of one recipe, the helm of the first tier's set, and the minerals of its two
    // slots and one to spare, so the lair road can craft it.
    auto helm = std::make_shared<POCO::Fragment>();
    helm->Id = CraftableRecipeId;
    helm->Quantity = 5;
    player.Fragments.emplace().push_back(helm);
    auto ruby = std::make_shared<POCO::Mineral>();
    ruby->Id = CraftMineralId;
    ruby->Quantity = 3;
    player.Minerals.emplace().push_back(ruby);
    // A welcome gift waits in the mailbox, so the social road can collect one.
    auto gift = std::make_shared<POCO::Message>();
    gift->Id = GiftMessageId;
    gift->SenderName = std::string("The Keeper");
    gift->SenderProfilePicture = 1;
    gift->Date = player.CreationTime;
    gift->Subject = std::string("A gift for your lair");
    gift->Content = std::string("Gold to start your reign.");
    gift->Rewards = std::make_shared<POCO::RewardInfo>();
    gift->Rewards->SoftCurrency = GiftGold;
    player.Messages.emplace().push_back(gift);
    POCO::UnitType type;
    type.Controller = POCO::UnitController::Player;
    type.Race = POCO::UnitRace::Dragon;
    type.Class = POCO::UnitClassNew::Warrior;
    auto boss = std::make_shared<POCO::BossModel>();
    boss->Id = 1;
    boss->Name = std::string(BossName);
    boss->UnitType = POCO::UnitTypeText::Format(type);
    boss->CreationTime = player.CreationTime;
    boss->EquipedPotion = -1;  // it has chosen no potion yet
    // Its lucky charms full, as a new boss's are: the roads' openings and raids pay from them.
    boss->LuckyCharm = LuckyCharms::Cap(*boss, player, contentDir);
    player.Bosses.emplace().push_back(boss);
    // A chest opened on an earlier day finished the shipped chest quest, which waits to be collected.
    auto chestQuest = std::make_shared<POCO::CollectedDailyQuest>();
    chestQuest->QuestId = 1;
    chestQuest->Quantity = 1;
    chestQuest->Type = POCO::DailyQuestType::OpenChest;
    chestQuest->Requirement = POCO::DailyQuestRequirement::Shop;
    player.DailyQuests.emplace().push_back(chestQuest);
    auto timed = std::make_shared<POCO::Player::PlayedLevel>();
    timed->LevelId = PlayedTimedLevelId;
    timed->LastTimePlayed = player.CreationTime;
    player.PlayedLevels.emplace().push_back(timed);
    // The player-against-player mode's team, one edit short of ready for a match.
    player.MultiplayerData = MultiplayerTeams::SeededPlayersTeam();
    const auto record = Wire::MessagePackSerializer::Serialize(player, Answers::Resolver());
    switch (db.CreatePlayer(*player.Id, DeviceId, Name, ticks, record)) {
    case Database::Insert::Created: return true;
    case Database::Insert::DeviceTaken: return true;
    case Database::Insert::NameTaken: problem = "the seeded player's name is taken by another device"; return false;
    case Database::Insert::Failed: break;
    }
    problem = "the seeded player could not be stored";
    return false;
}

}  // namespace DevServer
