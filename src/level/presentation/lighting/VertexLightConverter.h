#pragma once

#include <vector>

#include "level/presentation/lighting/FakeLight.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Lighting {

// Scene data only: the fake lights a scene's vertex lights were converted from.
class VertexLightConverter : public Platform::Component {
public:
    std::vector<Platform::ObjectRef<FakeLight>> LightVertex;

    // A copy lists the copied lights, never those of its original.
    void RemapReferences(const Platform::CloneMap& map) override {
        for (auto& light : LightVertex) light = map.Map(light);
    }
};

}  // namespace Corvane::Gameplay::Lighting
