/*
 * Translates unit types to boss types and back, one field at a time, with no shared state. The two
 * directions are not exact inverses: several unit values have no way back, and a value without a
 * case falls to a default that differs by direction, zero for boss types and the
 * default-constructed field for unit types.
 */
#include "items/bosses/BossTypeConversion.h"

namespace Corvane::Units {

// The boss enums come in per function: at namespace scope they would clash with Units::BossClass.
Gameplay::Unit::Bosses::BossType BossTypeConversion::BossTypeFromUnitType(const UnitType& type) {
    using Gameplay::Unit::Bosses::BossClass;
    using Gameplay::Unit::Bosses::BossController;
    using Gameplay::Unit::Bosses::BossRace;
    using Gameplay::Unit::Bosses::BossSpec;
    using Gameplay::Unit::Bosses::BossType;
    // Every field starts at zero, so a value that no case below matches still gives a defined
    // result.
    BossType boss;
    boss.Controller = static_cast<BossController>(0);
    boss.Class = static_cast<BossClass>(0);
    boss.Race = static_cast<BossRace>(0);
    boss.Spec = static_cast<BossSpec>(0);
    switch (type.Controller) {
        case UnitController::Player: boss.Controller = BossController::Player; break;
        case UnitController::AI: boss.Controller = BossController::AI; break;
        default: break;
    }
    switch (type.Class) {
        case UnitClassNew::None: boss.Class = BossClass::Any; break;
        case UnitClassNew::Warrior: boss.Class = BossClass::Warrior; break;
        case UnitClassNew::Archer: boss.Class = BossClass::Archer; break;
        case UnitClassNew::Mage: boss.Class = BossClass::Mage; break;
        default: break;
    }
    // Minion is a race on the boss side but a separate field on the unit side. A Skeleton with
    // MinionBasic becomes Minion, and its own race is lost; the Special race ignores the flag and
    // gives EvilBoss.
    const bool minion = type.Special == UnitSpecial::MinionBasic;
    switch (type.Race) {
        case UnitRace::Dragon: boss.Race = minion ? BossRace::Minion : BossRace::Dragon; break;
        case UnitRace::Skeleton: boss.Race = minion ? BossRace::Minion : BossRace::Skeleton; break;
        case UnitRace::Squid: boss.Race = minion ? BossRace::Minion : BossRace::Squid; break;
        case UnitRace::Special: boss.Race = BossRace::EvilBoss; break;
        default: break;
    }
    switch (type.Spec) {
        case UnitSpec::None: boss.Spec = BossSpec::AnySpec; break;
        case UnitSpec::Spec1: boss.Spec = BossSpec::SpecOne; break;
        case UnitSpec::Spec2: boss.Spec = BossSpec::SpecTwo; break;
        case UnitSpec::Spec3: boss.Spec = BossSpec::SpecThree; break;
        default: break;
    }
    return boss;
}

// Fields without a matching case keep what the UnitType constructor gives, and Special is not set
// at all. Player, Mage, Squid and SpecTwo give Player, Mage, Squid and Spec2.
UnitType BossTypeConversion::UnitTypeFromBossType(const Gameplay::Unit::Bosses::BossType& type) {
    using Gameplay::Unit::Bosses::BossClass;
    using Gameplay::Unit::Bosses::BossController;
    using Gameplay::Unit::Bosses::BossRace;
    using Gameplay::Unit::Bosses::BossSpec;
    UnitType unit;
    switch (type.Controller) {
        case BossController::Player: unit.Controller = UnitController::Player; break;
        case BossController::AI: unit.Controller = UnitController::AI; break;
        default: break;
    }
    switch (type.Class) {
        case BossClass::Archer: unit.Class = UnitClassNew::Archer; break;
        case BossClass::Mage: unit.Class = UnitClassNew::Mage; break;
        case BossClass::Warrior: unit.Class = UnitClassNew::Warrior; break;
        // Any lands here, although the other direction produces it from None.
        default: break;
    }
    switch (type.Race) {
        case BossRace::Skeleton: unit.Race = UnitRace::Skeleton; break;
        case BossRace::Squid: unit.Race = UnitRace::Squid; break;
        case BossRace::Dragon: unit.Race = UnitRace::Dragon; break;
        // Minion and EvilBoss end here, as neither names a single unit race to return to.
        default: break;
    }
    switch (type.Spec) {
        case BossSpec::SpecThree: unit.Spec = UnitSpec::Spec3; break;
        case BossSpec::SpecTwo: unit.Spec = UnitSpec::Spec2; break;
        case BossSpec::SpecOne: unit.Spec = UnitSpec::Spec1; break;
        default: break;
    }
    return unit;
}

}  // namespace Corvane::Units
