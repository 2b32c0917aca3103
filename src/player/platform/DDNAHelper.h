/*
 * Declares the static hooks and enum types through which the game marks moments such as level
 * results, guild changes, purchases, tutorials and social linking. Callers pick a hook and pass
 * plain values or an enum that says which outcome occurred; there is no object to create and no
 * state declared here. FacebookManager is one such caller: it marks an account link, a link
 * refused because another account holds the id, a logout, and each friend newly added from the
 * social network.
 */
#pragma once

#include <string>

#include "items/UnitRace.h"
#include "items/minerals/MineralType.h"
#include "net/records/config/UnitClassNew.h"
#include "net/records/guild/GuildPrivilege.h"
#include "net/records/inventory/PowerUpType.h"
#include "player/helpers/CurrencyType.h"

namespace Corvane::Units::Items {
// Forward declarations are enough because the hooks take these two types only by pointer. Code
// that reads through such a pointer must include the full definition itself.
class EquipmentConfig;
class HiredBossInformation;
}  // namespace Corvane::Units::Items

namespace Corvane::Analytics {

enum class DDNAFacebookAppInviteStatus : int { Started = 0, Cancelled = 1, Sent = 2, Error = 3 };
// FacebookManager passes Facebook together with DDNAFriendRequestStatus::Accepted when an imported
// player was not yet in the friend list; a friend who is merely refreshed raises no request.
enum class DDNAFriendAddedSource : int { BossForHire = 0, InspectPlayer = 1, DirectInvite = 2, Facebook = 3 };
enum class DDNAFriendRequestStatus : int { Sent = 0, Accepted = 1, Refused = 2 };
enum class DDNAGuildInviteStatus : int { Send = 0, Accepted = 1, Refused = 2 };
enum class DDNAGuildRequestEventType : int { Sent = 0, Accepted = 1, Refused = 2 };
enum class DDNALevelReviveMethod : int { Video = 0, Ruby = 1, Timeout = 2, Cancel = 3 };
// The numbers are written out, so a name keeps its value when lines are moved or inserted. A new
// entry needs an unused number; after ItemSkins = 17 the next is 18.
enum class DDNATutorialName : int {
    InGame = 0,
    ClassSkills = 1,
    Crafting = 2,
    BossCreation = 3,
    Guild = 4,
    Inventory = 5,
    MailBox = 6,
    MineralIntroduction = 7,
    OptionalObjectives = 8,
    PlayAgainGame = 9,
    PlayGame = 10,
    PowerUpBossForHire = 11,
    Quests = 12,
    Raid = 13,
    ShopBooster = 14,
    GuildRaid = 15,
    Playthrough = 16,
    ItemSkins = 17,
};
// FacebookManager uses Success once the server has accepted the change, and the other value only
// for BusinessErrors::FacebookAccountAlreadyLinked. Other business errors do not reach this enum.
enum class DDNAUpdateFacebookIdResult : int { Success = 0, AnotherAccountAlreadyHasFacebookId = 1 };
enum class DDNAVideoSource : int { DailyQuest = 0, Revive = 1 };
enum class DDNAVideoStatus : int { Started = 0, Finished = 1, Cancelled = 2, Available = 3, Unavailable = 4 };

// The hooks of a further analytics service. The game calls them where they belong, but the service
// is not used: each hook sends nothing and changes nothing; the analytics stand-in only keeps the
// call (Platform::AnalyticsService::Hooks) so that a reader can see which moments were marked.
// The guild popup's inspect source and the download profile belong to the screens above; they come
// as their numbers.
class DDNAHelper {
public:
    using CurrencyType = Players::CurrencyType;

    static void Init(const std::string& userId);
    static void LevelStarted(const Units::Items::HiredBossInformation* hiredBoss);
    static void LevelStartedPowerUp(POCO::PowerUpType powerUp);
    static void LevelFailed();
    static void LevelRevive(DDNALevelReviveMethod method);
    static void LevelCompleted();
    static void OptionalObjectiveCompleted(int objective);
    static void DoubleLoot();
    static void ReplayLevel();
    static void RetryLevel();
    static void QuitLevel();
    static void RaidLevel(int times);
    static void DrinkPotion();
    static void GuildRequest(DDNAGuildRequestEventType type);
    static void GuildFragmentRequest(const Units::Items::EquipmentConfig* equipment, int quantity, bool completed);
    static void GuildPromote(POCO::Guild::GuildPrivilege privilege);
    static void GuildDemote(POCO::Guild::GuildPrivilege privilege);
    static void GuildCreate();
    static void GuildDeleted();
    static void GuildInvite(DDNAGuildInviteStatus status);
    static void JoinGuild(int inspectSource);
    static void GuildUpdateBasicInfo();
    static void LeaveGuild();
    static void GuildMessage();
    static void GuildMessageOfTheDay();
    static void InspectGuild(const std::string& guildId, int inspectSource);
    static void AchievementCollected(int id);
    static void DailyQuestCollected(int id);
    static void DailyLoginRewardCollected(int day);
    static void BossSlotUnlocked(int slot);
    static void BossCreated(POCO::UnitClassNew unitClass, Units::UnitRace race);
    static void BossDeleted(POCO::UnitClassNew unitClass, Units::UnitRace race, int level);
    static void BossExpandInventory(int upgrades, CurrencyType currency, int price);
    static void BossChangedName();
    static void RefillEnergy();
    static void SkillUnlocked(const std::string& skill, bool active);
    static void SwitchSkill(int tier);
    static void Reset();
    static void Craft(int id);
    static void CraftMineral(Minerals::MineralType mineral);
    static void ActionAfterCraft(bool equipped);
    static void MineralAdded();
    static void MineralRemoved();
    // Status and source are separate enums, so swapping the arguments does not compile, although
    // both count from 0.
    static void FriendRequest(DDNAFriendRequestStatus status, DDNAFriendAddedSource source);
    static void FriendRemoved();
    static void BuyBooster(const std::string& booster, int count, CurrencyType currency, int price);
    static void BuyConsumable(const std::string& consumable, int count, CurrencyType currency, int price);
    // hadFacebookId describes the account before the change. FacebookManager therefore reads its
    // stored id for this call before overwriting it: a first link from an empty id gives false, a
    // switch from one id to another gives true.
    static void UpdateFacebookAccount(DDNAUpdateFacebookIdResult result, bool hadFacebookId);
    static void FacebookAppInvite(DDNAFacebookAppInviteStatus status);
    // Marked by FacebookManager::Logout(callback), which also unlinks the account on the server.
    // The overload without a callback ends only the network session and does not call this.
    static void FacebookLogout();
    static void Error(const std::string& error);
    static void TutorialStarted(DDNATutorialName tutorial);
    static void TutorialFinished(DDNATutorialName tutorial, float duration);
    static void TutorialStep(DDNATutorialName tutorial, int step);
    static void Video(DDNAVideoSource source, DDNAVideoStatus status);
    static void BossForHireFeedback();
    static void BossForHireInspected();
    static void MusicChanged(bool on);
    static void SFXChanged(bool on);
    static void MailBoxCollected();
    static void MailBoxDeleted();
    static void CurrencySink(CurrencyType currency, int amount);
    static void CurrencySource(CurrencyType currency, int amount);
    static void RecipeProgression(bool completed);
    static void DownloadAssetBundleOption(int profile);
    static void DownloadAssetBundleOptionChanged(int profile);
    static void SkippableCutsceneSkiped(bool skipped);
    static void PushNotificationReceived();
};

}  // namespace Corvane::Analytics
