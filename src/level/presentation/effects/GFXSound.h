#pragma once

#include <string>

namespace Corvane::Gameplay::Gfx {

// An additional timed sound of an effect object.
struct GFXSound {
    std::string SoundGroupName;
    float SoundDelay = 0.0f;
    bool FollowTransform = false;
    bool IsLoop = false;
    float SoundDelayToStop = 0.0f;
    float SoundFadeOutTime = 0.0f;
};

}  // namespace Corvane::Gameplay::Gfx
