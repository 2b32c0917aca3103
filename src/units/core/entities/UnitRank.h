/*
 * Gives each unit rank a fixed number, with gaps between them: heroes lie from 3 to 27, allied
 * NPCs from 30 to 39 and enemy NPCs from 50 to 59.
 */
#pragma once

namespace Corvane::Gameplay::Unit {

enum class UnitRank {
    Unranked = 0,
    HeroStarter = 3,
    HeroBasic = 6,
    HeroElite = 9,
    HeroEpic = 12,
    HeroNamed = 15,
    HeroSpecial = 18,
    HeroMinion = 21,
    HeroGuard = 24,
    HeroLiveOps = 27,
    AlliedNpc = 30,
    AlliedNpcMinionBasic = 33,
    AlliedNpcMinionElite = 36,
    AlliedNpcMinionEpic = 39,
    EnemyNpc = 50,
    EnemyNpcMinionBasic = 53,
    EnemyNpcMinionElite = 56,
    EnemyNpcMinionEpic = 59,
    DragonMinion = 80,
    SkeletonMinion = 83,
    SquidMinion = 86,
    Standing = 99,
};

}  // namespace Corvane::Gameplay::Unit
