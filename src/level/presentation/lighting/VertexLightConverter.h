#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Lighting {

class FakeLight;

// Scene data only: the fake lights a scene's vertex lights were converted from.
class VertexLightConverter : public Platform::Component {
public:
    std::vector<Platform::ObjectRef<FakeLight>> LightVertex;
};

}  // namespace Corvane::Gameplay::Lighting
