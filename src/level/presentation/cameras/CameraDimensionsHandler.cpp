/*
 * Fits a camera's viewport to the frame that four border objects mark out, and pins a transform to
 * that viewport's corner. Awake caches the camera of its own object and fits it once, so the
 * borders must be linked by then, and a border that moves later needs another UpdateCamera call.
 * MoveToBottomLeftCorner works from the viewport as it stands, so it belongs after the fit.
 */
#include "level/presentation/cameras/CameraDimensionsHandler.h"

#include "platform/device/DeviceInfo.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"

namespace Corvane::Gameplay::Cameras {

void CameraDimensionsHandler::Awake() {
    _camera = GetGameObject()->GetComponent<Platform::Camera>();
    UpdateCamera();
}

void CameraDimensionsHandler::UpdateCamera() {
    Platform::Camera* camera = _camera.Get();
    Platform::GameObject* interfaceObject = Platform::GameObject::FindWithTag(InterfaceCameraTag);
    Platform::Camera* interfaceCamera = interfaceObject != nullptr ? interfaceObject->GetComponent<Platform::Camera>() : nullptr;
    Platform::GameObject* left = LeftMapBorder.Get();
    Platform::GameObject* right = RightMapBorder.Get();
    Platform::GameObject* top = TopMapBorder.Get();
    Platform::GameObject* bottom = BottomMapBorder.Get();
    if (camera == nullptr || interfaceCamera == nullptr || left == nullptr || right == nullptr || top == nullptr || bottom == nullptr) {
        return;
    }
    const auto at = [interfaceCamera](Platform::GameObject* border) {
        return interfaceCamera->WorldToViewportPoint(border->GetTransform().Position());
    };
    const Platform::Vector3 l = at(left);
    const Platform::Vector3 r = at(right);
    const Platform::Vector3 t = at(top);
    const Platform::Vector3 b = at(bottom);
    // Left and bottom give the origin, the differences the size: borders seen at x 0.1 and 0.9, y
    // 0.2 and 0.8 give Rect(0.1, 0.2, 0.8, 0.6).
    camera->rect = Platform::Rect(l.x, b.y, r.x - l.x, t.y - b.y);
}

void CameraDimensionsHandler::MoveToBottomLeftCorner(Platform::Transform& trans) {
    Platform::Camera* camera = _camera.Get();
    const int height = Platform::DeviceInfo::screenHeight();
    if (camera == nullptr || height <= 0) return;
    const float aspect = static_cast<float>(Platform::DeviceInfo::screenWidth()) / static_cast<float>(height);
    trans.SetLocalScale(Platform::Vector3((4.0f / 3.0f) / aspect, 1.0f, 1.0f));
    trans.SetPosition(camera->ViewportToWorldPoint(Platform::Vector3(0.0f, 0.0f, 0.0f)));
    // Must follow SetPosition, which would overwrite the depth set here.
    Platform::Vector3 local = trans.LocalPosition();
    local.z = CornerDepth;
    trans.SetLocalPosition(local);
}

}  // namespace Corvane::Gameplay::Cameras
