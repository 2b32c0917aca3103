#pragma once

namespace Platform {

// One request to the camera effects: which effect and its numbers (unused ones stay 0).
struct CameraEffectCall {
    enum class Kind { Darken, SlowTime, Approximate, Shake };
    Kind Effect = Kind::Darken;
    float Intensity = 0.0f;
    float Time = 0.0f;
    float FadeIn = 0.0f;
    float FadeOut = 0.0f;
    int Iterations = 0;
    float Interval = 0.0f;
    float Delay = 0.0f;
};

}  // namespace Platform
