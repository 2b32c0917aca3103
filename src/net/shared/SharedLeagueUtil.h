#pragma once

#include <cstdint>

namespace SharedUtil::Multiplayer {

// Rank, skulls and level cap of a league: every max_league_skulls consecutive leagues (counted
// from 1) form one rank, and a league's skulls are its place inside its rank.
class SharedLeagueUtil {
public:
    static std::int32_t GetRankByLeague(std::int32_t league, std::int32_t max_league_skulls);
    static std::int32_t GetSkullsByLeague(std::int32_t league, std::int32_t max_league_skulls);
    static std::int32_t GetMaxLevelByLeague(std::int32_t league, std::int32_t max_league_skulls);
    static std::int32_t GetMaxLevelBySkulls(std::int32_t skulls, std::int32_t max_league_skulls);
};

}  // namespace SharedUtil::Multiplayer
