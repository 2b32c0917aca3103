/*
 * Turns events of the multiplayer mode into analytics calls. Most of the Save methods only pick an
 * event name and shape one value as text, then hand both to SaveCustomEventByLeague, which reads
 * the player's current league, files the value under that league's band and under the total, and
 * sends the pair as JSON. The minion drop and UseCustomEvent go to CVAnalytics instead, with a key
 * of their own and no league band. The class keeps no state, so the calls need no order among
 * themselves.
 */
#include "pvp/match/MultiplayerAnalyticsDataUtil.h"

#include <nlohmann/json.hpp>

#include "net/NetworkConfiguration.h"
#include "net/service/RequestHandler.h"
#include "platform/services/AnalyticsService.h"
#include "player/platform/CVAnalytics.h"
#include "pvp/config/ArchetypeInfo.h"
#include "pvp/match/LeagueUtil.h"
#include "pvp/match/MinionUtils.h"

namespace Corvane::Multiplayer {

namespace {
// Asked again at each event rather than kept, so an event follows the setting in force when it is
// sent.
bool OnDevelopmentServer() { return Network::Service::RequestHandler::Configuration().UseDevelopmentServer; }
}  // namespace

std::string MultiplayerAnalyticsDataUtil::GetLeagueCode(int league) {
    // Each test relies on the ones before it having failed, so the order must stay ascending.
    // League 5 gives "1-5", 6 gives "6-10", 25 still gives "21-25" and 26 opens the last band;
    // whatever is below 6 lands in the first.
    const char* band = league < 6 ? "1-5" : league < 11 ? "6-10" : league < 16 ? "11-15" : league < 21 ? "16-20" : league <= 25 ? "21-25" : "26-30";
    return std::string("League: ") + band;
}

std::string MultiplayerAnalyticsDataUtil::RubyBand(int spent) {
    // The first upper bound that holds wins: 10 rubies read as "1 and 10", 11 as "11 and 25", 120
    // as "91 and 120" and 121 as the last band.
    const char* band = spent < 11    ? "1 and 10"
                       : spent < 26  ? "11 and 25"
                       : spent < 51  ? "26 and 50"
                       : spent < 91  ? "51 and 90"
                       : spent <= 120 ? "91 and 120"
                                      : "121 and 150";
    return std::string("Ruby: Between ") + band;
}

std::string MultiplayerAnalyticsDataUtil::ArchetypeName(int archetypeId) {
    // There is no default case, so a compiler that checks enum switches can point out an archetype
    // added later; ANY, or a value outside the enum, falls through to the return below.
    switch (MinionUtils::GetMinionArchetypeByArchetypeId(archetypeId)) {
        case POCO::Multiplayer::MinionArchetype::TANK: return "TANK";
        case POCO::Multiplayer::MinionArchetype::ARCHER: return "ARCHER";
        case POCO::Multiplayer::MinionArchetype::MELEE: return "MELEE";
        case POCO::Multiplayer::MinionArchetype::MAGE: return "MAGE";
        case POCO::Multiplayer::MinionArchetype::HEALER: return "HEALER";
        case POCO::Multiplayer::MinionArchetype::ANY: break;
    }
    return "ANY";
}

void MultiplayerAnalyticsDataUtil::SaveCustomEventByLeague(std::string_view eventName, std::string_view parameter) {
    if (OnDevelopmentServer()) return;
    // The band first, then the total, as the analytics read them.
    nlohmann::ordered_json parameters;
    // The ordered JSON type keeps insertion order, where the plain one would sort "All Leagues"
    // first. For league 7 and "TANK" the text is {"League: 6-10":"TANK","All Leagues":"TANK"}.
    parameters[GetLeagueCode(LeagueUtil::GetPlayerCurrentLeague())] = std::string(parameter);
    parameters[AllLeaguesKey] = std::string(parameter);
    Platform::AnalyticsService::SendEngineEvent(std::string(eventName), parameters.dump());
}

void MultiplayerAnalyticsDataUtil::SaveMinionUsageByLeague(int archetypeId) {
    SaveCustomEventByLeague("Mult - Total Class Usage", ArchetypeName(archetypeId));
}

void MultiplayerAnalyticsDataUtil::SaveSkillUsageByLeague(const std::vector<std::string>& skills) {
    for (const std::string& skill : skills) {
        // Empty entries send nothing; a skill listed twice is sent twice.
        if (!skill.empty()) SaveCustomEventByLeague("Mult - Total Skill Usage", skill);
    }
}

void MultiplayerAnalyticsDataUtil::SaveMinionWinrateByLeague(int archetypeId) {
    SaveCustomEventByLeague("Mult - Total WinRate By League", ArchetypeName(archetypeId));
}

void MultiplayerAnalyticsDataUtil::SaveMaxiumPlayerStreakBeforeLoseByLeague(int wins) {
    SaveCustomEventByLeague("Mult - Total WinRate By League", std::to_string(wins));
}

void MultiplayerAnalyticsDataUtil::SaveChestBoughtByLeague(std::string_view chestNameKey) { SaveCustomEventByLeague("Mult - Shop - Chest", chestNameKey); }

void MultiplayerAnalyticsDataUtil::SaveRubyPackBoughtByLeague(int amount) {
    // The exact amount goes into the value, so 80 rubies are sent as "RubyPack-80", unlike the
    // timed chest's spending, which is grouped by RubyBand.
    SaveCustomEventByLeague("Mult - Shop - HardCurrency", "RubyPack-" + std::to_string(amount));
}

void MultiplayerAnalyticsDataUtil::SaveFreeChestCollectedByLeague() { SaveCustomEventByLeague("Mult - Shop - FreeChest", "Collected"); }

void MultiplayerAnalyticsDataUtil::SaveSoulStone(int amount) {
    SaveCustomEventByLeague("Mult - Shop - SoulStoneCoversion", "SoulStone-" + std::to_string(amount));
}

void MultiplayerAnalyticsDataUtil::SaveTimedChestOpenWithRubyByLeague(int spent) {
    SaveCustomEventByLeague("Mult - TimedChest - HardCurrency", RubyBand(spent));
}

void MultiplayerAnalyticsDataUtil::SaveTimedChestTimeAdsTimeReducedByLeague() { SaveCustomEventByLeague("Mult - TimedChest - AdsWatched", "Watched"); }

void MultiplayerAnalyticsDataUtil::SaveMinionDropOnSinglePlayer(std::string_view minion) {
    Analytics::CVAnalytics::MultiplayerCustomEvent("Mult - Minion Drop", "MinionDrop", minion);
}

void MultiplayerAnalyticsDataUtil::UseCustomEvent(std::string_view eventName, std::string_view key, std::string_view parameter) {
    Analytics::CVAnalytics::MultiplayerCustomEvent(eventName, key, parameter);
}

}  // namespace Corvane::Multiplayer
