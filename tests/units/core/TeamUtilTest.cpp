/*
 * Pins down the team masks in small tables: who counts as an enemy of whom, which masks the enemy
 * and ally lookups return, and when one team lies inside another. Teams combine as bits, so a
 * mixed mask and values outside the listed names are tried too.
 */
#include "units/core/combat/TeamUtil.h"

#include <gtest/gtest.h>

using Corvane::Gameplay::Unit::Teams;
using Corvane::Gameplay::Unit::TeamUtil;

TEST(TeamUtilTest, HostilityAndMembership) {
    struct Case {
        Teams mine, other;
        bool enemy;
    };
    // GlobalEnemiesTeam is hostile even to itself, unlike PlayerTeam and GenericTeam3, which is
    // why its allied mask below is None.
    const Case cases[] = {
        {Teams::PlayerTeam, Teams::HeroesTeam, true},
        {Teams::HeroesTeam, Teams::PlayerTeam, true},
        {Teams::PlayerTeam, Teams::PlayerTeam, false},
        {Teams::GlobalEnemiesTeam, Teams::GlobalEnemiesTeam, true},
        {Teams::GenericTeam3, Teams::GenericTeam3, false},
        {Teams::GenericTeam4, Teams::GenericTeam1, true},
        {Teams::HeroesTeam, Teams::None, true},               // the empty team lies in every mask
        {Teams::PlayerTeam, Teams::HeroesTeam | Teams::PlayerTeam, false},
        {static_cast<Teams>(1), static_cast<Teams>(1), false},  // an unlisted value: enemies 254 lack bit 1
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TeamUtil::IsEnemy(c.mine, c.other), c.enemy)
            << static_cast<int>(c.mine) << " vs " << static_cast<int>(c.other);
    }
    // 250 is 254 without the bit worth 4.
    EXPECT_EQ(TeamUtil::GetEnemyTeams(Teams::HeroesTeam), static_cast<Teams>(250));
    EXPECT_EQ(TeamUtil::GetAlliedTeams(Teams::GlobalEnemiesTeam), Teams::None);
    EXPECT_EQ(TeamUtil::GetEnemyTeams(Teams::None), static_cast<Teams>(254));
    EXPECT_TRUE(TeamUtil::IsInTeam(Teams::None, Teams::PlayerTeam));
    EXPECT_TRUE(TeamUtil::IsInTeam(Teams::HeroesTeam, Teams::HeroesTeam | Teams::PlayerTeam));
    EXPECT_FALSE(TeamUtil::IsInTeam(Teams::HeroesTeam, Teams::PlayerTeam));
}
