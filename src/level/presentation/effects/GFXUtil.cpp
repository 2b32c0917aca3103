#include "level/presentation/effects/GFXUtil.h"

#include <cmath>

namespace Corvane::Gameplay::Gfx {

float GFXUtil::ConvertAnimationToRegularTime(float animTime) {
    if (std::isnan(animTime)) return 0.0f;
    if (std::isinf(animTime)) return animTime;
    float seconds = 0.0f;
    if (animTime >= 1.0f) {
        // Taking the whole seconds at once gives what one-by-one subtraction gives (each step is exact)
        // without looping a billion times on a huge value.
        const float whole = std::floor(animTime);
        seconds = whole;
        animTime -= whole;
    }
    return seconds + animTime / 30.0f * 100.0f;
}

float GFXUtil::SafeSpeed(float speed) { return std::isfinite(speed) && speed > 0.0f ? speed : 1.0f; }

float GFXUtil::Rate(float elapsed, float duration) {
    if (!(duration > 0.0f) || !std::isfinite(duration)) return std::isinf(duration) && duration > 0.0f ? 0.0f : 1.0f;
    return elapsed / duration;
}

}  // namespace Corvane::Gameplay::Gfx
