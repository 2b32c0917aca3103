#pragma once

#include <memory>

#include "net/records/base/ReturnPackage.h"
#include "net/records/config/Country.h"

namespace POCO {

// A list of countries; carried, read by nothing.
struct GeographicLocation : ::POCO::Misc::ReturnPackage {
    Wire::List<std::shared_ptr<POCO::Country>> Countries;

    static constexpr auto WireKeys = Wire::Keys<GeographicLocation>(
        Wire::Key<0>(&GeographicLocation::Countries, "Countries"));
};

using GeographicLocationFormatter = Wire::Formatter<GeographicLocation>;

}  // namespace POCO
