#pragma once

#include "platform/math/Vector3.h"

namespace Corvane::Gameplay::Placeables {

// The skill whose orbs circle a unit: asked every 20 frames to hit what the orbs touch around the
// followed unit's position.
class IOrbDamageCallback {
public:
    virtual ~IOrbDamageCallback() = default;
    virtual void ValidateCollisions(Platform::Vector3 position) = 0;
};

}  // namespace Corvane::Gameplay::Placeables
