#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "net/records/base/ReturnPackage.h"
#include "net/records/inventory/EquipmentSource.h"
#include "net/records/inventory/EquipmentTier.h"
#include "net/records/inventory/ItemRarity.h"

namespace POCO {

// A stack of one kind of mineral.
struct Mineral : ::POCO::Misc::ReturnPackage {
    std::int32_t Id = 0;
    std::int32_t Quantity = 0;
    // The catalogue's type number, a plain integer.
    std::int32_t Type = 0;
    POCO::ItemRarity Rarity{};
    POCO::EquipmentTier Tier{};
    POCO::EquipmentSource Source{};
    std::int32_t Rank = 0;

    Mineral() = default;
    Mineral(std::int32_t id, std::int32_t quantity) : Id(id), Quantity(quantity) {}

    // Every member and the envelope.
    std::shared_ptr<Mineral> Clone() const { return std::make_shared<Mineral>(*this); }
    // "Id: {0}, Quantity: {1}, Type: {2}"; the envelope takes no part.
    std::string ToString() const;

    static constexpr auto WireKeys = Wire::Keys<Mineral>(
        Wire::Key<0>(&Mineral::Id, "Id"),
        Wire::Key<1>(&Mineral::Quantity, "Quantity"),
        Wire::Key<2>(&Mineral::Type, "Type"),
        Wire::Key<3>(&Mineral::Rarity, "Rarity"),
        Wire::Key<4>(&Mineral::Tier, "Tier"),
        Wire::Key<5>(&Mineral::Source, "Source"),
        Wire::Key<6>(&Mineral::Rank, "Rank"));
};

using MineralFormatter = Wire::Formatter<Mineral>;

}  // namespace POCO
