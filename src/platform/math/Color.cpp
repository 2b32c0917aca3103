/*
 * Gives indexed access to the channels, blends colours and converts between RGB and hue,
 * saturation and value. Alpha takes part in blending but not in the conversions: RGBToHSV ignores
 * it and HSVToRGB returns 1.
 */
#include "platform/math/Color.h"

#include "platform/math/Mathf.h"

namespace Platform {

float& Color::operator[](std::size_t index) {
    switch (index) {
        case 0: return r;
        case 1: return g;
        case 2: return b;
        case 3: return a;
        default: throw std::out_of_range("Color: index must be 0 to 3");
    }
}

Color Color::Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Color Color::LerpUnclamped(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

void Color::RGBToHSV(Color c, float& h, float& s, float& v) {
    const float max = c.maxColorComponent();
    const float min = Mathf::Min({c.r, c.g, c.b});
    const float delta = max - min;
    v = max;
    // Black has no largest channel to divide by, so its saturation is 0.
    s = max > 0 ? delta / max : 0;
    // All channels are equal, so there is no hue to find; 0 is reported and the divisions by delta
    // are skipped.
    if (delta <= 0) {
        h = 0;
        return;
    }
    float sixths;
    // Exact comparison works because max is a copy of one of the channels. The largest channel
    // selects the base of the hue (0, 2 or 4 sixths) and the other two shift it by up to one sixth
    // either way.
    if (max == c.r) {
        sixths = (c.g - c.b) / delta;
    } else if (max == c.g) {
        sixths = 2.0f + (c.b - c.r) / delta;
    } else {
        sixths = 4.0f + (c.r - c.g) / delta;
    }
    // Reds leaning to blue come out negative and wrap: (1, 0, 0.5) gives -0.5 sixths, which
    // becomes about 0.917.
    h = Mathf::Repeat(sixths / 6.0f, 1.0f);
}

Color Color::HSVToRGB(float h, float s, float v) {
    if (s <= 0) return {v, v, v, 1};
    const float scaled = Mathf::Repeat(h, 1.0f) * 6.0f;
    // Repeat may return its full length, which would make scaled 6; the cap keeps the sector
    // within 0 to 5.
    const int sector = Mathf::Min(Mathf::FloorToInt(scaled), 5);
    const float f = scaled - static_cast<float>(sector);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (sector) {
        case 0: return {v, t, p, 1};
        case 1: return {q, v, p, 1};
        case 2: return {p, v, t, 1};
        case 3: return {p, q, v, 1};
        case 4: return {t, p, v, 1};
        default: return {v, p, q, 1};
    }
}

}  // namespace Platform
