/*
 * Covers the colour, box and rectangle value types, with results worked out by hand. Several tests
 * change one object step by step, so each expectation depends on the edits before it. Much of the
 * attention goes to edges: what is clamped, which borders count as inside and what a negative size
 * means.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Color32.h"
#include "platform/math/Rect.h"

using Platform::Bounds;
using Platform::Color;
using Platform::Color32;
using Platform::Rect;
using Platform::Vector2;
using Platform::Vector3;

TEST(Color, Color32ConversionRoundsHalfToEvenAndClamps) {
    struct Case {
        float channel;
        int byte;
    } cases[] = {{0, 0}, {1, 255}, {0.5f, 128}, {-1, 0}, {2, 255}, {std::nanf(""), 0}};
    for (const auto& c : cases) EXPECT_EQ(Color32(Color(c.channel, 0, 0, 1)).r, c.byte) << c.channel;
    // Every byte must survive the trip through float, or repeated conversion would drift.
    for (int v = 0; v < 256; ++v) {
        const auto b = static_cast<std::uint8_t>(v);
        EXPECT_EQ(Color32(Color(Color32(b, b, b, b))), Color32(b, b, b, b));
    }
    // Interpolation truncates 127.5 to 127, unlike the conversion above, which rounds it.
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 255, 255, 255), 0.5f), Color32(127, 127, 127, 127));
    EXPECT_EQ(Color32::Lerp(Color32(10, 0, 0, 0), Color32(20, 0, 0, 0), 5).r, 20);
    // 10 + 240·5 = 1210 saturates at 255; wrapping into a byte would give 186.
    EXPECT_EQ(Color32::LerpUnclamped(Color32(10, 0, 0, 0), Color32(250, 0, 0, 0), 5).r, 255);
}

TEST(Color, ArithmeticLerpAndHsv) {
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 3), Color::white);
    // Sums are not clamped, and alpha is added like the other channels, hence 2.
    EXPECT_EQ(Color::red + Color::green, Color(1, 1, 0, 2));
    EXPECT_EQ(Color::white * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_FLOAT_EQ(Color::white.grayscale(), 1.0f);
    EXPECT_EQ(Color(0.2f, 0.9f, 0.4f).maxColorComponent(), 0.9f);
    float h, s, v;
    Color::RGBToHSV(Color::red, h, s, v);
    EXPECT_EQ(h, 0.0f);
    EXPECT_EQ(s, 1.0f);
    EXPECT_EQ(v, 1.0f);
    EXPECT_EQ(Color::HSVToRGB(1.0f / 3, 1, 1), Color::green);
    EXPECT_EQ(Color::HSVToRGB(0.5f, 0, 0.25f), Color(0.25f, 0.25f, 0.25f));
    // Chosen for different hue branches: blue largest, red largest with blue above green (a
    // negative raw hue that must wrap), and ties for the largest channel.
    const Color samples[] = {Color(0.2f, 0.4f, 0.6f), Color(0.9f, 0.1f, 0.5f), Color(0.3f, 0.3f, 0.1f), Color::magenta};
    for (const Color& c : samples) {
        Color::RGBToHSV(c, h, s, v);
        EXPECT_EQ(Color::HSVToRGB(h, s, v), c);
    }
}

TEST(Bounds, ContainsIntersectsAndGrows) {
    // Built from centre and full size, so each face lies 1 from the centre.
    Bounds box(Vector3::zero, Vector3(2, 2, 2));
    EXPECT_EQ(box.min(), Vector3(-1, -1, -1));
    EXPECT_EQ(box.max(), Vector3::one);
    EXPECT_TRUE(box.Contains(Vector3(1, 1, 1)));  // faces are inside
    EXPECT_FALSE(box.Contains(Vector3(1.01f, 0, 0)));
    EXPECT_TRUE(box.Intersects(Bounds(Vector3(2, 0, 0), Vector3(2, 2, 2))));  // touching
    EXPECT_FALSE(box.Intersects(Bounds(Vector3(2.1f, 0, 0), Vector3(2, 2, 2))));
    box.Encapsulate(Vector3(3, 0, 0));
    EXPECT_EQ(box.min(), Vector3(-1, -1, -1));
    EXPECT_EQ(box.max(), Vector3(3, 1, 1));
    // Growing one side moves the centre: x now spans -1 to 3.
    EXPECT_EQ(box.center, Vector3(1, 0, 0));
    box.Encapsulate(Bounds(Vector3(0, -5, 0), Vector3(1, 1, 1)));
    EXPECT_EQ(box.min(), Vector3(-1, -5.5f, -1));
    // The amount is added to the full size, so each face moves out by 1: (4, 6.5, 2) becomes (6,
    // 8.5, 4).
    box.Expand(2);
    EXPECT_EQ(box.size(), Vector3(6, 8.5f, 4));
    Bounds unit;
    unit.SetMinMax(Vector3::zero, Vector3::one);
    EXPECT_EQ(unit.center, Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(unit.ClosestPoint(Vector3(2, 0.5f, -1)), Vector3(1, 0.5f, 0));
    // Only x lies outside, by 2, and the distance is squared.
    EXPECT_EQ(unit.SqrDistance(Vector3(3, 0.5f, 0.5f)), 4.0f);
    EXPECT_EQ(unit.SqrDistance(Vector3(0.5f, 0.5f, 0.5f)), 0.0f);
}

TEST(Rect, EdgesContainmentAndOverlap) {
    Rect r(10, 20, 30, 40);
    EXPECT_EQ(r.xMax(), 40.0f);
    EXPECT_EQ(r.center(), Vector2(25, 40));
    EXPECT_TRUE(r.Contains(Vector2(10, 20)));   // minimum edges in
    EXPECT_FALSE(r.Contains(Vector2(40, 30)));  // maximum edges out
    EXPECT_TRUE(r.Overlaps(Rect(39, 59, 5, 5)));
    EXPECT_FALSE(r.Overlaps(Rect(40, 20, 5, 5)));  // only touching
    // Negative sizes cover the same area as r, x 10 to 40 and y 20 to 60, but count only when the
    // last argument allows inversion.
    const Rect flipped(40, 60, -30, -40);
    EXPECT_FALSE(flipped.Contains(Vector3(20, 30, 0), false));
    EXPECT_TRUE(flipped.Contains(Vector3(20, 30, 0), true));
    EXPECT_TRUE(flipped.Overlaps(Rect(15, 25, 1, 1), true));
    EXPECT_FALSE(flipped.Overlaps(Rect(15, 25, 1, 1), false));
    // Moving one edge keeps the opposite one: the right edge stays at 40, so the width grows from
    // 30 to 40.
    r.SetXMin(0);
    EXPECT_EQ(r, Rect(0, 20, 40, 40));
    r.SetYMax(100);
    EXPECT_EQ(r.height, 80.0f);
    // Moves the rectangle without resizing it.
    r.SetCenter(Vector2::zero);
    EXPECT_EQ(r, Rect(-20, -40, 40, 80));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), Rect(1, 2, 3, 4));
    // Normalised coordinates are clamped to 0..1, so 2 acts as 1 and gives y = 20.
    EXPECT_EQ(Rect::NormalizedToPoint(Rect(0, 0, 10, 20), Vector2(0.5f, 2)), Vector2(5, 20));
    EXPECT_EQ(Rect::PointToNormalized(Rect(0, 0, 10, 20), Vector2(5, -3)), Vector2(0.5f, 0));
}
