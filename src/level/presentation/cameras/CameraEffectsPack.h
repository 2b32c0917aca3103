#pragma once

namespace Corvane::Gameplay::Cameras {

// The camera effects a skill or a scripted moment plays at once.
struct CameraEffectsPack {
    float DarkTime = 0.0f;
    float SlowTime = 0.0f;
    float SlowIntensity = 0.0f;
    float ZoomIntensity = 0.0f;
    float ZoomTime = 0.0f;
    int ShakeIntensity = 0;
    int ShakeIterations = 0;
    float ShakeIterationsCooldown = 0.0f;
};

}  // namespace Corvane::Gameplay::Cameras
