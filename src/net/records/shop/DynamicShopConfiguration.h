/*
 * Wraps the dynamic shop's events in one record, with the array at key 0.
 */
#pragma once

#include <memory>

#include "net/records/base/ReturnPackage.h"
#include "net/records/shop/DynamicShopEvent.h"

namespace POCO::DynamicShop {

// The dynamic shop's events.
struct DynamicShopConfiguration : Misc::ReturnPackage {
    // The elements are shared pointers, so an entry can be null and needs a check before its dates
    // or goods are read.
    Wire::Array<std::shared_ptr<DynamicShopEvent>> Events;

    static constexpr auto WireKeys = Wire::Keys<DynamicShopConfiguration>(
        Wire::Key<0>(&DynamicShopConfiguration::Events, "Events"));
};

using DynamicShopConfigurationFormatter = Wire::Formatter<DynamicShopConfiguration>;

}  // namespace POCO::DynamicShop
