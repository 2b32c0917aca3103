/*
 * Moves edges, tests points and overlaps, and maps points for a rectangle kept as a corner and a
 * signed size. Tests that allow inverse rectangles work on a copy flipped to positive size,
 * leaving the original alone.
 */
#include "platform/math/Rect.h"

#include "platform/math/Mathf.h"

namespace Platform {
namespace {
Rect OrderMinMax(Rect r) {
    if (r.width < 0) {
        // Shift the corner before flipping the sign: x = 5 with width -3 becomes x = 2 with width
        // 3.
        r.x += r.width;
        r.width = -r.width;
    }
    if (r.height < 0) {
        r.y += r.height;
        r.height = -r.height;
    }
    return r;
}
}  // namespace

void Rect::SetXMin(float value) {
    // xMax is computed from x, so it must be read before x changes.
    const float right = xMax();
    x = value;
    width = right - x;
}

void Rect::SetYMin(float value) {
    const float top = yMax();
    y = value;
    height = top - y;
}

void Rect::SetCenter(Vector2 value) {
    x = value.x - width / 2.0f;
    y = value.y - height / 2.0f;
}

bool Rect::Contains(Vector2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }

bool Rect::Contains(Vector3 p, bool allowInverse) const {
    return (allowInverse ? OrderMinMax(*this) : *this).Contains(Vector2(p.x, p.y));
}

bool Rect::Overlaps(const Rect& other, bool allowInverse) const {
    const Rect a = allowInverse ? OrderMinMax(*this) : *this;
    const Rect b = allowInverse ? OrderMinMax(other) : other;
    // Strict comparisons mean that rectangles sharing only an edge don't overlap.
    return b.xMax() > a.xMin() && b.xMin() < a.xMax() && b.yMax() > a.yMin() && b.yMin() < a.yMax();
}

Vector2 Rect::NormalizedToPoint(const Rect& r, Vector2 n) {
    return {Mathf::Lerp(r.x, r.xMax(), n.x), Mathf::Lerp(r.y, r.yMax(), n.y)};
}

Vector2 Rect::PointToNormalized(const Rect& r, Vector2 p) {
    return {Mathf::InverseLerp(r.x, r.xMax(), p.x), Mathf::InverseLerp(r.y, r.yMax(), p.y)};
}

}  // namespace Platform
