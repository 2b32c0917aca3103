#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Corvane::GUI::WorldMap {

// The limits of a map's world position at one scale of the map object.
struct MapBounds {
    Platform::Vector2 TopLeftPosition{};
    Platform::Vector2 BottomRightPosition{};
    Platform::Vector3 Scale = Platform::Vector3::one;

    // Field by field, a + (b − a) × t without clamping t.
    static MapBounds LerpUnclamped(const MapBounds& a, const MapBounds& b, float t) {
        return {Platform::Vector2::LerpUnclamped(a.TopLeftPosition, b.TopLeftPosition, t),
                Platform::Vector2::LerpUnclamped(a.BottomRightPosition, b.BottomRightPosition, t),
                Platform::Vector3::LerpUnclamped(a.Scale, b.Scale, t)};
    }
};

}  // namespace Corvane::GUI::WorldMap
