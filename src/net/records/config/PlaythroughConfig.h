/*
 * Holds one playthrough's schedule as plain data; PlaythroughWindowUtil::IsAvailable reads the two
 * flags to choose which of the schedule fields count.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/ReturnPackage.h"
#include "net/records/base/SerializedDateTime.h"
#include "net/records/config/MonthlyConfig.h"

namespace POCO::Playthrough {

// When one playthrough is offered: always, in a fixed window, or in a monthly one.
struct PlaythroughConfig : ::POCO::Misc::ReturnPackage {
    std::int32_t Index = 0;
    std::int32_t MapIndex = 0;
    // When false, IsAvailable returns true at once and ignores IsMonthly and the schedule fields.
    bool IsLimited = false;
    // IsAvailable uses Start and End only when IsLimited is set and IsMonthly is not; if either is
    // null, the playthrough is not offered.
    std::shared_ptr<POCO::SerializedDateTime> Start;
    std::shared_ptr<POCO::SerializedDateTime> End;
    bool IsMonthly = false;
    // Read only when both flags are set; null then means not offered.
    std::shared_ptr<POCO::Playthrough::MonthlyConfig> MonthlyConfig;

    static constexpr auto WireKeys = Wire::Keys<PlaythroughConfig>(
        Wire::Key<0>(&PlaythroughConfig::Index, "Index"),
        Wire::Key<1>(&PlaythroughConfig::MapIndex, "MapIndex"),
        Wire::Key<2>(&PlaythroughConfig::IsLimited, "IsLimited"),
        Wire::Key<3>(&PlaythroughConfig::Start, "Start"),
        Wire::Key<4>(&PlaythroughConfig::End, "End"),
        Wire::Key<5>(&PlaythroughConfig::IsMonthly, "IsMonthly"),
        Wire::Key<6>(&PlaythroughConfig::MonthlyConfig, "MonthlyConfig"));
};

using PlaythroughConfigFormatter = Wire::Formatter<PlaythroughConfig>;

}  // namespace POCO::Playthrough
