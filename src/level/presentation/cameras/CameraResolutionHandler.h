#pragma once

#include "platform/camera/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Cameras {

// Widens a perspective camera's view on screens narrower than 16:9, so that what a 16:9 screen frames
// stays in view: 60 degrees on 16:9, 75 on 4:3, less than 60 on wider screens. Runs on its first
// frame and whenever a screen asks again (after the screen may have changed shape).
class CameraResolutionHandler : public Platform::Component {
public:
    float DefaultFieldOfView = 60.0f;

    void Awake() override;
    void Start() override { UpdateCamera(); }
    // Without a camera on its object, or with a screen of no height, nothing changes.
    void UpdateCamera();

    float CurrentResolutionRatio() const { return _currentResolutionRatio; }
    float Multiplier() const { return _multiplier; }

private:
    Platform::ObjectRef<Platform::Camera> _camera;
    float _idealResolutionRatio = 16.0f / 9.0f;
    float _controlRatio = 4.0f / 9.0f;
    float _currentResolutionRatio = 0.0f;
    float _differenceRatio = 0.0f;
    float _multiplier = 0.0f;
};

}  // namespace Corvane::Gameplay::Cameras
