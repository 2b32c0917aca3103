#pragma once

#include <cstdint>

#include "net/records/base/Formatter.h"

namespace POCO {

// A unit's specialisation within its class.
enum class UnitSpec : std::int32_t {
    None = 0,
    AnySpec = 1,
    Spec1 = 2,
    Spec2 = 3,
    Spec3 = 4,
};

using UnitSpecFormatter = Wire::Formatter<UnitSpec>;

}  // namespace POCO
