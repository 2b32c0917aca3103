#pragma once

namespace Corvane::Gameplay::Unit::Skills {

// The camera effects a skill plays (named CameraEffects in the skill settings).
struct CameraEffectsSettings {
    float DarkIntensity = 0.0f;
    float DarkTime = 0.0f;
    float SlowIntensity = 0.0f;
    float SlowTime = 0.0f;
    float ZoomIntensity = 0.0f;
    float ZoomTime = 0.0f;
    int ShakeIntensity = 0;
    int ShakeIterations = 0;
    float ShakeInterval = 0.0f;
};

}  // namespace Corvane::Gameplay::Unit::Skills
