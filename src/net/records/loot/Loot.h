/*
 * Describes one loot entry by id, quantity and two separate chance values, and can give itself as
 * text.
 */
#pragma once

#include <cstdint>
#include <string>

#include "net/records/base/ReturnPackage.h"

namespace POCO {

// One loot entry; carried.
struct Loot : ::POCO::Misc::ReturnPackage {
    std::int32_t Id = 0;
    // Separate from DropChance: this is a float at key 1, the other a whole number at key 3, and
    // nothing here derives one from the other.
    float Chance = 0.0f;
    std::int32_t Quantity = 0;
    std::int32_t DropChance = 0;
    // Its text form (RecordTexts writes it).
    std::string ToString() const;

    static constexpr auto WireKeys = Wire::Keys<Loot>(
        Wire::Key<0>(&Loot::Id, "Id"),
        Wire::Key<1>(&Loot::Chance, "Chance"),
        Wire::Key<2>(&Loot::Quantity, "Quantity"),
        Wire::Key<3>(&Loot::DropChance, "DropChance"));
};

using LootFormatter = Wire::Formatter<Loot>;

}  // namespace POCO
