/*
 * Connects the ring camera to the boss selection panel. When the base class reports a slot,
 * FocusOnIndex selects it in the panel, takes the boss scale from the answer and eases the holder
 * to a pose between the two size placeholders. The panel may appear later than the camera, so
 * FirstFrame waits for it before it focuses the slot already selected.
 */
#include "level/presentation/cameras/CharacterSelectionCamera.h"

#include <algorithm>

#include "level/presentation/cameras/IMenuCameraPanels.h"
#include "platform/engine/CloneMap.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/tween/TransformTweens.h"

namespace Corvane::Gameplay::Cameras {

CharacterSelectionCamera* CharacterSelectionCamera::Instance() {
    if (CharacterSelectionCamera* stored = instance->Get()) return stored;
    CharacterSelectionCamera* found = Platform::Object::FindObjectOfType<CharacterSelectionCamera>();
    instance = found;
    return found;
}

void CharacterSelectionCamera::Awake() {
    instance = this;
    if (Platform::GameObject* holder = CameraHolder.Get()) Camera = holder->GetComponentInChildren<Platform::Camera>(true);
    // The base version builds the slot angles and finds the gesture; without this call drags and
    // slot jumps would have nothing to work on.
    CharacterCreationBaseCamera::Awake();
}

void CharacterSelectionCamera::OnDestroy() {
    if (instance->Get() == this) instance->Reset();
}

Platform::Task CharacterSelectionCamera::FirstFrame() {
    // Any focus reported before the panel exists is dropped by FocusOnIndex, so the wait ends with
    // a fresh DetectTargetRotation to make up for it.
    while (IMenuCameraPanels::Current == nullptr || !IMenuCameraPanels::Current->HasCharacterSelectionPanel()) {
        co_yield nullptr;
    }
    const int slot = IMenuCameraPanels::Current->SelectedSlot();
    // A slot outside the ring leaves the target as it was, and the nearest slot is focused
    // instead.
    if (slot >= 0 && slot < static_cast<int>(_cameraTargets.size())) SetTarget(_cameraTargets[static_cast<std::size_t>(slot)]);
    DetectTargetRotation(true, false);
}

void CharacterSelectionCamera::FocusOnIndex(int index, bool overrideChecks) {
    IMenuCameraPanels* panels = IMenuCameraPanels::Current;
    if (panels == nullptr || !panels->HasCharacterSelectionPanel()) return;
    // Selection comes before the placeholder checks, so the panel still changes when the camera
    // cannot be framed.
    const std::optional<float> scale = panels->SelectBoss(index, overrideChecks);
    // Boss scales run from 1 to 2; an empty slot frames like the smallest boss.
    const float s = std::clamp(scale.has_value() ? *scale - 1.0f : 0.0f, 0.0f, 1.0f);
    Platform::GameObject* holder = CameraHolder.Get();
    Platform::Transform* small = CameraBossMinSizePlaceholder.Get();
    Platform::Transform* large = CameraBossMaxSizePlaceholder.Get();
    if (holder == nullptr || small == nullptr || large == nullptr) return;
    Platform::Transform* t = &holder->GetTransform();
    // A boss of scale 1.5 gives s = 0.5, a pose halfway between the placeholders.
    const Platform::Vector3 position = Platform::Vector3::Lerp(small->LocalPosition(), large->LocalPosition(), s);
    const Platform::Quaternion rotation = Platform::Quaternion::Lerp(small->LocalRotation(), large->LocalRotation(), s);
    Platform::Tweening::TransformTweens::LocalMove(t, position, FramingTime).SetEase(Platform::Tweening::Ease::InOutQuad);
    Platform::Tweening::TransformTweens::LocalRotate(t, rotation.eulerAngles(), FramingTime)
        .SetEase(Platform::Tweening::Ease::InOutQuad);
}

void CharacterSelectionCamera::RemapReferences(const Platform::CloneMap& map) {
    // The base class remaps its own references first; the four below belong to this class.
    CharacterCreationBaseCamera::RemapReferences(map);
    CameraBossMinSizePlaceholder = map.Map(CameraBossMinSizePlaceholder);
    CameraBossMaxSizePlaceholder = map.Map(CameraBossMaxSizePlaceholder);
    CameraHolder = map.Map(CameraHolder);
    Camera = map.Map(Camera);
}

}  // namespace Corvane::Gameplay::Cameras
