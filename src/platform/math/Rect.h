#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Platform {

// A 2D rectangle from its minimum corner and size. Contains counts the minimum edges in and the
// maximum edges out, so rectangles that tile a plane never both contain a point.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static const Rect zero;
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    // Moving one edge keeps the opposite edge where it was.
    void SetXMin(float value);
    void SetYMin(float value);
    void SetXMax(float value) { width = value - x; }
    void SetYMax(float value) { height = value - y; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    void SetCenter(Vector2 value);
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }

    bool Contains(Vector2 point) const;
    // With allowInverse, a rectangle of negative width or height is read as its mirror.
    bool Contains(Vector3 point, bool allowInverse) const;
    bool Overlaps(const Rect& other, bool allowInverse = false) const;
    // A point from [0, 1] coordinates inside the rectangle, and back (clamped).
    static Vector2 NormalizedToPoint(const Rect& rect, Vector2 normalized);
    static Vector2 PointToNormalized(const Rect& rect, Vector2 point);

    constexpr bool operator==(const Rect&) const = default;
};

inline constexpr Rect Rect::zero{0, 0, 0, 0};

}  // namespace Platform
