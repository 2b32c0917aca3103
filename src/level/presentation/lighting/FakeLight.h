#pragma once

#include "platform/engine/Component.h"
#include "platform/math/Color.h"

namespace Corvane::Gameplay::Lighting {

// A light described by a colour and a radius that lights nothing itself; it is listed in
// LightsSingleton while enabled.
class FakeLight : public Platform::Component {
public:
    Platform::Color CurrentColor;
    float CurrentRadius = 0.0f;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Corvane::Gameplay::Lighting
