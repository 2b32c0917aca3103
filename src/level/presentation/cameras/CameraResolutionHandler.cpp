#include "level/presentation/cameras/CameraResolutionHandler.h"

#include "platform/device/DeviceInfo.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Gameplay::Cameras {

void CameraResolutionHandler::Awake() { _camera = GetGameObject()->GetComponent<Platform::Camera>(); }

void CameraResolutionHandler::UpdateCamera() {
    Platform::Camera* camera = _camera.Get();
    const int height = Platform::DeviceInfo::screenHeight();
    // A screen that reports no height yet has no shape to fit; the camera keeps its view.
    if (camera == nullptr || height <= 0) return;
    _currentResolutionRatio = static_cast<float>(Platform::DeviceInfo::screenWidth()) / static_cast<float>(height);
    _differenceRatio = _idealResolutionRatio - _currentResolutionRatio;
    _multiplier = _differenceRatio / _controlRatio;
    camera->fieldOfView = DefaultFieldOfView * (1.0f + 0.25f * _multiplier);
}

}  // namespace Corvane::Gameplay::Cameras
