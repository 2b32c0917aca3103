// Every facade action against the fake transport: the path it posts to, the bytes it sends, whether
// it holds up the loading overlay and which kind of callback its answer reaches.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/records/config/ActiveSkillTO.h"
#include "net/records/config/AddBossTO.h"
#include "net/records/config/EquipRaceSkillTO.h"
#include "net/records/config/PassiveSkillTO.h"
#include "net/records/config/RemoveBossTO.h"
#include "net/records/config/RenameBossTO.h"
#include "net/records/config/ResetSkillsTO.h"
#include "net/records/config/SwitchEquipedRaceSkillsTO.h"
#include "net/records/config/SwitchUnlockedActiveSkillsTO.h"
#include "net/records/config/UnlockGuildSkillTO.h"
#include "net/records/developer/SetBossExperienceTO.h"
#include "net/records/developer/SetPlayerProgressionTO.h"
#include "net/records/guild/AcceptGuildInviteTO.h"
#include "net/records/guild/AddGuildPlayerTO.h"
#include "net/records/guild/CreatePlayerRequestTO.h"
#include "net/records/guild/DenyGuildInviteTO.h"
#include "net/records/guild/LeaveGuildTO.h"
#include "net/records/guild/RetrieveGuildByIdTO.h"
#include "net/records/levels/LevelCompleteTO.h"
#include "net/records/levels/LevelFailedTO.h"
#include "net/records/levels/LevelRankingTO.h"
#include "net/records/levels/OpenLevelTO.h"
#include "net/records/levels/QuitLevelTO.h"
#include "net/records/levels/RaidTO.h"
#include "net/records/levels/ReplayLevelTO.h"
#include "net/records/levels/RetryLevelTO.h"
#include "net/records/player/CreateByFacebookReferralTO.h"
#include "net/records/player/CreatePlayerTO.h"
#include "net/records/player/RetrieveByUniqueDeviceIdTO.h"
#include "net/records/player/UpdateAvatarTO.h"
#include "net/records/player/UpdateFacebookIdTO.h"
#include "net/records/player/UpdateNameTO.h"
#include "net/records/player/UpdateNicknameTO.h"
#include "net/records/social/NewsTO.h"
#include "net/service/GuildService.h"
#include "net/service/NewsService.h"
#include "net/service/PlayerService.h"
#include "net/service/RequestHandler.h"
#include "platform/device/DeviceInfo.h"
#include "platform/net/FakeHttpTransport.h"
#include "platform/time/LocalTimeZone.h"
#include "support/EngineFixture.h"
#include "support/Hex.h"
#include "support/PipelineEnvironment.h"

using Assets::Script::Service::GuildService;
using Assets::Scripts::Service::NewsService;
using Assets::Scripts::Service::PlayerService;
using Corvane::Network::Service::BusinessErrors;
using Corvane::Network::Service::RequestCallback;
using Corvane::Network::Service::RequestHandler;
using TestSupport::FromHex;
using Bytes = std::vector<std::uint8_t>;

namespace {

enum class Kind { Plain, Record };

// Hands out the callbacks of one call and notes which of them the answer reached; a record
// callback also queues an answer of its record type.
struct Probe {
    Platform::FakeHttpTransport* Transport = nullptr;
    int Plain = 0;
    int Records = 0;
    int Errors = 0;

    RequestCallback<> None() {
        Transport->Enqueue(Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{})));
        return [this] { ++Plain; };
    }
    template <class T>
    RequestCallback<const std::shared_ptr<T>&> Record() {
        Transport->Enqueue(Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(T{})));
        return [this](const std::shared_ptr<T>& answer) { Records += answer != nullptr ? 1 : 0; };
    }
    RequestCallback<BusinessErrors> Error() {
        return [this](BusinessErrors) { ++Errors; };
    }
};

struct Row {
    std::string Name;
    std::function<void(Probe&)> Call;
    std::string Url;
    std::function<Bytes()> Body;
    bool Overlay;
    Kind Answer;
};

template <class T, class F>
std::function<Bytes()> Rec(F fill) {
    return [fill] {
        T record{};
        fill(record);
        return Wire::MessagePackSerializer::Serialize(record);
    };
}

std::function<Bytes()> Hex(std::string hex) {
    return [hex] { return FromHex(hex); };
}

