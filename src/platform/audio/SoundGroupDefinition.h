#pragma once

#include <string>
#include <vector>

#include "platform/audio/SoundVariationDefinition.h"

namespace Platform::Audio {

// A named sound that game code plays: its variations (taken in turn), whether they loop until
// stopped, and the bus whose volume scales them (none when empty).
struct SoundGroupDefinition {
    std::string Name;
    std::vector<SoundVariationDefinition> Variations;
    bool Loop = false;
    std::string Bus;
};

}  // namespace Platform::Audio
