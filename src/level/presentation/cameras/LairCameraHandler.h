#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"

namespace Corvane::Gameplay::Cameras {

// The lair home camera, placed once for the current boss's size between the placeholders for scale 1
// and scale 2.
class LairCameraHandler : public Platform::Component {
public:
    Platform::ObjectRef<Platform::Transform> CameraMinScalePlaceholder;
    Platform::ObjectRef<Platform::Transform> CameraMaxScalePlaceholder;
    Platform::ObjectRef<Platform::Transform> CameraHolder;

    void Awake() override;
    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Gameplay::Cameras
