#pragma once

#include <cstdint>
#include <functional>

#include "platform/math/Vector3.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"

namespace Corvane::Gameplay::Gfx {

// The currency flights of the menus: a burst where gold or rubies were won, a trail that flies along
// an arc to the counter, and a burst there, from the default effect pool. `isPlaying` holds while any
// flight runs (two flights keep it until the second ends; a flight cut short still lets it go); the
// interface reads it to hold back screen changes.
class CurrencyGFXUtil {
public:
    using Curve = std::function<float(float)>;

    static constexpr int32_t GoldSource = 10000, GoldTrail = 10001, GoldImpact = 10002;
    static constexpr int32_t RubySource = 10003, RubyTrail = 10004, RubyImpact = 10005;
    static constexpr float GoldArcHeight = -1.0f;
    static constexpr float RubyArcHeight = 1.0f;
    static constexpr float FlightSeconds = 1.0f;
    static constexpr float ImpactWaitSeconds = 0.7f;

    static inline bool isPlaying = false;

    // Each starts the flight on the persistent task host and returns its handle.
    static Platform::TaskHandle PlayGoldGfx(Platform::Vector3 sourcePosition, Platform::Vector3 targetPosition,
                                            Curve curve, int renderQueue);
    static Platform::TaskHandle PlayRubyGfx(Platform::Vector3 sourcePosition, Platform::Vector3 targetPosition,
                                            Curve curve, int renderQueue);
    static Platform::Task RunPlayGFX(int32_t startUID, int32_t trailUID, int32_t impactUID,
                                     Platform::Vector3 sourcePosition, Platform::Vector3 targetPosition, Curve curve,
                                     int renderQueue, float arcHeight, float time);

    static int Flights() { return _flights; }
    static void Release() {
        _flights = 0;
        isPlaying = false;
    }

private:
    static inline int _flights = 0;
};

}  // namespace Corvane::Gameplay::Gfx
