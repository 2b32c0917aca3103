#pragma once

#include <cstdint>

#include "platform/math/Color.h"

namespace Platform {

// A colour of byte channels. From Color each channel is clamped to [0, 1], scaled by 255 and
// rounded half to even; to Color each is divided by 255.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    Color32(Color c);  // NOLINT: implicit like the engine's
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    // Each channel moves by t of the way and is truncated.
    static Color32 Lerp(Color32 a, Color32 b, float t);
    static Color32 LerpUnclamped(Color32 a, Color32 b, float t);

    constexpr bool operator==(const Color32&) const = default;
};

}  // namespace Platform
