#pragma once

#include <string>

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

    // "Controller-Race-Class-Spec-Special", each member by its name, or as its number when it has
    // none ("Player-Dragon-Warrior-Spec1-None"). The envelope takes no part.
    std::string ToString() const;
    // The same five numbers; none is never equal, and the envelope is not compared.
    bool Equals(const UnitType* other) const;

    static constexpr auto WireKeys = Wire::Keys<UnitType>(
        Wire::Key<0>(&UnitType::Controller, "Controller"),
        Wire::Key<1>(&UnitType::Race, "Race"),
        Wire::Key<2>(&UnitType::Class, "Class"),
        Wire::Key<3>(&UnitType::Spec, "Spec"),
        Wire::Key<4>(&UnitType::Special, "Special"));
};

using UnitTypeFormatter = Wire::Formatter<UnitType>;

}  // namespace POCO
