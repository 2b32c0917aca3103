#pragma once

#include "units/core/attributes/AttributeType.h"

namespace Corvane::Gameplay::Unit {

// One attribute enumeration for the whole game; the unit core names it in its own namespace.
using AttributeType = Corvane::Units::AttributeType;

}  // namespace Corvane::Gameplay::Unit
