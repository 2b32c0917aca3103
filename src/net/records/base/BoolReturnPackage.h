#pragma once

#include "net/records/base/ReturnPackage.h"

namespace POCO::Misc {

// An answer that is one boolean.
struct BoolReturnPackage : ReturnPackage {
    bool Result = false;

    static constexpr auto WireKeys = Wire::Keys<BoolReturnPackage>(Wire::Key<0>(&BoolReturnPackage::Result, "Result"));
};

using BoolReturnPackageFormatter = Wire::Formatter<BoolReturnPackage>;

}  // namespace POCO::Misc
