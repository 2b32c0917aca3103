/*
 * Describes one equipment entry as a wire record: the members hold the values, WireKeys ties each
 * of them to a key number and a name, and ToString gives a short text of the first four. The
 * envelope comes from the ReturnPackage base and has no entry in the key list here.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "net/records/base/ReturnPackage.h"
#include "net/records/config/UnitType.h"
#include "net/records/inventory/EquipmentSource.h"
#include "net/records/inventory/EquipmentTier.h"
#include "net/records/inventory/ItemRarity.h"

namespace POCO {

// One equipment catalogue entry as the server knows it; the client uses its own catalogue.
struct EquipmentInfo : ::POCO::Misc::ReturnPackage {
    std::int32_t Id = 0;
    std::int32_t SellValue = 0;
    std::int32_t MineralSlots = 0;
    // Holds the wire value, not the tier number: tier 3 is stored as 4, and the default is None.
    POCO::EquipmentTier Tier{};
    POCO::ItemRarity Rarity{};
    std::int32_t FragmentsNeeded = 0;
    // Null until set; a copy of the record points at the same UnitType.
    std::shared_ptr<POCO::UnitType> Type;
    std::int32_t SetIndex = 0;
    // The default is 0, which matches none of the named sources.
    POCO::EquipmentSource Source{};
    std::int32_t Rank = 0;

    // "Id: {0}, SellValue: {1}, MineralSlots: {2}, Tier: {3}", the tier by its name (7 as Six).
    std::string ToString() const;

    static constexpr auto WireKeys = Wire::Keys<EquipmentInfo>(
        Wire::Key<0>(&EquipmentInfo::Id, "Id"),
        Wire::Key<1>(&EquipmentInfo::SellValue, "SellValue"),
        Wire::Key<2>(&EquipmentInfo::MineralSlots, "MineralSlots"),
        Wire::Key<3>(&EquipmentInfo::Tier, "Tier"),
        Wire::Key<4>(&EquipmentInfo::Rarity, "Rarity"),
        Wire::Key<5>(&EquipmentInfo::FragmentsNeeded, "FragmentsNeeded"),
        Wire::Key<6>(&EquipmentInfo::Type, "Type"),
        Wire::Key<7>(&EquipmentInfo::SetIndex, "SetIndex"),
        Wire::Key<8>(&EquipmentInfo::Source, "Source"),
        Wire::Key<9>(&EquipmentInfo::Rank, "Rank"));
};

using EquipmentInfoFormatter = Wire::Formatter<EquipmentInfo>;

}  // namespace POCO
