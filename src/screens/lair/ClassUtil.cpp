/*
 * Picks a starting spec from a class and race table in which Warrior and Archer share one column
 * and Mage has its own; any other class or race gives None.
 */
#include "screens/lair/ClassUtil.h"

namespace Corvane::Lair {

using Units::UnitClassNew;
using Units::UnitRace;
using Units::UnitSpec;

UnitSpec ClassUtil::GetDefaultUnitSpec(const Units::UnitType& unitType) {
    const UnitClassNew c = unitType.Class;
    if (c != UnitClassNew::Warrior && c != UnitClassNew::Archer && c != UnitClassNew::Mage) return UnitSpec::None;
    const bool mage = c == UnitClassNew::Mage;
    switch (unitType.Race) {
        // A Dragon Mage gets Spec1, a Dragon Archer Spec3.
        case UnitRace::Dragon: return mage ? UnitSpec::Spec1 : UnitSpec::Spec3;
        case UnitRace::Skeleton: return mage ? UnitSpec::Spec2 : UnitSpec::Spec1;
        case UnitRace::Squid: return mage ? UnitSpec::Spec3 : UnitSpec::Spec2;
        default: return UnitSpec::None;
    }
}

}  // namespace Corvane::Lair
