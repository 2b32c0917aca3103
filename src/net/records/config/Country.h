#pragma once

#include <cstdint>

#include "net/records/base/ReturnPackage.h"

namespace POCO {

// A country as two numbers; carried, read by nothing.
struct Country : ::POCO::Misc::ReturnPackage {
    std::int32_t Id = 0;
    std::int32_t Name = 0;

    static constexpr auto WireKeys = Wire::Keys<Country>(
        Wire::Key<0>(&Country::Id, "Id"),
        Wire::Key<1>(&Country::Name, "Name"));
};

using CountryFormatter = Wire::Formatter<Country>;

}  // namespace POCO
