#pragma once

#include "net/records/base/ReturnPackage.h"
#include "platform/time/DateTime.h"

namespace POCO {

// The time the news poll sends with its next request: the server's own clock in the answer it
// has treated, not the device's corrected clock, which drifts from the server's and would make
// the poll miss or repeat news written in between.
class NewsPollTime {
public:
    // The time after treating `answer`; an answer without a server time keeps the previous one.
    static Platform::DateTime After(const Platform::DateTime& previous, const Misc::ReturnPackage& answer);
};

}  // namespace POCO
