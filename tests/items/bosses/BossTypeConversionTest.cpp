/*
 * Checks the conversion between the unit type and the boss type with two tables of named rows, one
 * test for each direction. Each row goes through one static conversion and is compared field by
 * field, and the rows share no state. The two directions are not inverses: a unit's race can be
 * lost on the way to a boss type and back.
 */
#include <gtest/gtest.h>

#include "items/bosses/BossTypeConversion.h"

namespace {

using namespace Corvane::Units;
using namespace Corvane::Gameplay::Unit::Bosses;

// The codes of the boss type: controller None 0, Player 1, AI 2; class Warrior 1, Mage 10, Archer 20,
// Any 30; race Skeleton 1, Dragon 10, Squid 20, EvilBoss 30, Minion 40; specialisation SpecOne 1, SpecTwo 10,
// SpecThree 20, AnySpec 30; 0 where no value maps.
TEST(BossTypeConversionTest, AUnitTypeBecomesABossTypeFieldByField) {
    // The expected values are plain numbers, so a renumbered enumerator fails here where a
    // comparison by name would still pass. A controller of 0 is the real value None; in the other
    // three fields 0 means nothing mapped.
    struct Row {
        const char* name;
        UnitType from;
        int controller, bossClass, race, specialisation;
    };
    // Takes race before class, while the expected numbers in a row run controller, class, race,
    // specialisation. Keep both orders in mind when adding a row.
    const auto type = [](UnitController c, UnitRace r, UnitClassNew k, UnitSpec s, UnitSpecial x = UnitSpecial::None) {
        UnitType t;
        t.Controller = c;
        t.Race = r;
        t.Class = k;
        t.Spec = s;
        t.Special = x;
        return t;
    };
    // The minion row shows the special value winning over the race: Dragon alone gives 10, with
    // MinionBasic it gives 40. In the NPC row class and race give 0 while the specialisation still
    // gives 1, so one unmapped field does not spoil the others.
    const Row rows[] = {
        {"player dragon warrior specialisation 1", type(UnitController::Player, UnitRace::Dragon, UnitClassNew::Warrior, UnitSpec::Spec1), 1, 1, 10, 1},
        {"AI skeleton archer specialisation 2", type(UnitController::AI, UnitRace::Skeleton, UnitClassNew::Archer, UnitSpec::Spec2), 2, 20, 1, 10},
        {"squid mage specialisation 3", type(UnitController::None, UnitRace::Squid, UnitClassNew::Mage, UnitSpec::Spec3), 0, 10, 20, 20},
        {"no class, no specialisation: the wildcards", type(UnitController::Player, UnitRace::Dragon, UnitClassNew::None, UnitSpec::None), 1, 30, 10, 30},
        {"any class, any specialisation give 0", type(UnitController::Player, UnitRace::Dragon, UnitClassNew::AnyClass, UnitSpec::AnySpec), 1, 0, 10, 0},
        {"a minion dragon", type(UnitController::AI, UnitRace::Dragon, UnitClassNew::Warrior, UnitSpec::Spec1, UnitSpecial::MinionBasic), 2, 1, 40, 1},
        {"the special race is the evil boss", type(UnitController::AI, UnitRace::Special, UnitClassNew::Mage, UnitSpec::Spec1), 2, 10, 30, 1},
        {"an NPC race gives 0", type(UnitController::AI, UnitRace::NPC, UnitClassNew::Priest, UnitSpec::Spec1), 2, 0, 0, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const BossType b = BossTypeConversion::BossTypeFromUnitType(r.from);
        EXPECT_EQ(static_cast<int>(b.Controller), r.controller);
        EXPECT_EQ(static_cast<int>(b.Class), r.bossClass);
        EXPECT_EQ(static_cast<int>(b.Race), r.race);
        EXPECT_EQ(static_cast<int>(b.Spec), r.specialisation);
    }
}

// A class of None becomes Any one way and None again the other; AnyClass never comes back.
TEST(BossTypeConversionTest, ABossTypeBecomesAUnitTypeWithItsWildcardsLeftNone) {
    // Units has a BossClass of its own; this test means the boss type's.
    using Corvane::Gameplay::Unit::Bosses::BossClass;
    struct Row {
        const char* name;
        BossType from;
        UnitController controller;
        UnitRace race;
        UnitClassNew unitClass;
        UnitSpec specialisation;
    };
    // The braces fill the boss type by position: controller, class, race, specialisation.
    const Row rows[] = {
        {"player dragon warrior", {BossController::Player, BossClass::Warrior, BossRace::Dragon, BossSpec::SpecOne}, UnitController::Player,
         UnitRace::Dragon, UnitClassNew::Warrior, UnitSpec::Spec1},
        {"AI squid archer", {BossController::AI, BossClass::Archer, BossRace::Squid, BossSpec::SpecThree}, UnitController::AI, UnitRace::Squid,
         UnitClassNew::Archer, UnitSpec::Spec3},
        {"skeleton mage", {BossController::None, BossClass::Mage, BossRace::Skeleton, BossSpec::SpecTwo}, UnitController::None, UnitRace::Skeleton,
         UnitClassNew::Mage, UnitSpec::Spec2},
        {"wildcards stay none", {BossController::AI, BossClass::Any, BossRace::EvilBoss, BossSpec::AnySpec}, UnitController::AI, UnitRace::None,
         UnitClassNew::None, UnitSpec::None},
        {"a minion has no race", {BossController::AI, BossClass::Warrior, BossRace::Minion, BossSpec::SpecOne}, UnitController::AI, UnitRace::None,
         UnitClassNew::Warrior, UnitSpec::Spec1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const UnitType u = BossTypeConversion::UnitTypeFromBossType(r.from);
        EXPECT_EQ(u.Controller, r.controller);
        EXPECT_EQ(u.Race, r.race);
        EXPECT_EQ(u.Class, r.unitClass);
        EXPECT_EQ(u.Spec, r.specialisation);
        // Holds for every row, the minion and evil boss included, so it needs no column. A minion
        // dragon turned into a boss type and back has neither its race nor its minion mark.
        EXPECT_EQ(u.Special, UnitSpecial::None);
    }
}

}  // namespace
