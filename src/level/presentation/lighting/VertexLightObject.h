#pragma once

#include "platform/math/Color32.h"
#include "platform/math/Vector3.h"

namespace Corvane::Gameplay::Lighting {

// A registered light as painting reads it: lights do not move after registering.
struct VertexLightObject {
    int InstanceId = 0;
    Platform::Color32 Color;
    float SqrRadius = 0.0f;
    Platform::Vector3 Position;
};

}  // namespace Corvane::Gameplay::Lighting
