/*
 * Builds and adjusts colours, and writes them as hex markup in front of a text. The saturation and
 * brightness methods go from RGB to HSV, replace one component and convert back, while the alpha
 * methods work on a copy.
 */
#include "core/util/CVColorUtil.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"

namespace Corvane::Util {

using Platform::Color;

// Only r, g and b are divided by 255; a passes through as given, so (255, 0, 51, 1) becomes (1, 0,
// 0.2, 1).
Color CVColorUtil::Normalize(int r, int g, int b, int a) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a)};
}

Color CVColorUtil::Alpha(Color color, float alpha) {
    color.a = alpha;
    return color;
}

Color CVColorUtil::AlphaOne(Color color) { return Alpha(color, 1.0f); }

Color CVColorUtil::AlphaZero(Color color) { return Alpha(color, 0.0f); }

Color& CVColorUtil::ChangeSaturation(Color& color, float factor) {
    float h, s, v;
    Color::RGBToHSV(color, h, s, v);
    color = Color::HSVToRGB(h, Platform::Mathf::Clamp01(factor / 255.0f), v);
    return color;
}

Color& CVColorUtil::AddSaturation(Color& color, float factor) {
    float h, s, v;
    Color::RGBToHSV(color, h, s, v);
    color = Color::HSVToRGB(h, s + factor / 255.0f, v);
    return color;
}

// Unlike the saturation factors, this one is on the 0..1 scale: 0.8 less 0.3 gives 0.5, and a
// negative factor brightens.
Color& CVColorUtil::ChangeBrightness(Color& color, float factor) {
    float h, s, v;
    Color::RGBToHSV(color, h, s, v);
    color = Color::HSVToRGB(h, s, v - factor);
    return color;
}

Color& CVColorUtil::SetBrightness(Color& color, float factor) {
    float h, s, v;
    Color::RGBToHSV(color, h, s, v);
    color = Color::HSVToRGB(h, s, std::min(factor, 1.0f));
    return color;
}

namespace {

int Channel(float component) {
    // A computed colour can carry NaN, which clamps to nothing; it reads as 0 rather than indexing past the table.
    if (std::isnan(component)) return 0;
    // Without the clamp, 1.2 would scale to 306, whose high digit 19 lies outside the 16 hex
    // digits.
    const float scaled = Platform::Mathf::Round(component * 255.0f);
    return Platform::Mathf::FloatToInt(std::clamp(scaled, 0.0f, 255.0f));
}

}  // namespace

std::string CVColorUtil::ColorString(std::string_view text, Color color) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out = "[";
    for (float c : {color.r, color.g, color.b, color.a}) {
        // For example 200 splits into 12 and 8, written "C8".
        const int v = Channel(c);
        out.push_back(Hex[v >> 4]);
        out.push_back(Hex[v & 15]);
    }
    out += "]";
    out.append(text);
    out += "[-]";
    return out;
}

}  // namespace Corvane::Util