constexpr float Zone = 2.0f;  // the test's device time zone, UTC+2
const std::string P = "http://game.test/api/player/";
const std::string G = "http://game.test/api/guild/";
const std::string N = "http://game.test/api/news/";
// "p1" as a MessagePack string.
const std::string P1 = "a2 70 31";

PlayerService& Player() { return *PlayerService::Instance(); }
GuildService& Guild() { return *GuildService::Instance(); }
NewsService& News() { return *NewsService::Instance(); }

std::vector<Row> Rows() {
    const std::vector<std::int32_t> ids{4, 5};
    return {
        {"Create", [](Probe& p) { Player().Create("u1", "Grim", p.None(), p.Error()); }, P + "create",
         Rec<TO::CreatePlayer::CreatePlayerTO>([](auto& r) {
             r.UDID = "u1";
             r.Name = "Grim";
             r.SystemMemorySize = 2048;
             r.DeviceModel = "Pixel";
             r.OperationalSystem = "Android 13";
             r.Language = "Portuguese";
         }),
         true, Kind::Plain},
        {"CreateByFacebookReferral",
         [](Probe& p) { Player().CreateByFacebookReferral("u1", "Grim", "fb1", "fb2", p.None(), p.Error()); },
         P + "create_by_facebook_referral",
         Rec<TO::CreatePlayer::CreateByFacebookReferralTO>([](auto& r) {
             r.UniqueDeviceId = "u1";
             r.Name = "Grim";
             r.FacebookId = "fb1";
             r.ReferralFacebookFriendId = "fb2";
             r.SystemMemorySize = 2048;
             r.DeviceModel = "Pixel";
             r.OperationalSystem = "Android 13";
             r.Language = "Portuguese";
         }),
         true, Kind::Plain},
        {"RetrieveByUniqueDeviceId",
         [](Probe& p) { Player().RetrieveByUniqueDeviceId("u1", p.Record<POCO::PlayerModel>(), p.Error()); },
         P + "retrieve_by_unique_device_id",
         Rec<TO::Retrieve::RetrieveByUniqueDeviceIdTO>([](auto& r) {
             r.UniqueDeviceId = "u1";
             r.Version = "1.2";
         }),
         true, Kind::Record},
        {"RetrieveById", [](Probe& p) { Player().RetrieveById("p1", p.Record<POCO::PlayerModel>(), false); },
         P + "retrieve_by_id", Hex(P1), false, Kind::Record},
        {"RetrieveGuildById",
         [](Probe& p) { Player().RetrieveGuildById("p1", p.Record<POCO::Guild::PlayerGuildModel>(), true); },
         P + "retrieve_player_guild_by_id", Hex(P1), true, Kind::Record},
        {"RetrieveFriends",
         [](Probe& p) { Player().RetrieveFriends("p1", p.Record<POCO::PlayerModelList>(), p.Error(), false); },
         P + "retrieve_friends", Hex(P1), false, Kind::Record},
        {"RetrieveFriendRequestsSent",
         [](Probe& p) { Player().RetrieveFriendRequestsSent("p1", p.Record<POCO::PlayerModelList>(), p.Error()); },
         P + "retrieve_friend_requests_sent", Hex(P1), true, Kind::Record},
        {"RetrieveFriendRequestsReceived",
         [](Probe& p) { Player().RetrieveFriendRequestsReceived("p1", p.Record<POCO::PlayerModelList>(), p.Error()); },
         P + "retrieve_friend_requests_received", Hex(P1), true, Kind::Record},
        {"Inspect", [](Probe& p) { Player().Inspect("p1", p.Record<POCO::PlayerModel>(), p.Error()); },
         P + "inspect", Hex(P1), true, Kind::Record},
        {"RetrieveGuildInvite",
         [](Probe& p) {
             Player().RetrieveGuildInvite("p1", p.Record<POCO::Guild::GuildInviteToPlayerModelList>(), p.Error());
         },
         P + "retrieve_guild_invite", Hex(P1), true, Kind::Record},
        {"RetrievePlayerRequest",
         [](Probe& p) {
             Player().RetrievePlayerRequest("p1", p.Record<POCO::Guild::PlayerRequestToGuildModel>(), p.Error());
         },
         P + "retrieve_player_request", Hex(P1), true, Kind::Record},
        {"RetrieveServerStatus",
         [](Probe& p) { Player().RetrieveServerStatus(p.Record<POCO::Server::ServerStatusModel>(), p.Error()); },
         P + "heartbeat", Hex("a0"), false, Kind::Record},
        {"RetrieveLevelRanking",
         [](Probe& p) { Player().RetrieveLevelRanking(7, "p1", 3, p.Record<POCO::Ranking::LevelRankingList>(), p.Error()); },
         P + "retrieve_ranking",
         Rec<TO::Ranking::LevelRankingTO>([](auto& r) {
             r.LevelId = 7;
             r.PlayerId = "p1";
             r.BossId = 3;
         }),
         false, Kind::Record},
        {"RetrieveFullLevelRanking",
         [](Probe& p) {
             Player().RetrieveFullLevelRanking(7, "p1", 3, p.Record<POCO::Ranking::LevelRankingList>(), p.Error());
         },
         P + "retrieve_full_ranking",
         Rec<TO::Ranking::LevelRankingTO>([](auto& r) {
             r.LevelId = 7;
             r.PlayerId = "p1";
             r.BossId = 3;
         }),
         false, Kind::Record},
        {"ClearRankingNotification",
         [](Probe& p) { Player().ClearRankingNotification("p1", 3, p.None(), p.Error()); },
         P + "clear_ranking_notification",
         Rec<TO::Ranking::LevelRankingTO>([](auto& r) {
             r.PlayerId = "p1";
             r.BossId = 3;
         }),
         false, Kind::Plain},
        {"UpdateAvatar", [](Probe& p) { Player().UpdateAvatar("p1", 9, p.None()); }, P + "update_avatar",
         Rec<TO::BasicInformation::UpdateAvatarTO>([](auto& r) {
             r.PlayerId = "p1";
             r.AvatarId = 9;
         }),
         true, Kind::Plain},
        {"UpdateFacebookId", [](Probe& p) { Player().UpdateFacebookId("p1", "fb1", p.None(), p.Error(), false); },
         P + "update_facebook_id",
         Rec<TO::BasicInformation::UpdateFacebookIdTO>([](auto& r) {
             r.PlayerId = "p1";
             r.FacebookId = "fb1";
         }),
         false, Kind::Plain},
        {"UpdateName", [](Probe& p) { Player().UpdateName("p1", "Vex", p.None()); }, P + "update_name",
         Rec<TO::BasicInformation::UpdateNameTO>([](auto& r) {
             r.PlayerId = "p1";
             r.Name = "Vex";
         }),
         true, Kind::Plain},
        {"UpdateNickName", [](Probe& p) { Player().UpdateNickName("p1", "vx", p.None()); }, P + "update_nickname",
         Rec<TO::BasicInformation::UpdateNicknameTO>([](auto& r) {
             r.PlayerId = "p1";
             r.Nickname = "vx";
         }),
         true, Kind::Plain},
        {"OpenLevel", [ids](Probe& p) { Player().OpenLevel("p1", 3, 2, 1, 7, 11, ids, p.None()); }, P + "open_level",
         Rec<TO::Level::OpenLevelTO>([ids](auto& r) {
             r.PlayerId = "p1";
             r.BossId = 3;
             r.LevelId = 7;
             r.EquipedPotionId = 11;
             r.PowerUps = ids;
             r.ServerClientTimeDiff = Zone;
             r.LuckyCharmSpent = 2;
             r.Tickets = 1;
         }),
         true, Kind::Plain},
        {"RetryLevel", [](Probe& p) { Player().RetryLevel("p1", 3, 7, p.None()); }, P + "retry_level",
         Rec<TO::Level::RetryLevelTO>([](auto& r) {
             r.PlayerId = "p1";
             r.BossId = 3;
             r.LevelId = 7;
             r.ServerClientTimeDiff = Zone;
         }),
         true, Kind::Plain},
        {"ReplayLevel", [](Probe& p) { Player().ReplayLevel("p1", 3, 7, 2, p.None()); }, P + "replay_level",
         Rec<TO::Level::ReplayLevelTO>([](auto& r) {
             r.PlayerId = "p1";
             r.BossId = 3;
             r.LevelId = 7;
             r.LuckyCharmSpent = 2;
             r.ServerClientTimeDiff = Zone;
         }),
         true, Kind::Plain},
        {"LevelFailed", [](Probe& p) { Player().LevelFailed("p1", 3, 7, 4, 1, 6, 20, p.Record<POCO::RewardInfo>()); },
         P + "level_failed",
         Rec<TO::Level::LevelFailedTO>([](auto& r) {
             r.PlayerId = "p1";
             r.BossId = 3;
             r.LevelId = 7;
             r.DroppedBoostersQuantity = 4;
             r.PotionsToDecrement = 1;
             r.HeroesKilled = 20;
             r.ServerClientTimeDiff = Zone;
         }),
         true, Kind::Record},
        {"LevelComplete",
         [ids](Probe& p) {
             Player().LevelComplete("p1", 3, 7, 4, 1, 6, 20, 1.5f, 900, 2, ids, "", false,
                                    p.Record<POCO::RewardInfo>());
         },
         P + "level_complete",
         Rec<TO::Level::LevelCompleteTO>([ids](auto& r) {
             r.PlayerId = "p1";
             r.BossId = 3;
             r.LevelId = 7;
             r.DroppedBoostersQuantity = 4;
             r.PotionsToDecrement = 1;
             r.HeroesKilled = 20;
             r.LevelConditionsCompleted = ids;
             r.HiredBossPlayerId = "";
             r.SpecialEventBonuses = 1.5f;
             r.LevelScore = 900;
             r.Vouchers = 2;
             r.ServerClientTimeDiff = Zone;
         }),
         false, Kind::Record},
        {"DoubleLoot", [ids](Probe& p) { Player().DoubleLoot("p1", 3, 7, 4, ids, p.Record<POCO::RewardInfo>()); },
         P + "double_loot",
         Rec<TO::Level::LevelCompleteTO>([ids](auto& r) {
             r.PlayerId = "p1";
             r.BossId = 3;
             r.LevelId = 7;
             r.DroppedBoostersQuantity = 4;
             r.LevelConditionsCompleted = ids;
             r.ServerClientTimeDiff = Zone;
         }),
         true, Kind::Record},
        {"QuitLevel", [](Probe& p) { Player().QuitLevel("p1", 3, 7, p.None()); }, P + "quit_level",
         Rec<TO::Level::QuitLevelTO>([](auto& r) {
             r.PlayerId = "p1";
             r.BossId = 3;
             r.LevelId = 7;
             r.ServerClientTimeDiff = Zone;
         }),
         true, Kind::Plain},
        {"Raid", [](Probe& p) { Player().Raid("p1", 3, 2, 7, 5, p.Record<POCO::RewardInfo>(), p.Error()); }, P + "raid",
         Rec<TO::Raid::RaidTO>([](auto& r) {
             r.PlayerId = "p1";
             r.BossId = 3;
             r.LevelId = 7;
             r.RaidQuantity = 5;
             r.LuckyCharmSpent = 2;
             r.ServerClientTimeDiff = Zone;
         }),
         true, Kind::Record},
        {"DoubleLootRaid",
         [](Probe& p) { Player().DoubleLootRaid("p1", 3, 7, 5, p.Record<POCO::RewardInfo>(), p.Error()); },
         P + "double_loot_raid",
         Rec<TO::Raid::RaidTO>([](auto& r) {
             r.PlayerId = "p1";
             r.BossId = 3;
             r.LevelId = 7;
             r.RaidQuantity = 5;
             r.ServerClientTimeDiff = Zone;
         }),
         true, Kind::Record},
        {"BuyBossSlot", [](Probe& p) { Player().BuyBossSlot("p1", p.None()); }, P + "buy_boss_slot", Hex(P1), true,
         Kind::Plain},
        {"AddBoss",
         [](Probe& p) {
             POCO::UnitType type;
             type.Race = POCO::UnitRace::Dragon;
             Player().AddBoss("p1", "Grim", type, p.Record<POCO::BossModel>(), p.Error());
         },
         P + "add_boss",
         Rec<TO::Bosses::AddBossTO>([](auto& r) {
             r.PlayerId = "p1";
             r.UnitType = std::make_shared<POCO::UnitType>();
             r.UnitType->Race = POCO::UnitRace::Dragon;
             r.BossName = "Grim";
         }),
         true, Kind::Record},
        {"RemoveBoss", [](Probe& p) { Player().RemoveBoss("p1", 3, p.None()); }, P + "remove_boss",
         Rec<TO::Bosses::RemoveBossTO>([](auto& r) {
             r.PlayerId = "p1";
             r.BossId = 3;
         }),
         true, Kind::Plain},
        {"RenameBoss", [](Probe& p) { Player().RenameBoss("p1", 3, "Vex", p.None()); }, P + "rename_boss",
         Rec<TO::Bosses::RenameBossTO>([](auto& r) {
             r.PlayerId = "p1";
             r.BossId = 3;
             r.NewName = "Vex";
         }),
         true, Kind::Plain},
        {"UnlockPassiveSkill", [](Probe& p) { Player().UnlockPassiveSkill("p1", 3, 8, p.None()); },
         P + "unlock_passive_skill",
         Rec<TO::Skills::PassiveSkillTO>([](auto& r) {
             r.PlayerId = "p1";
             r.BossId = 3;
             r.PassiveSkillId = 8;
         }),
         true, Kind::Plain},
        {"UpgradePassiveSkill", [](Probe& p) { Player().UpgradePassiveSkill("p1", 3, 8, p.None()); },
         P + "upgrade_passive_skill",
         Rec<TO::Skills::PassiveSkillTO>([](auto& r) {
             r.PlayerId = "p1";
             r.BossId = 3;
             r.PassiveSkillId = 8;
         }),
         true, Kind::Plain},
        {"UnlockActiveSkill", [](Probe& p) { Player().UnlockActiveSkill("p1", 3, 101, p.None()); },
         P + "unlock_active_skill",
         Rec<TO::Skills::ActiveSkillTO>([](auto& r) {
             r.PlayerId = "p1";
             r.BossId = 3;
             r.ActiveSkillId = 101;
         }),
         true, Kind::Plain},
        {"SwitchUnlockedActiveSkill", [](Probe& p) { Player().SwitchUnlockedActiveSkill("p1", 3, 102, 101, p.None()); },
         P + "switch_unlocked_active_skill",
         Rec<TO::Skills::SwitchUnlockedActiveSkillsTO>([](auto& r) {
             r.PlayerId = "p1";
             r.BossId = 3;
             r.OldActiveSkillId = 101;
             r.NewActiveSkillId = 102;
         }),
         true, Kind::Plain},
        {"UnlockGuildSkill", [](Probe& p) { Player().UnlockGuildSkill("p1", 3, 12, p.None()); },
         P + "unlock_guild_skill",
         Rec<TO::Skills::UnlockGuildSkillTO>([](auto& r) {
             r.PlayerId = "p1";
             r.BossId = 3;
             r.SkillId = 12;
         }),
         true, Kind::Plain},
        {"EquipRaceSkill", [](Probe& p) { Player().EquipRaceSkill("p1", 3, 12, 1, p.None()); },
         P + "equip_race_skill",
         Rec<TO::Skills::EquipRaceSkillTO>([](auto& r) {
             r.PlayerId = "p1";
             r.BossId = 3;
             r.RaceSkillId = 12;
             r.RaceSkillPosition = 1;
         }),
         true, Kind::Plain},
        {"SwitchEquipedRaceSkills", [](Probe& p) { Player().SwitchEquipedRaceSkills("p1", 3, 12, 0, 13, 1, p.None()); },
         P + "switch_equiped_race_skills",
         Rec<TO::Skills::SwitchEquipedRaceSkillsTO>([](auto& r) {
             r.PlayerId = "p1";
             r.BossId = 3;
             r.FirstSkillId = 12;
             r.FirstSkillPosition = 0;
             r.SecondSkillId = 13;
             r.SecondSkillPosition = 1;
         }),
         true, Kind::Plain},
        {"ResetSkills", [](Probe& p) { Player().ResetSkills("p1", 3, p.None()); }, P + "reset_skills",
         Rec<TO::Skills::ResetSkillsTO>([](auto& r) {
             r.PlayerId = "p1";
             r.BossId = 3;
         }),
         true, Kind::Plain},
        {"UpgradeInventory", [](Probe& p) { Player().UpgradeInventory("p1", p.None()); }, P + "upgrade_inventory_size",
         Hex(P1), true, Kind::Plain},
        {"FinishInitialTutorial", [](Probe& p) { Player().FinishInitialTutorial("p1", p.None()); },
         P + "finish_initial_tutorial", Hex(P1), true, Kind::Plain},
        {"FinishBossCreationTutorial", [](Probe& p) { Player().FinishBossCreationTutorial("p1", p.None()); },
         P + "finish_boss_creation_tutorial", Hex(P1), true, Kind::Plain},
        {"FinishWorldMapTutorial", [](Probe& p) { Player().FinishWorldMapTutorial("p1", p.None()); },
         P + "finish_world_map_tutorial", Hex(P1), true, Kind::Plain},
        {"FinishOptionalObjectivesTutorial", [](Probe& p) { Player().FinishOptionalObjectivesTutorial("p1", p.None()); },
         P + "finish_optional_objectives_tutorial", Hex(P1), true, Kind::Plain},
        {"FinishMailTutorial", [](Probe& p) { Player().FinishMailTutorial("p1", p.None()); },
         P + "finish_mail_tutorial", Hex(P1), true, Kind::Plain},
        {"FinishGuildTutorial", [](Probe& p) { Player().FinishGuildTutorial("p1", p.None()); },
         P + "finish_guild_tutorial", Hex(P1), true, Kind::Plain},
        {"FinishGuildRaidTutorial", [](Probe& p) { Player().FinishGuildRaidTutorial("p1", p.None()); },
         P + "finish_guild_raid_tutorial", Hex(P1), true, Kind::Plain},
        {"FinishPlaythroughTutorial", [](Probe& p) { Player().FinishPlaythroughTutorial("p1", p.None()); },
         P + "finish_playthrough_tutorial", Hex(P1), true, Kind::Plain},
        {"FinishItemSkinsTutorial", [](Probe& p) { Player().FinishItemSkinsTutorial("p1", p.None()); },
         P + "finish_item_skins_tutorial", Hex(P1), true, Kind::Plain},
        {"SavePlayer",
         [](Probe& p) {
             auto player = std::make_shared<POCO::PlayerModel>();
             player->Name = "Grim";
             Player().SavePlayer(player, p.None());
         },
         P + "save_player", Rec<POCO::PlayerModel>([](auto& r) { r.Name = "Grim"; }), true, Kind::Plain},
        {"ClearAllBosses", [](Probe& p) { Player().ClearAllBosses("p1", p.None()); }, P + "clear_all_bosses", Hex(P1),
         true, Kind::Plain},
        {"SetBossExperience", [](Probe& p) { Player().SetBossExperience("p1", 3, 1200, p.None()); },
         P + "set_boss_experience",
         Rec<TO::Hacks::SetBossExperienceTO>([](auto& r) {
             r.PlayerId = "p1";
             r.BossId = 3;
             r.Experience = 1200;
         }),
         true, Kind::Plain},
        {"HackForIncreaseBossLevel", [](Probe& p) { Player().HackForIncreaseBossLevel("p1", 3, 30, p.None(), p.Error()); },
         P + "set_boss_experience",
         Rec<TO::Hacks::SetBossExperienceTO>([](auto& r) {
             r.PlayerId = "p1";
             r.BossId = 3;
             r.Experience = 30;
         }),
         true, Kind::Plain},
        {"SetPlayerProgression", [ids](Probe& p) { Player().SetPlayerProgression("p1", ids, p.None()); },
         P + "set_player_progression",
         Rec<TO::Hacks::SetPlayerProgressionTO>([ids](auto& r) {
             r.PlayerId = "p1";
             r.Progression = ids;
         }),
         true, Kind::Plain},

        {"Guild.RetrieveGuildById",
         [](Probe& p) { Guild().RetrieveGuildById("g1", "p1", true, p.Record<POCO::Guild::GuildModel>(), p.Error(), true); },
         G + "retrieve_by_id",
         Rec<TO::Guild::Retrieve::RetrieveGuildByIdTO>([](auto& r) {
             r.GuildId = "g1";
             r.PlayerId = "p1";
             r.ClearNews = true;
         }),
         true, Kind::Record},
        {"Guild.RetrieveBasicInfo",
         [](Probe& p) { Guild().RetrieveBasicInfo("g1", "p1", p.Record<POCO::Guild::GuildModel>(), p.Error(), false); },
         G + "retrieve_guild_basic_info",
         Rec<TO::Guild::Retrieve::RetrieveGuildByIdTO>([](auto& r) {
             r.GuildId = "g1";
             r.PlayerId = "p1";
         }),
         false, Kind::Record},
        {"Guild.JoinGuild", [](Probe& p) { Guild().JoinGuild("p1", "g1", p.None(), p.Error(), true); },
         G + "add_guild_player",
         Rec<TO::Guild::Player::AddGuildPlayerTO>([](auto& r) {
             r.Id = "g1";
             r.PlayerId = "p1";
             r.NewPlayerId = "p1";
         }),
         true, Kind::Plain},
        {"Guild.LeaveGuild", [](Probe& p) { Guild().LeaveGuild("p1", "g1", p.None(), p.Error(), true); },
         G + "leave_guild",
         Rec<TO::Guild::Player::LeaveGuildTO>([](auto& r) {
             r.Id = "g1";
             r.PlayerId = "p1";
         }),
         true, Kind::Plain},
        {"Guild.SearchByName",
         [](Probe& p) { Guild().SearchByName("Orcs", p.Record<POCO::Guild::GuildModelList>(), p.Error(), true); },
         G + "search_guild", Hex("a4 4f 72 63 73"), true, Kind::Record},
        {"Guild.CreateGuildRequest", [](Probe& p) { Guild().CreateGuildRequest("p1", "g1", p.None(), p.Error(), true); },
         G + "create_player_request",
         Rec<TO::Guild::InviteAndRequest::CreatePlayerRequestTO>([](auto& r) {
             r.Id = "g1";
             r.PlayerId = "p1";
         }),
         true, Kind::Plain},
        {"Guild.AcceptGuildInvite", [](Probe& p) { Guild().AcceptGuildInvite("g1", "p1", p.None(), p.Error(), true); },
         G + "accept_guild_invite",
         Rec<TO::Guild::InviteAndRequest::AcceptGuildInviteTO>([](auto& r) {
             r.Id = "g1";
             r.PlayerId = "p1";
         }),
         true, Kind::Plain},
        {"Guild.DenyGuildInvite", [](Probe& p) { Guild().DenyGuildInvite("g1", "p1", p.None(), p.Error(), true); },
         G + "deny_guild_invite",
         Rec<TO::Guild::InviteAndRequest::DenyGuildInviteTO>([](auto& r) {
             r.Id = "g1";
             r.PlayerId = "p1";
         }),
         true, Kind::Plain},

        {"News.RetrieveById",
         [](Probe& p) {
             News().RetrieveById("p1", Platform::DateTime(2026, 5, 1, 8, 0, 0, Platform::DateTimeKind::Utc),
                                 p.Record<POCO::Misc::IntReturnPackage>(), false, p.Error());
         },
         N + "retrieve_news",
         Rec<TO::NewsTO>([](auto& r) {
             r.EntityId = "p1";
             r.NewsTime = Platform::DateTime(2026, 5, 1, 8, 0, 0, Platform::DateTimeKind::Utc);
         }),
         false, Kind::Record},
        {"News.UnsetGuildKickedNews", [](Probe& p) { News().UnsetGuildKickedNews("p1", p.None(), true); },
         N + "unset_guild_kicked", Rec<TO::NewsTO>([](auto& r) { r.EntityId = "p1"; }), true, Kind::Plain},
    };
}

class ServiceActionsTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        transport = std::make_shared<Platform::FakeHttpTransport>();
        env.Start(transport);
        env.Config().Version = "1.2";
        env.Config().UseDevelopmentServer = true;
        env.Services.Language = "Portuguese";
        RequestHandler::UrlPrefix = "http://game.test/";
        Platform::DeviceInfo::SetSystemMemorySize(2048);
        Platform::DeviceInfo::SetDeviceModel("Pixel");
        Platform::DeviceInfo::SetOperatingSystem("Android 13");
        Platform::LocalTimeZone::SetUtcOffset(Platform::TimeSpan::FromHours(Zone));
    }
    void TearDown() override {
        Platform::LocalTimeZone::SetUtcOffset(Platform::TimeSpan());
        Platform::Engine::Reset();
        PlayerService::ResetInstance();
        GuildService::ResetInstance();
        NewsService::ResetInstance();
        env.Stop();
        EngineFixture::TearDown();
    }

    std::shared_ptr<Platform::FakeHttpTransport> transport;
    TestSupport::PipelineEnvironment env;
};

TEST_F(ServiceActionsTest, EveryActionPostsItsRecordToItsPathAndAnswersThroughItsCallback) {
    for (const auto& row : Rows()) {
        SCOPED_TRACE(row.Name);
        transport->Clear();
        const int shownBefore = env.Services.Shows;
        Probe probe{transport.get()};
        row.Call(probe);
        ASSERT_EQ(transport->SentCount(), 1u);
        const auto& sent = transport->SentAt(0).Data();
        EXPECT_EQ(sent.Url, row.Url);
        EXPECT_EQ(TestSupport::ToHex(sent.Body), TestSupport::ToHex(row.Body()));
        EXPECT_EQ(env.Services.Shows > shownBefore, row.Overlay);
        for (int i = 0; i < 3; ++i) {
            Step();
        }
        EXPECT_FALSE(env.Services.OverlayVisible);
        EXPECT_EQ(probe.Plain, row.Answer == Kind::Plain ? 1 : 0);
        EXPECT_EQ(probe.Records, row.Answer == Kind::Record ? 1 : 0);
        EXPECT_EQ(probe.Errors, 0);
    }
}

