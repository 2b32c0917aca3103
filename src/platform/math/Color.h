/*
 * Defines a colour of four float channels with arithmetic, named constants and a conversion to
 * Vector4. Operators work on each channel, alpha included, and clamp nothing, so results may leave
 * the nominal range. Equality goes through the Vector4 conversion and so takes its tolerance from
 * there.
 */
#pragma once

#include <cstddef>
#include <stdexcept>

#include "platform/math/Vector4.h"

namespace Platform {

// A colour of float channels, nominally in [0, 1]. == is approximate (as Vector4).
struct Color {
    // A default colour is transparent black, the same as clear, whereas the constructor from three
    // channels makes an opaque one.
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    // Only declared here, because a class is incomplete inside its own body and cannot yet have
    // constexpr members of its own type; the values follow below the class.
    static const Color red;
    static const Color green;
    static const Color blue;
    static const Color white;
    static const Color black;
    static const Color yellow;
    static const Color cyan;
    static const Color magenta;
    static const Color gray;
    static const Color grey;
    static const Color clear;

    // The weights add up to 1, so a grey keeps its own value; alpha is left out.
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // Alpha is not considered.
    constexpr float maxColorComponent() const { return r > g ? (r > b ? r : b) : (g > b ? g : b); }
    // 0 r, 1 g, 2 b, 3 a; any other index throws std::out_of_range.
    float& operator[](std::size_t index);
    // Borrows the non-const overload to share its index check. Casting const away is harmless
    // because that overload writes nothing and the channel is returned by value.
    float operator[](std::size_t index) const { return const_cast<Color&>(*this)[index]; }

    // Clamps t to [0, 1]; LerpUnclamped does not, so a t beyond that range extrapolates.
    static Color Lerp(Color a, Color b, float t);
    static Color LerpUnclamped(Color a, Color b, float t);
    // Hue, saturation and value all in [0, 1].
    static void RGBToHSV(Color rgb, float& h, float& s, float& v);
    // The hue wraps, so 1.25 is the same as 0.25; the result has alpha 1.
    static Color HSVToRGB(float h, float s, float v);

    constexpr operator Vector4() const { return {r, g, b, a}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha as well: white * 0.5f is a half transparent grey.
    constexpr Color operator*(float d) const { return {r * d, g * d, b * d, a * d}; }
    constexpr Color operator/(float d) const { return {r / d, g / d, b / d, a / d}; }
    constexpr bool operator==(Color o) const { return Vector4(*this) == Vector4(o); }
    constexpr bool operator!=(Color o) const { return !(*this == o); }
};

constexpr Color operator*(float d, Color c) { return c * d; }

// Inline lets every source file that includes this header share one definition, and constexpr
// keeps the constants usable at compile time.
inline constexpr Color Color::red{1, 0, 0, 1};
inline constexpr Color Color::green{0, 1, 0, 1};
inline constexpr Color Color::blue{0, 0, 1, 1};
inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};
// Not the plain (1, 1, 0), so a colour built from those channels is a different yellow.
inline constexpr Color Color::yellow{1, 0.92156863f, 0.015686275f, 1};
inline constexpr Color Color::cyan{0, 1, 1, 1};
inline constexpr Color Color::magenta{1, 0, 1, 1};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::clear{0, 0, 0, 0};

}  // namespace Platform
