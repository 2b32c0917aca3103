#pragma once

#include "platform/math/Vector3.h"

namespace Corvane::Multiplayer {

// One camera configuration of the arena (the battle's, the opponent choice's): its offset, zoom and
// the near ends of the distance and height ranges.
struct MultiplayerCameraConfig {
    Platform::Vector3 Offset;
    float Zoom = 0.0f;
    float Radius = 0.0f;
    float Height = 0.0f;

    bool operator==(const MultiplayerCameraConfig& other) const {
        return Offset == other.Offset && Zoom == other.Zoom && Radius == other.Radius && Height == other.Height;
    }
};

}  // namespace Corvane::Multiplayer
