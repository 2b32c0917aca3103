#pragma once

#include <string>

namespace Platform::Audio {

// One recording of a sound group: how long its clip lasts and how loud it is at full volume.
struct SoundVariationDefinition {
    std::string Name;
    float ClipLength = 1.0f;  // seconds of real time
    float Volume = 1.0f;
};

}  // namespace Platform::Audio
