/*
 * Advance adds each frame's delta to three double clocks, of which only time_ is scaled. The frame
 * is counted even when its delta is taken as 0.
 */
#include "platform/engine/Time.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace Platform {

std::uint32_t Time::TickCount() {
    const double ms = std::floor(realtime_ * 1000.0);
    const auto elapsed = Mathf::FloatToInt<std::uint64_t>(ms);
    // The unsigned sum wraps: origin 4294967290 with 10 ms elapsed reads 4.
    return static_cast<std::uint32_t>(tickOrigin_ + static_cast<std::uint32_t>(elapsed & 0xFFFFFFFFu));
}

void Time::Advance(float dt) {
    // Written as a negation so that NaN fails it too.
    if (!(dt > 0.0f) || !std::isfinite(dt)) dt = 0.0f;
    const float scale = (timeScale > 0.0f && std::isfinite(timeScale)) ? timeScale : 0.0f;
    unscaledDeltaTime_ = dt;
    deltaTime_ = dt * scale;
    unscaledTime_ += dt;
    realtime_ += dt;
    time_ += deltaTime_;
    ++frameCount_;
}

void Time::Reset() {
    time_ = unscaledTime_ = realtime_ = 0.0;
    deltaTime_ = unscaledDeltaTime_ = 0.0f;
    frameCount_ = 0;
    tickOrigin_ = 0;
    timeScale = 1.0f;
    targetFrameRate = -1;
}

}  // namespace Platform
