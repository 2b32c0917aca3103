#pragma once

#include "platform/math/Vector3.h"

namespace Corvane::Gameplay::Level {

// The area of a trigger: a sphere of Radius, or a box of full extents Size centred on the trigger;
// who may trigger it (only the player's boss, or units of one kind); how often it is checked.
struct SpawnPointTriggerConfig {
    float Radius = 0.0f;
    bool IsBoxTrigger = false;
    Platform::Vector3 Size;
    bool IsTriggeredByBoss = false;
    int Specific = 0;
    bool ResetYPosition = true;
    float RadiusSqr = 0.0f;
    // Frames between two checks; below 1 a random 10 to 30 frames each time.
    int FramesToSkip = 0;

    // Strictly inside: a point on the box's face or the sphere's surface is outside.
    bool Contains(const Platform::Vector3& center, const Platform::Vector3& point) const {
        if (IsBoxTrigger) {
            const Platform::Vector3 half = Size / 2.0f;
            return point.x > center.x - half.x && point.x < center.x + half.x && point.y > center.y - half.y &&
                   point.y < center.y + half.y && point.z > center.z - half.z && point.z < center.z + half.z;
        }
        return (point - center).sqrMagnitude() < RadiusSqr;
    }
};

}  // namespace Corvane::Gameplay::Level
