#pragma once

#include <cstdint>

#include "net/records/base/ReturnPackage.h"

namespace POCO {

// One piece of equipment the player owns. A copy is a deep copy: the copy's Minerals is
// its own list.
struct Item : ::POCO::Misc::ReturnPackage {
    // Given by the server; 0 for a piece not created yet.
    std::int32_t InstanceId = 0;
    // Catalogue id; -1 marks an empty entry.
    std::int32_t Id = 0;
    std::int32_t Upgrade = 0;
    // The alloy's mineral ids in slot order; an id stands once per slot it fills.
    Wire::List<std::int32_t> Minerals;

    static constexpr auto WireKeys = Wire::Keys<Item>(
        Wire::Key<0>(&Item::InstanceId, "InstanceId"),
        Wire::Key<1>(&Item::Id, "Id"),
        Wire::Key<2>(&Item::Upgrade, "Upgrade"),
        Wire::Key<3>(&Item::Minerals, "Minerals"));
};

using ItemFormatter = Wire::Formatter<Item>;

}  // namespace POCO
