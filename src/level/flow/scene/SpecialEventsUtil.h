#pragma once

#include <optional>
#include <vector>

#include "level/flow/scene/SpecialObjectiveDescription.h"

namespace Corvane::Level {

// The objective lines of the last finished special-event game, for the end-of-level screens: set by
// the event's controller when its level ends (with LevelManager's SpecialBonuses) and cleared when
// that controller is released; none otherwise. Tests call Release() in their tear-down.
class SpecialEventsUtil {
public:
    static inline std::optional<std::vector<SpecialObjectiveDescription>> SpecialEventDescriptions;

    static void Release() { SpecialEventDescriptions.reset(); }
};

}  // namespace Corvane::Level
