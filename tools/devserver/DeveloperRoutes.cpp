#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Answers.h"
#include "Database.h"
#include "LuckyCharms.h"
#include "PlayerActionRoutes.h"
#include "Router.h"
#include "SeededPlayer.h"
#include "net/records/base/MessagePackSerializer.h"
#include "player/helpers/CampaignLevel.h"
#include "net/records/config/BossModel.h"
#include "net/records/developer/BossForPvpRequestTO.h"
#include "net/records/developer/SaveBotsTO.h"
#include "net/records/developer/SetBossExperienceTO.h"
#include "net/records/developer/SetPlayerProgressionTO.h"
#include "net/records/player/PlayerModelList.h"
#include "net/records/social/BossForHire.h"
#include "net/records/social/BossForHireList.h"

namespace DevServer {

namespace {

std::shared_ptr<POCO::PlayerModel> Load(const std::vector<std::uint8_t>& stored) {
    if (stored.empty()) return nullptr;
    return Answers::Read<POCO::PlayerModel>(std::string_view(reinterpret_cast<const char*>(stored.data()), stored.size()));
}

std::vector<std::uint8_t> Stored(const POCO::PlayerModel& player) {
    return Wire::MessagePackSerializer::Serialize(player, Answers::Resolver());
}

std::shared_ptr<POCO::BossModel> BossOf(POCO::PlayerModel& player, std::int32_t bossId) {
    if (!player.Bosses) return nullptr;
    for (const auto& boss : *player.Bosses) {
        if (boss && boss->Id == bossId) return boss;
    }
    return nullptr;
}

}  // namespace

// The developer actions, which the game sends only when it is configured for this server. A boss's
// experience takes the number sent as it comes (the level cheat sends a level there, and the client
// keeps its own reading); the progression is replaced; the bosses asked for as opponents come from
// the stored players, an unknown one left out; bots are stored as players of their own devices (a
// device of a real player refuses the whole list, a bot's device is overwritten, a name in use is
// registered with its device beside it, the record keeping its name); the bosses of a player are
// cleared.
void AddDeveloperRoutes(Router& router) {
    AddAction<TO::Hacks::SetBossExperienceTO>(
        router, "set_boss_experience",
        [](const TO::Hacks::SetBossExperienceTO& request, POCO::PlayerModel& player, RequestContext& context) {
            const auto boss = BossOf(player, request.BossId);
            if (!boss) return Outcome::Refused(404, "no boss " + std::to_string(request.BossId));
            // A level it reaches so fills its lucky charms, as the client's level-up refill does.
            const int levelBefore = LuckyCharms::Level(*boss, context.ContentDir);
            boss->Experience = request.Experience;
            LuckyCharms::RefillOnLevelUp(*boss, levelBefore, player, context.ContentDir);
            return Outcome{};
        });
    AddAction<TO::Hacks::SetPlayerProgressionTO>(
        router, "set_player_progression",
        [](const TO::Hacks::SetPlayerProgressionTO& request, POCO::PlayerModel& player, RequestContext&) {
            player.Progression = request.Progression.value_or(std::vector<std::int32_t>{});
            return Outcome{};
        });
    router.Add("POST", "api/player/retrieve_bosses_for_pvp", [](RequestContext& context) {
        const auto request = Answers::Read<TO::Hacks::BossForPvpRequestTO>(context.Body);
        if (!request) return Reply::Text(400, "the body of retrieve_bosses_for_pvp does not decode as its record");
        std::vector<std::shared_ptr<POCO::BossForHire>> bosses;
        for (const auto& wanted : request->listOfRequest.value_or(std::vector<TO::Hacks::SingleBossForPvpRequest>{})) {
            if (!wanted.playerId) continue;
            const auto owner = Load(context.Db->PlayerById(*wanted.playerId));
            if (!owner) continue;
            const auto boss = BossOf(*owner, wanted.bossId);
            if (!boss) continue;
            auto entry = std::make_shared<POCO::BossForHire>();
            entry->PlayerId = owner->Id;
            entry->BossId = boss->Id;
            entry->BossName = boss->Name;
            entry->Experience = boss->Experience;
            entry->UnitType = boss->UnitType;
            entry->EquippedItems = boss->EquippedItems;
            entry->UnlockedActiveSkills = boss->UnlockedActiveSkills;
            entry->PassiveSkills = boss->PassiveSkills;
            bosses.push_back(std::move(entry));
        }
        POCO::Boss::BossForHireList list;
        list.Bosses = std::move(bosses);
        return Reply::Record(Answers::Write(list, context.Answer));
    });
    router.Add("POST", "api/player/save_bots", [](RequestContext& context) {
        const auto request = Answers::Read<TO::Bots::SaveBotsTO>(context.Body);
        if (!request) return Reply::Text(400, "the body of save_bots does not decode as its record");
        std::vector<std::shared_ptr<POCO::PlayerModel>> bots;
        if (request->Players && request->Players->Players) bots = *request->Players->Players;
        const auto editing = context.Db->EditLock();
        for (const auto& bot : bots) {
            if (!bot || !bot->UniqueDeviceId || bot->UniqueDeviceId->empty() || !bot->Name || bot->Name->empty()) {
                return Reply::Text(400, "a bot without a device or a name");
            }
            const auto holder = Load(context.Db->PlayerByDevice(*bot->UniqueDeviceId));
            if (holder && !holder->IsBot) {
                return Reply::Text(409, "the device " + *bot->UniqueDeviceId + " belongs to a player");
            }
        }
        for (const auto& bot : bots) {
            bot->IsBot = true;
            if (const auto holder = Load(context.Db->PlayerByDevice(*bot->UniqueDeviceId))) {
                bot->Id = holder->Id;
                if (!context.Db->SavePlayer(*bot->Id, Stored(*bot))) return Reply::Text(500, "a bot could not be stored");
                continue;
            }
            bot->Id = SeededPlayer::PlayerIdFor(*bot->UniqueDeviceId);
            auto inserted = context.Db->CreatePlayer(*bot->Id, *bot->UniqueDeviceId, *bot->Name, context.Answer.ServerTime,
                                                     Stored(*bot));
            if (inserted == Database::Insert::NameTaken) {
                inserted = context.Db->CreatePlayer(*bot->Id, *bot->UniqueDeviceId,
                                                    *bot->Name + " #" + *bot->UniqueDeviceId, context.Answer.ServerTime,
                                                    Stored(*bot));
            }
            if (inserted != Database::Insert::Created) return Reply::Text(500, "a bot could not be stored");
        }
        return Reply::Record(Answers::ReturnPackage(context.Answer));
    });
    // The developer's own: the player of the body's device becomes an administrator, as the server's
    // staff would make it (for the administrator's overlay).
    router.Add("POST", "api/dev/set_administrator", [](RequestContext& context) {
        const auto device = Answers::ReadText(context.Body);
        if (!device) return Reply::Text(400, "the body of set_administrator is not a device id");
        const auto editing = context.Db->EditLock();
        const auto player = Load(context.Db->PlayerByDevice(*device));
        if (!player || !player->Id) return Reply::Text(404, "no player on " + *device);
        player->IsAdministrator = true;
        if (!context.Db->SavePlayer(*player->Id, Stored(*player))) return Reply::Text(500, "the player could not be stored");
        return Reply::Record(Answers::ReturnPackage(context.Answer));
    });
    // A player advanced by one level, as a run of won levels would: the lowest campaign id its
    // progression lacks joins it, counted from the first shipped one (1101). The tutorials due by level
    // key on these, so a road can bring the lair's tutorials on one at a time.
    router.Add("POST", "api/dev/advance_player", [](RequestContext& context) {
        const auto device = Answers::ReadText(context.Body);
        if (!device) return Reply::Text(400, "the body of advance_player is not a device id");
        const auto editing = context.Db->EditLock();
        const auto player = Load(context.Db->PlayerByDevice(*device));
        if (!player || !player->Id) return Reply::Text(404, "no player on " + *device);
        auto& progression = player->Progression;
        if (!progression) progression.emplace();
        // The client reads a cleared level by the campaign's shipped ids: a player advanced level by
        // level must gain those, or no tutorial that falls due by a cleared level would ever start.
        std::int32_t next = Corvane::Players::CampaignLevel::FirstId;
        while (std::find(progression->begin(), progression->end(), next) != progression->end()) ++next;
        progression->push_back(next);
        if (!context.Db->SavePlayer(*player->Id, Stored(*player))) return Reply::Text(500, "the player could not be stored");
        return Reply::Record(Answers::ReturnPackage(context.Answer));
    });
    router.Add("POST", "api/player/clear_all_bosses", [](RequestContext& context) {
        const auto id = Answers::ReadText(context.Body);
        if (!id) return Reply::Text(400, "the body of clear_all_bosses is not a player id");
        const auto editing = context.Db->EditLock();
        const auto player = Load(context.Db->PlayerById(*id));
        if (!player) return Reply::Text(404, "no player " + *id);
        player->Bosses = std::vector<std::shared_ptr<POCO::BossModel>>{};
        if (!context.Db->SavePlayer(*player->Id, Stored(*player))) return Reply::Text(500, "the player could not be stored");
        return Reply::Record(Answers::ReturnPackage(context.Answer));
    });
}

}  // namespace DevServer
