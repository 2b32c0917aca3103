/*
 * Places the arena camera on a circle around the centre and eases it there frame by frame. The
 * public fields hold the wanted values, written from the configuration or from outside, while the
 * _previous fields hold what was last shown; Update moves the second towards the first. A
 * configuration is only stored when it is set: Setup applies it at once without easing, and
 * otherwise the next Update notices the change and eases into it. The zoom is saved through the
 * end-of-battle event.
 */
#include "pvp/match/MultiplayerCameraController.h"

#include <cmath>

#include "core/collections/Action.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/storage/PlayerPrefs.h"
#include "pvp/match/MultiplayerConditionManager.h"

namespace Corvane::Multiplayer {

using Platform::Vector3;

namespace {
Vector3 LerpVector(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
Vector3 PositionOf(const Platform::ObjectRef<Platform::GameObject>& object) {
    Platform::GameObject* go = object.Get();
    return go != nullptr ? go->GetTransform().Position() : Vector3();
}
}  // namespace

// Only the near ends (x) of the two ranges come from the configuration; the far ends (y) keep
// their values.
void MultiplayerCameraController::CopyIn(const MultiplayerCameraConfig& config) {
    Zoom = config.Zoom;
    Offset = config.Offset;
    RadiusRange.x = config.Radius;
    HeightRange.x = config.Height;
}

void MultiplayerCameraController::Setup() {
    if (_currentConfig) CopyIn(*_currentConfig);
    // With the previous values equal to the wanted ones, the first frame starts in place instead
    // of gliding in from zero.
    _previousZoom = Zoom;
    _previousPosition = Position;
    _previousOffset = Offset;
    _previousRadiusRange = Vector3(RadiusRange.x, RadiusRange.y, 0.0f);
    _previousHeightRange = Vector3(HeightRange.x, HeightRange.y, 0.0f);
}

void MultiplayerCameraController::ResetCameraConfig() {
    if (_currentConfig) CopyIn(*_currentConfig);
}

void MultiplayerCameraController::UseZoomOGameStart() {
    // OnDestroy and SaveZoomOnEndGame build this same object and method pair again to unregister
    // it, so the three must stay alike.
    MultiplayerConditionManager::OnEndGame().Register(Gameplay::Callbacks::Action<bool>(this, &MultiplayerCameraController::SaveZoomOnEndGame));
    UseZoom = true;
}

void MultiplayerCameraController::CheckForSavedZoom() {
    if (UseZoom && Platform::PlayerPrefs::HasKey(ZoomKey)) Zoom = Platform::PlayerPrefs::GetFloat(ZoomKey);
}

void MultiplayerCameraController::SaveZoomOnEndGame(bool) {
    MultiplayerConditionManager::OnEndGame().Unregister(Gameplay::Callbacks::Action<bool>(this, &MultiplayerCameraController::SaveZoomOnEndGame));
    // Stores the wanted zoom, not the eased one, so a zoom still under way is saved at its end
    // point.
    Platform::PlayerPrefs::SetFloat(ZoomKey, Zoom);
}

void MultiplayerCameraController::OnDestroy() {
    // The end-of-battle event must not reach a camera that has gone.
    MultiplayerConditionManager::OnEndGame().Unregister(Gameplay::Callbacks::Action<bool>(this, &MultiplayerCameraController::SaveZoomOnEndGame));
}

Vector3 MultiplayerCameraController::GetCenterPosition() const { return PositionOf(Center); }

Vector3 MultiplayerCameraController::GetCircularPosition(float radius, float height, float position) {
    // The angle is in radians: 0 lies on the +z side of the centre, a quarter turn (about 1.57) on
    // the +x side.
    return Vector3(std::sin(position) * radius, height, std::cos(position) * radius);
}

void MultiplayerCameraController::Update() {
    Platform::GameObject* camera = Camera.Get();
    if (camera == nullptr) return;
    const Vector3 target = PositionOf(Target);
    // Compared by value, so setting an equal configuration again does not overwrite the player's
    // zoom. The saved zoom is read after the copy, which would otherwise replace it.
    if (_currentConfig != _previousCameraConfig) {
        if (_currentConfig) CopyIn(*_currentConfig);
        CheckForSavedZoom();
    }
    const float k = Platform::Mathf::Clamp01(LerpSpeed);
    // Each frame covers the share k of what is left: with k at 0.1, a zoom going from 0 to 1 shows
    // 0.1, then 0.19.
    const float z = Platform::Mathf::Lerp(_previousZoom, Zoom, k);
    const float p = Platform::Mathf::Lerp(_previousPosition, Position, k);
    const Vector3 o = LerpVector(_previousOffset, Offset, k);
    const Vector3 radius = LerpVector(_previousRadiusRange, Vector3(RadiusRange.x, RadiusRange.y, 0.0f), k);
    const Vector3 height = LerpVector(_previousHeightRange, Vector3(HeightRange.x, HeightRange.y, 0.0f), k);
    // Zoom picks the place within both ranges: 0.5 with the default ranges gives a radius of 15
    // and a height of 12.
    Radius = Platform::Mathf::Lerp(radius.x, radius.y, z);
    Height = Platform::Mathf::Lerp(height.x, height.y, z);
    camera->GetTransform().SetPosition(GetCenterPosition() + o + GetCircularPosition(Radius, Height, p));
    if (LookToTarget) {
        // The offset is added to the target as it was to the camera, so it shifts the view without
        // changing its angle. A zero vector has no direction to look in, hence the check.
        const Vector3 forward = (o + target) - camera->GetTransform().Position();
        if (forward.sqrMagnitude() > 0.0f) camera->GetTransform().SetRotation(Platform::Quaternion::LookRotation(forward));
    }
    _previousZoom = z;
    _previousPosition = p;
    _previousOffset = o;
    _previousRadiusRange = radius;
    _previousHeightRange = height;
    _previousCameraConfig = _currentConfig;
}

}  // namespace Corvane::Multiplayer
