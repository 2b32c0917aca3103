#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "net/records/base/ReturnPackage.h"

namespace POCO {

// One piece of equipment the player owns. A copy is a deep copy: the copy's Minerals is
// its own list, so an alloy changed on a copy never reaches the piece it was taken from.
struct Item : ::POCO::Misc::ReturnPackage {
    // Given by the server; 0 for a piece not created yet.
    std::int32_t InstanceId = 0;
    // Catalogue id; -1 marks an empty entry.
    std::int32_t Id = 0;
    std::int32_t Upgrade = 0;
    // The alloy's mineral ids in slot order; an id stands once per slot it fills.
    Wire::List<std::int32_t> Minerals;

    Item() = default;
    explicit Item(std::int32_t id) : Id(id) {}
    // The list is taken over, not copied.
    Item(std::int32_t id, std::int32_t upgrade, Wire::List<std::int32_t> minerals)
        : Id(id), Upgrade(upgrade), Minerals(std::move(minerals)) {}

    // Every member and the envelope; the copy's Minerals is its own.
    std::shared_ptr<Item> Clone() const { return std::make_shared<Item>(*this); }
    // "InstanceId: {0}, Id: {1}, Upgrade: {2}, Minerals: {3}", a list present named by its kind.
    std::string ToString() const;

    static constexpr auto WireKeys = Wire::Keys<Item>(
        Wire::Key<0>(&Item::InstanceId, "InstanceId"),
        Wire::Key<1>(&Item::Id, "Id"),
        Wire::Key<2>(&Item::Upgrade, "Upgrade"),
        Wire::Key<3>(&Item::Minerals, "Minerals"));
};

using ItemFormatter = Wire::Formatter<Item>;

}  // namespace POCO
