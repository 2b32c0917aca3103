#pragma once

#include <string>

#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"

namespace Corvane::Gameplay::Sound {

// One scheduled sound of an effect: a group played a delay after the effect starts, at (or
// following) an object, and, when it loops, faded out and stopped after a while.
struct TimedSoundComponent {
    std::string SoundGroupName;
    float SoundDelay = 0.0f;
    Platform::ObjectRef<Platform::Transform> TransformToPlayAt;
    bool FollowTransform = false;
    bool IsLoop = false;
    float SoundDelayToStop = 0.0f;
    float SoundFadeOutTime = 0.0f;
};

}  // namespace Corvane::Gameplay::Sound
