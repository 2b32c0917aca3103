/*
 * Pairs an element with the start and end of the time it applies to, under keys 0 to 2.
 */
#pragma once

#include <memory>

#include "net/records/base/Record.h"
#include "net/records/base/SerializedDateTime.h"
#include "net/records/inventory/EquipmentElement.h"

namespace POCO {

// One period of the elemental week; registered, read by nothing.
struct MineralFragmentDate {
    POCO::EquipmentElement ElementOfWeek{};
    // Both times are null until set, and a copy of the record points at the same time objects.
    std::shared_ptr<POCO::SerializedDateTime> StartDateTime;
    std::shared_ptr<POCO::SerializedDateTime> EndDateTime;

    static constexpr auto WireKeys = Wire::Keys<MineralFragmentDate>(
        Wire::Key<0>(&MineralFragmentDate::ElementOfWeek, "ElementOfWeek"),
        Wire::Key<1>(&MineralFragmentDate::StartDateTime, "StartDateTime"),
        Wire::Key<2>(&MineralFragmentDate::EndDateTime, "EndDateTime"));
};

using MineralFragmentDateFormatter = Wire::Formatter<MineralFragmentDate>;

}  // namespace POCO
