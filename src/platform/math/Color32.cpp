/*
 * Converts float colours to bytes and blends byte colours one channel at a time; conversion
 * rounds, while blending truncates.
 */
#include "platform/math/Color32.h"

#include "platform/math/Mathf.h"

namespace Platform {
namespace {
// Truncates into the byte range; NaN gives 0.
std::uint8_t Byte(float value) { return Mathf::FloatToInt<std::uint8_t>(value); }

// Clamping comes before scaling, so out-of-range channels end at 0 or 255. A channel of 0.5 gives
// 127.5, which rounds to the even 128.
std::uint8_t ToByte(float channel) { return Byte(Mathf::Round(Mathf::Clamp01(channel) * 255.0f)); }

std::uint8_t MixByte(std::uint8_t a, std::uint8_t b, float t) {
    // b - a is computed as int, so a falling channel gives a negative step instead of wrapping.
    // From 10 to 13 at t 0.5 the sum is 11.5, stored as 11.
    return Byte(static_cast<float>(a) + static_cast<float>(b - a) * t);
}
}  // namespace

Color32::Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32 Color32::Lerp(Color32 a, Color32 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Color32 Color32::LerpUnclamped(Color32 a, Color32 b, float t) {
    return {MixByte(a.r, b.r, t), MixByte(a.g, b.g, t), MixByte(a.b, b.b, t), MixByte(a.a, b.a, t)};
}

}  // namespace Platform
