#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Multiplayer {

// The mode's usage reported to the analytics service: most events carry their value under the
// player's league band and under "All Leagues", so that they read per band and in total. Nothing
// leaves while the game plays on the development server.
class MultiplayerAnalyticsDataUtil {
public:
    static constexpr const char* AllLeaguesKey = "All Leagues";

    // "League: 1-5" to "League: 26-30" (the last band holds every league above 25).
    static std::string GetLeagueCode(int league);
    // The spending band of a timed chest opened with rubies.
    static std::string RubyBand(int spent);

    static void SaveMinionUsageByLeague(int archetypeId);
    static void SaveSkillUsageByLeague(const std::vector<std::string>& skills);
    static void SaveMinionWinrateByLeague(int archetypeId);
    static void SaveMaxiumPlayerStreakBeforeLoseByLeague(int wins);
    static void SaveChestBoughtByLeague(std::string_view chestNameKey);
    static void SaveRubyPackBoughtByLeague(int amount);
    static void SaveFreeChestCollectedByLeague();
    static void SaveSoulStone(int amount);
    static void SaveTimedChestOpenWithRubyByLeague(int spent);
    static void SaveTimedChestTimeAdsTimeReducedByLeague();
    static void SaveMinionDropOnSinglePlayer(std::string_view minion);
    static void UseCustomEvent(std::string_view eventName, std::string_view key, std::string_view parameter);
    // The event with the parameter under the player's league band, then under "All Leagues".
    static void SaveCustomEventByLeague(std::string_view eventName, std::string_view parameter);

private:
    static std::string ArchetypeName(int archetypeId);
};

}  // namespace Corvane::Multiplayer
