#pragma once

#include <cstdint>

#include "platform/math/AnimationCurve.h"

namespace Corvane::Gameplay::Level {

// The settings of a level's difficulty ramp: the target level rises from MinimumLevel to MaximumLevel
// along the curve over DurationUntilMaxLevel seconds of game time, one step every UpdateFrameInterval
// frames.
struct DifficultyRamperConfig {
    int MinimumLevel = 0;
    int MaximumLevel = 0;
    float DurationUntilMaxLevel = 0.0f;
    Platform::AnimationCurve DifficultyCurve{Platform::Keyframe(0.0f, 0.0f, 0.0f, 0.0f), Platform::Keyframe(1.0f, 1.0f, 0.0f, 0.0f)};
    std::uint32_t UpdateFrameInterval = 600;
    bool ShowWarning = false;
};

// The strength of a boss as the relative difficulty reads it.
struct DifficultyBossStrength {
    int ExperienceLevel = 0;
    int TotalItemLevel = 0;
};

}  // namespace Corvane::Gameplay::Level
