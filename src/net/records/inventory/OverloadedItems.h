#pragma once

#include <memory>
#include <string>

#include "net/records/base/ReturnPackage.h"
#include "net/records/inventory/Item.h"

namespace POCO {

// Won pieces that did not fit into the inventory.
struct OverloadedItems : ::POCO::Misc::ReturnPackage {
    Wire::List<std::shared_ptr<POCO::Item>> Items;

    // "Items: {0}", a list present named by its kind.
    std::string ToString() const;

    static constexpr auto WireKeys = Wire::Keys<OverloadedItems>(
        Wire::Key<0>(&OverloadedItems::Items, "Items"));
};

using OverloadedItemsFormatter = Wire::Formatter<OverloadedItems>;

}  // namespace POCO
