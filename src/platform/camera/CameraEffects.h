#pragma once

#include <vector>

#include "platform/camera/CameraEffectCall.h"

namespace Platform {

// What plays the effects: the level's camera effects handler, while it lives.
class ICameraEffectsReceiver {
public:
    virtual ~ICameraEffectsReceiver() = default;
    virtual void DarkenScreen(float intensity, float fadeIn, float time, float fadeOut) = 0;
    virtual void SlowTime(float intensity, float time) = 0;
    virtual void ApproximateCamera(float intensity, float time) = 0;
    virtual void ShakeCamera(float intensity, int iterations, float interval, float delay) = 0;
};

// The screen and camera effects (darkening, slow motion, zoom, shake). Headless, it renders nothing:
// it records every request in order, for tests and the runner's log, and passes each to the receiver
// installed by the level (none outside a level).
class CameraEffects {
public:
    // The receiver unregisters itself (SetReceiver(nullptr)) before it goes away.
    static void SetReceiver(ICameraEffectsReceiver* receiver);
    static ICameraEffectsReceiver* Receiver() { return _receiver; }

    // Darken to intensity over fadeIn seconds, hold for time, recover over fadeOut.
    static void DarkenScreen(float intensity, float fadeIn, float time, float fadeOut);
    // Slow the game down by intensity, recovering over time.
    static void SlowTime(float intensity, float time);
    // Move the camera closer by intensity for time.
    static void ApproximateCamera(float intensity, float time);
    static void ShakeCamera(float intensity, int iterations, float interval, float delay);

    static const std::vector<CameraEffectCall>& Calls() { return _calls; }
    static void Clear() { _calls.clear(); }

private:
    static inline std::vector<CameraEffectCall> _calls;
    static inline ICameraEffectsReceiver* _receiver = nullptr;
};

}  // namespace Platform
