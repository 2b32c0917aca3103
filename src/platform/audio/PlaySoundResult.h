#pragma once

#include "platform/audio/VariationHandle.h"

namespace Platform::Audio {

// What a play request did: whether a variation started (or was scheduled after a delay) and which.
struct PlaySoundResult {
    bool SoundPlayed = false;
    bool SoundScheduled = false;
    VariationHandle ActingVariation;
};

}  // namespace Platform::Audio
