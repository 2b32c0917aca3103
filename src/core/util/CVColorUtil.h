#pragma once

#include <string>
#include <string_view>

#include "platform/math/Color.h"

namespace Corvane::Util {

// Colours from 0-255 components, alpha changes, saturation and brightness through HSV, and the
// interface toolkit's colour markup.
class CVColorUtil {
public:
    static Platform::Color Normalize(int r, int g, int b, int a);
    static Platform::Color Alpha(Platform::Color color, float alpha);
    static Platform::Color AlphaOne(Platform::Color color);
    static Platform::Color AlphaZero(Platform::Color color);

    // These change color in place (alpha becomes 1) and return it.
    // Saturation = factor / 255, clamped to 0..1.
    static Platform::Color& ChangeSaturation(Platform::Color& color, float factor);
    // Saturation grows by factor / 255, unclamped.
    static Platform::Color& AddSaturation(Platform::Color& color, float factor);
    // Value drops by factor, unclamped.
    static Platform::Color& ChangeBrightness(Platform::Color& color, float factor);
    // Value = min(factor, 1).
    static Platform::Color& SetBrightness(Platform::Color& color, float factor);

    // "[RRGGBBAA]text[-]".
    static std::string ColorString(std::string_view text, Platform::Color color);
};

}  // namespace Corvane::Util
