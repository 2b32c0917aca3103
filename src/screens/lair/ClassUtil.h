#pragma once

#include "items/UnitType.h"

namespace Corvane::Lair {

// The specialisation a new boss gets from its race and class.
class ClassUtil {
public:
    static Units::UnitSpec GetDefaultUnitSpec(const Units::UnitType& unitType);
};

}  // namespace Corvane::Lair
