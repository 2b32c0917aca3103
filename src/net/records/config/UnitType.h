#pragma once

#include "net/records/base/ReturnPackage.h"
#include "net/records/config/UnitClassNew.h"
#include "net/records/config/UnitController.h"
#include "net/records/config/UnitRace.h"
#include "net/records/config/UnitSpec.h"
#include "net/records/config/UnitSpecial.h"

namespace POCO {

// The five-part key of a kind of unit, as the server keeps it. Every member may hold any
// number, named or not; the number is what travels.
struct UnitType : ::POCO::Misc::ReturnPackage {
    POCO::UnitController Controller{};
    POCO::UnitRace Race{};
    POCO::UnitClassNew Class{};
    POCO::UnitSpec Spec{};
    POCO::UnitSpecial Special{};

    static constexpr auto WireKeys = Wire::Keys<UnitType>(
        Wire::Key<0>(&UnitType::Controller, "Controller"),
        Wire::Key<1>(&UnitType::Race, "Race"),
        Wire::Key<2>(&UnitType::Class, "Class"),
        Wire::Key<3>(&UnitType::Spec, "Spec"),
        Wire::Key<4>(&UnitType::Special, "Special"));
};

using UnitTypeFormatter = Wire::Formatter<UnitType>;

}  // namespace POCO
