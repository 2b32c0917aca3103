#pragma once

#include <cstdint>

namespace Platform {

// The frame clock. Only Engine::Step advances it, from the delta the driver hands in; nothing here
// reads the wall clock, so a test or the runner decides exactly how much time a frame covers.
class Time {
public:
    // Scaled game time: stands still while timeScale is 0.
    static float time() { return static_cast<float>(time_); }
    static float deltaTime() { return deltaTime_; }
    // Unscaled: follows the driver's delta whatever the time scale.
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static float realtimeSinceStartup() { return static_cast<float>(realtime_); }
    // Frames begun since start-up; frame 1 is the first Step.
    static int frameCount() { return frameCount_; }
    // Milliseconds of real time since start-up plus the configured origin, wrapping at 2^32.
    static std::uint32_t TickCount();

    // Full-precision readings for code that compares deadlines over long runs.
    static double TimeAsDouble() { return time_; }
    static double UnscaledTimeAsDouble() { return unscaledTime_; }
    static double RealtimeAsDouble() { return realtime_; }

    // Settable plain data. A negative time scale counts as 0.
    static inline float timeScale = 1.0f;
    // Only recorded: the driver chooses the real pace of frames.
    static inline int targetFrameRate = -1;

    // Where TickCount starts, so tests can exercise the 32-bit wrap.
    static void SetTickCountOrigin(std::uint32_t origin) { tickOrigin_ = origin; }

private:
    friend class Engine;
    static void Advance(float dt);
    static void Reset();

    static inline double time_ = 0.0;
    static inline double unscaledTime_ = 0.0;
    static inline double realtime_ = 0.0;
    static inline float deltaTime_ = 0.0f;
    static inline float unscaledDeltaTime_ = 0.0f;
    static inline int frameCount_ = 0;
    static inline std::uint32_t tickOrigin_ = 0;
};

}  // namespace Platform
