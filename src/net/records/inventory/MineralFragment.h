/*
 * Holds a number of fragments of one kind, the mineral recipe they count towards, and the source,
 * tier and element that sort them. Clone copies the whole record; no member declared here is a
 * pointer.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/ReturnPackage.h"
#include "net/records/inventory/EquipmentElement.h"
#include "net/records/inventory/EquipmentSource.h"
#include "net/records/inventory/EquipmentTier.h"

namespace POCO {

// A stack of fragments of one mineral. Key 1 holds nothing.
struct MineralFragment : ::POCO::Misc::ReturnPackage {
    std::int32_t Id = 0;
    std::int32_t MineralRecipeId = 0;
    std::int32_t Quantity = 0;
    POCO::EquipmentSource Source{};
    // One above the tier number: tier 6 is stored as 7.
    POCO::EquipmentTier Tier{};
    POCO::EquipmentElement Element{};
    bool OnlyDropsIfWeeklyElement = false;

    // Every member and the envelope.
    std::shared_ptr<MineralFragment> Clone() const { return std::make_shared<MineralFragment>(*this); }

    // The keys jump from 0 to 2, so each later key is one above the member's place: counted from
    // 0, Quantity is member 2 but has key 3. Closing the gap would move every later member to
    // another key.
    static constexpr auto WireKeys = Wire::Keys<MineralFragment>(
        Wire::Key<0>(&MineralFragment::Id, "Id"),
        Wire::Key<2>(&MineralFragment::MineralRecipeId, "MineralRecipeId"),
        Wire::Key<3>(&MineralFragment::Quantity, "Quantity"),
        Wire::Key<4>(&MineralFragment::Source, "Source"),
        Wire::Key<5>(&MineralFragment::Tier, "Tier"),
        Wire::Key<6>(&MineralFragment::Element, "Element"),
        Wire::Key<7>(&MineralFragment::OnlyDropsIfWeeklyElement, "OnlyDropsIfWeeklyElement"));
};

using MineralFragmentFormatter = Wire::Formatter<MineralFragment>;

}  // namespace POCO
