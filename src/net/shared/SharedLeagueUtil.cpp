/*
 * Splits a league number into rank and skulls and derives the level cap from the skulls.
 */
#include "net/shared/SharedLeagueUtil.h"

#include <cmath>

#include "net/shared/WrappingInt.h"
#include "platform/math/Mathf.h"

namespace SharedUtil::Multiplayer {

std::int32_t SharedLeagueUtil::GetRankByLeague(std::int32_t league, std::int32_t max_league_skulls) {
    // Float division with floor keeps league 0 in rank 0; integer division would put it in rank 1.
    const float quotient = static_cast<float>(WrapSub(league, 1)) / static_cast<float>(max_league_skulls);
    return WrapAdd(Platform::Mathf::FloatToInt<std::int32_t>(std::floor(quotient)), 1);
}

// max_league_skulls must not be 0 here. With 3, league 5 has 2 skulls and a level cap of 7.
std::int32_t SharedLeagueUtil::GetSkullsByLeague(std::int32_t league, std::int32_t max_league_skulls) {
    return WrapAdd(WrapRem(WrapSub(league, 1), max_league_skulls), 1);
}

std::int32_t SharedLeagueUtil::GetMaxLevelByLeague(std::int32_t league, std::int32_t max_league_skulls) {
    return WrapAdd(WrapMul(max_league_skulls, GetSkullsByLeague(league, max_league_skulls)), 1);
}

std::int32_t SharedLeagueUtil::GetMaxLevelBySkulls(std::int32_t skulls, std::int32_t max_league_skulls) {
    return WrapAdd(WrapMul(skulls, max_league_skulls), 1);
}

}  // namespace SharedUtil::Multiplayer
