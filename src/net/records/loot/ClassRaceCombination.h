#pragma once

#include "net/records/base/ReturnPackage.h"
#include "net/records/config/UnitClassNew.h"
#include "net/records/config/UnitRace.h"

namespace POCO {

// The boss class and race a loot table is for; race first.
struct ClassRaceCombination : ::POCO::Misc::ReturnPackage {
    POCO::UnitRace Race{};
    POCO::UnitClassNew Class{};

    static constexpr auto WireKeys = Wire::Keys<ClassRaceCombination>(
        Wire::Key<0>(&ClassRaceCombination::Race, "Race"),
        Wire::Key<1>(&ClassRaceCombination::Class, "Class"));
};

using ClassRaceCombinationFormatter = Wire::Formatter<ClassRaceCombination>;

}  // namespace POCO
