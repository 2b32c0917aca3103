#pragma once

#include "net/records/config/PlaythroughConfig.h"
#include "platform/time/DateTime.h"

#include <optional>
#include <utility>

namespace POCO::Playthrough {

// Whether a playthrough is offered at a moment of the server clock (compared by clock reading,
// whatever kind the dates carry): always when it is not limited, else inside its fixed window
// [Start, End) or inside this or the previous month's monthly window.
class PlaythroughWindowUtil {
public:
    // A limited configuration whose window is incomplete (a missing date or schedule, or dates
    // that form no calendar date) is not offered.
    static bool IsAvailable(const PlaythroughConfig& config, Platform::DateTime now);

    // The fixed window [Start, End) of a configuration that holds both dates; nothing when either is
    // missing, and nothing, with the dates' range error logged, when either forms no date.
    static std::optional<std::pair<Platform::DateTime, Platform::DateTime>> FixedWindow(const PlaythroughConfig& config);
};

}  // namespace POCO::Playthrough
