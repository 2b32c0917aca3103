#pragma once

#include <cstdint>

namespace Corvane::UI::News {

// What makes a configured news report appear.
enum class NewsInfoTriggerType : std::int32_t {
    DateRanged = 0,
    Offer = 1,
    FinishedGuildTutorial = 2,
    // Like DateRanged, once the playthrough tutorial has been played.
    Event = 3,
};

}  // namespace Corvane::UI::News
