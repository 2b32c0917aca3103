#pragma once

#include <cstdint>

#include "net/records/base/ReturnPackage.h"

namespace POCO::Misc {

// An answer that is one integer (the news poll's set of flags).
struct IntReturnPackage : ReturnPackage {
    std::int32_t Result = 0;

    static constexpr auto WireKeys = Wire::Keys<IntReturnPackage>(Wire::Key<0>(&IntReturnPackage::Result, "Result"));
};

using IntReturnPackageFormatter = Wire::Formatter<IntReturnPackage>;

}  // namespace POCO::Misc
