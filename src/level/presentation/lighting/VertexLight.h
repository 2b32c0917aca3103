#pragma once

#include "platform/engine/Component.h"
#include "platform/math/Color32.h"

namespace Corvane::Gameplay::Lighting {

// A static point light of vertex lighting: registers while enabled.
class VertexLight : public Platform::Component {
public:
    Platform::Color32 Color;
    float Radius = 0.0f;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Corvane::Gameplay::Lighting
