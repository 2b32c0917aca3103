#pragma once

#include <vector>

#include "level/presentation/lighting/VertexLightingTimeIndex.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Lighting {

// A group of lights or decorations that exists only in some lighting variants: kept (activated) or
// destroyed once the scene's variant is known.
class VertexLightDependentObject : public Platform::Component {
public:
    std::vector<VertexLightingTimeIndex> SupportedTimes;
    Platform::ObjectRef<Platform::GameObject> LightsHolder;

    void RemapReferences(const Platform::CloneMap& map) override { LightsHolder = map.Map(LightsHolder); }
    void Start() override;
};

}  // namespace Corvane::Gameplay::Lighting
