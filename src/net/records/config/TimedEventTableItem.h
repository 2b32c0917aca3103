#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace POCO::Misc {

// One day of the event day table (TimedEventTable), built at run time.
struct TimedEventTableItem {
    std::int32_t Index = 0;
    std::int32_t StartDateOffset = 0;
    std::int32_t EndDateOffset = 0;

    static constexpr auto WireKeys = Wire::Keys<TimedEventTableItem>(
        Wire::Key<0>(&TimedEventTableItem::Index, "Index"),
        Wire::Key<1>(&TimedEventTableItem::StartDateOffset, "StartDateOffset"),
        Wire::Key<2>(&TimedEventTableItem::EndDateOffset, "EndDateOffset"));
};

}  // namespace POCO::Misc
