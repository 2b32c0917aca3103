#pragma once

#include "net/records/base/Record.h"
#include "platform/time/DateTime.h"

namespace TO {

// The request of the news poll and of the guild-kick reset.
struct NewsTO {
    Wire::Text EntityId;
    Platform::DateTime NewsTime;

    static constexpr auto WireKeys = Wire::Keys<NewsTO>(
        Wire::Key<0>(&NewsTO::EntityId, "EntityId"),
        Wire::Key<1>(&NewsTO::NewsTime, "NewsTime"));
};

using NewsTOFormatter = Wire::Formatter<NewsTO>;

}  // namespace TO
