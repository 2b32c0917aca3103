#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/math/Color32.h"

namespace Corvane::Gameplay::Lighting {

// The scene's ambient colour, written to LightsSingleton when created and every frame.
class AmbientLight : public Platform::Component {
public:
    Platform::Color32 Color;

    void Awake() override;
    void Update() override;
    std::string ToString() const;
};

}  // namespace Corvane::Gameplay::Lighting