TEST_F(ServiceActionsTest, DeveloperActionsAreRefusedOffTheDevelopmentServer) {
    env.Config().UseDevelopmentServer = false;
    int called = 0;
    Player().ClearAllBosses("p1", [&] { ++called; });
    Player().SetBossExperience("p1", 3, 100, [&] { ++called; });
    Player().HackForIncreaseBossLevel("p1", 3, 30, [&] { ++called; }, nullptr);
    Player().SetPlayerProgression("p1", {1}, [&] { ++called; });
    for (int i = 0; i < 3; ++i) {
        Step();
    }
    EXPECT_EQ(transport->SentCount(), 0u);
    EXPECT_EQ(called, 0);
}

TEST_F(ServiceActionsTest, WithTheMockSetTheActionsAboutOthersAnswerAtOnceWithAnEmptyRecordAndSendNothing) {
    Player().SetMock(true);
    int lists = 0;
    int records = 0;
    int plain = 0;
    const auto list = [&](const std::shared_ptr<POCO::PlayerModelList>& answer) { lists += answer ? 1 : 0; };
    Player().RetrieveFriends("p1", list, nullptr, true);
    Player().RetrieveFriendRequestsSent("p1", list, nullptr);
    Player().RetrieveFriendRequestsReceived("p1", list, nullptr);
    Player().Inspect("p2", [&](const std::shared_ptr<POCO::PlayerModel>& answer) { records += answer ? 1 : 0; }, nullptr);
    Player().RetrieveGuildInvite(
        "p1", [&](const std::shared_ptr<POCO::Guild::GuildInviteToPlayerModelList>& answer) { records += answer ? 1 : 0; },
        nullptr);
    Player().RetrievePlayerRequest(
        "p1", [&](const std::shared_ptr<POCO::Guild::PlayerRequestToGuildModel>& answer) { records += answer ? 1 : 0; },
        nullptr);
    Player().QuitLevel("p1", 3, 7, [&] { ++plain; });
    Player().QuitLevel("p1", 3, 7, nullptr);
    EXPECT_EQ(lists, 3);
    EXPECT_EQ(records, 3);
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(transport->SentCount(), 0u);

    // An action without a local answer still reaches the server.
    Player().LevelFailed("p1", 3, 7, 0, 0, 0, 1, nullptr);
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(transport->SentAt(0).Data().Url, "http://game.test/api/player/level_failed");
}

TEST_F(ServiceActionsTest, AnOfflineAnswerIsDroppedWhenItsTargetIsGone) {
    Player().SetMock(true);
    auto* screen = Platform::GameObject::Create("screen");
    int called = 0;
    RequestCallback<> callback(screen, [&] { ++called; });
    Platform::Object::Destroy(screen);
    Step();
    Player().QuitLevel("p1", 3, 7, callback);
    EXPECT_EQ(called, 0);
}

}  // namespace
