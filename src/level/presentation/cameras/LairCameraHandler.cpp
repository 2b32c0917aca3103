/*
 * Places the lair camera's holder once, in Awake, by blending two placeholder poses by boss scale;
 * a later change of scale does not move it.
 */
#include "level/presentation/cameras/LairCameraHandler.h"

#include <algorithm>

#include "level/presentation/cameras/IMenuCameraPanels.h"
#include "platform/engine/CloneMap.h"
#include "platform/math/Quaternion.h"

namespace Corvane::Gameplay::Cameras {

void LairCameraHandler::Awake() {
    std::optional<float> scale;
    if (IMenuCameraPanels* panels = IMenuCameraPanels::Current) scale = panels->CurrentBossScale();
    // Without panels or a boss the scale counts as 1, which gives the small pose. Scale 1.25 gives
    // a quarter of the way, and anything above 2 stays at the large pose.
    const float s = std::clamp(scale.value_or(1.0f) - 1.0f, 0.0f, 1.0f);
    Platform::Transform* small = CameraMinScalePlaceholder.Get();
    Platform::Transform* large = CameraMaxScalePlaceholder.Get();
    Platform::Transform* holder = CameraHolder.Get();
    // If any of the three is missing, the holder keeps the pose it already has.
    if (small == nullptr || large == nullptr || holder == nullptr) return;
    holder->SetLocalPosition(Platform::Vector3::Lerp(small->LocalPosition(), large->LocalPosition(), s));
    holder->SetLocalRotation(Platform::Quaternion::Lerp(small->LocalRotation(), large->LocalRotation(), s));
}

void LairCameraHandler::RemapReferences(const Platform::CloneMap& map) {
    CameraMinScalePlaceholder = map.Map(CameraMinScalePlaceholder);
    CameraMaxScalePlaceholder = map.Map(CameraMaxScalePlaceholder);
    CameraHolder = map.Map(CameraHolder);
}

}  // namespace Corvane::Gameplay::Cameras
