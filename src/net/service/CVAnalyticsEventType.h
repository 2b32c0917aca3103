#pragma once

#include <cstdint>

namespace Corvane::Network::Service {

// The kinds of analytics events.
enum class CVAnalyticsEventType : std::int32_t {
    None = 0,
    Design = 1,
    ResourceSink = 2,
    ResourceSource = 3,
    ProgressionStart = 4,
    ProgressionFailed = 5,
    ProgressionCompleted = 6,
    MultiplayerGameplayData = 7,
};

}  // namespace Corvane::Network::Service
