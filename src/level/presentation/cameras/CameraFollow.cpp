/*
 * Moves the fight camera with a coroutine that runs one follow step per frame until the fight
 * ends. Each step picks a zoom level, blends the placeholder poses into an offset from the target
 * and moves the camera part of the way there. Zoom input, forced zoom, shake and the hold only set
 * fields that the next step reads. The victory and defeat switches set the finished flag, which
 * ends the loop and makes later zoom input do nothing.
 */
#include "level/presentation/cameras/CameraFollow.h"

#include <cmath>

#include "core/util/MathUtils.h"
#include "level/presentation/hud/InputHandler.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/TransformTweens.h"

namespace Corvane::Gameplay::Cameras {

using Platform::Quaternion;
using Platform::Vector3;

namespace {

// A missing transform reads as the origin, or as no rotation in RotationOf, so the pose blends
// need no null checks of their own.
Vector3 PositionOf(const Platform::ObjectRef<Platform::Transform>& t) { return t ? t->Position() : Vector3(); }
Quaternion RotationOf(const Platform::ObjectRef<Platform::Transform>& t) { return t ? t->Rotation() : Quaternion::identity; }

}  // namespace

CameraFollow* CameraFollow::Instance() {
    if (CameraFollow* stored = instance->Get()) return stored;
    CameraFollow* found = Platform::Object::FindObjectOfType<CameraFollow>();
    // When the search finds nothing, null is stored and the next call searches again.
    instance = found;
    return found;
}

void CameraFollow::Awake() {
    instance = this;
    // -1 lies outside the 0..1 zoom range and means that no zoom is forced.
    _forcedZoom = -1.0f;
    _adjustZoom = Callbacks::Action<float>(this, &CameraFollow::AdjustZoom);
}

void CameraFollow::Start() {
    if (CameraTransform) CameraTransform->GetGameObject()->SetActive(true);
    if (Platform::GameObject* end = EndCamera.Get()) end->SetActive(false);
}

void CameraFollow::OnEnable() {
    // Both come back whenever the rig is enabled again: a rig switched off and on keeps its zoom input.
    Inputs::InputHandler::OnZoomDelta.Unregister(_adjustZoom);
    // Unregistering first keeps one registration however often the rig is enabled.
    Inputs::InputHandler::OnZoomDelta.Register(_adjustZoom);
    if (!_gameFinished) _follow = StartCoroutine(Follow());
}

void CameraFollow::OnDisable() { Inputs::InputHandler::OnZoomDelta.Unregister(_adjustZoom); }

void CameraFollow::OnDestroy() {
    Inputs::InputHandler::OnZoomDelta.Unregister(_adjustZoom);
    // The slot is cleared only while it still holds this rig, so one that has since stored itself
    // stays reachable.
    if (instance->Get() == this) instance->Reset();
}

void CameraFollow::Setup(float targetRotation) {
    float stored = Platform::PlayerPrefs::GetFloat(ZoomLevelKey, DefaultZoomLevel);
    // NaN would slip through the comparisons of a clamp, so it is replaced first. A finite value
    // out of range is clamped instead: 1.7 becomes 1.
    if (!std::isfinite(stored)) stored = DefaultZoomLevel;
    ZoomLevel = Platform::Mathf::Clamp01(stored);
    // The level's end stores the zoom; an entry made here, with the value every read gives anyway,
    // leaves that store an overwrite in place rather than a new entry in the fight's last frame.
    if (!Platform::PlayerPrefs::HasKey(ZoomLevelKey)) Platform::PlayerPrefs::SetFloat(ZoomLevelKey, ZoomLevel);
    // Placeholder poses are read in world space, so the holder turns before they are read; one
    // parented under it then gives its turned pose.
    if (RotationHolderTransform) RotationHolderTransform->SetEulerAngles(Vector3(0.0f, targetRotation, 0.0f));
    const Offsets offsets = CurrentOffsets();
    _offsetRotation = Quaternion::Lerp(offsets.minRotation, offsets.maxRotation, ZoomLevel);
}

void CameraFollow::SaveZoomLevel() const { Platform::PlayerPrefs::SetFloat(ZoomLevelKey, Platform::Mathf::Clamp01(ZoomLevel)); }

CameraFollow::Offsets CameraFollow::CurrentOffsets() const {
    Offsets offsets;
    const Platform::Transform* target = _targetTransform.Get();
    if (target == nullptr) return offsets;
    // Only the x scale counts. Scale 1 gives 0, 1.5 gives 0.5, and 2 or more gives 1.
    const float s = Platform::Mathf::Clamp01(target->LocalScale().x - 1.0f);
    // These world positions are later added to the target's position, so they act as offsets
    // measured from the world origin.
    offsets.minPosition = Vector3::Lerp(PositionOf(MinOffsetTransformMinScale), PositionOf(MinOffsetTransformMaxScale), s);
    offsets.maxPosition = Vector3::Lerp(PositionOf(MaxOffsetTransformMinScale), PositionOf(MaxOffsetTransformMaxScale), s);
    offsets.minRotation = Quaternion::Lerp(RotationOf(MinOffsetTransformMinScale), RotationOf(MinOffsetTransformMaxScale), s);
    offsets.maxRotation = Quaternion::Lerp(RotationOf(MaxOffsetTransformMinScale), RotationOf(MaxOffsetTransformMaxScale), s);
    return offsets;
}

void CameraFollow::ApplyZoom(float zoom) {
    const Offsets offsets = CurrentOffsets();
    _offsetPosition = Vector3::Lerp(offsets.minPosition, offsets.maxPosition, zoom);
    _offsetRotation = Quaternion::Lerp(offsets.minRotation, offsets.maxRotation, zoom);
}

void CameraFollow::SetTargetTransform(Platform::Transform* target) {
    _targetTransform = target;
    if (target == nullptr) return;
    // The camera jumps to its place here, without smoothing, so a new target does not start with a
    // long glide. This uses the player's zoom even while another is forced.
    ApplyZoom(ZoomLevel);
    if (Platform::Transform* camera = CameraTransform.Get()) {
        camera->SetPosition(target->Position() + _offsetPosition);
        camera->SetRotation(_offsetRotation);
    }
}

void CameraFollow::SetZoom(float zoomLevel) {
    // A request made during a hold or after the end is dropped, not kept for later.
    if (_gameFinished || !_isUpdating) return;
    ZoomLevel = Platform::Mathf::Clamp01(zoomLevel);
}

void CameraFollow::AdjustZoom(float zoomDelta) {
    if (_gameFinished || !_isUpdating) return;
    // A positive delta brings the camera nearer: from 0.4, a delta of 10 at sensitivity 0.01 gives
    // 0.3, or 0.35 at half time scale. At time scale 0 the zoom stays put.
    ZoomLevel = Platform::Mathf::Clamp01(ZoomLevel - ZoomSensitivity * zoomDelta * Platform::Time::timeScale);
}

void CameraFollow::FollowStep() {
    Platform::Transform* target = _targetTransform.Get();
    if (!_isUpdating || target == nullptr) return;
    // The exact comparison works because -1 is assigned, never computed. ZoomLevel is left alone,
    // so releasing the forced zoom returns to the player's own level.
    _currentZoomLevel = _forcedZoom != -1.0f ? _forcedZoom : ZoomLevel;
    ApplyZoom(_currentZoomLevel);
    if (Platform::Transform* camera = CameraTransform.Get()) {
        // Each step covers a tenth of the remaining distance, so about half is left after seven
        // frames.
        camera->SetPosition(Vector3::Lerp(camera->Position(), target->Position() + _offsetPosition + _shakeOffset, Smoothing));
        camera->SetRotation(Quaternion::Lerp(camera->LocalRotation(), _offsetRotation, Smoothing));
    }
    if (Platform::Transform* listener = ListenerTransform.Get()) listener->SetPosition(target->Position());
    // The shake is halved only after it has been used, so a new kick enters one step at full size,
    // then at a half and a quarter.
    if (!(_shakeOffset == Vector3())) _shakeOffset = Vector3::Lerp(_shakeOffset, Vector3(), 0.5f);
}

Platform::Task CameraFollow::Follow() {
    co_yield nullptr;
    while (!_gameFinished) {
        FollowStep();
        if (_gameFinished) co_return;
        co_yield nullptr;
    }
}

Platform::Transform* CameraFollow::SwitchToVictoryCamera(float bossScale) {
    if (Platform::Transform* camera = CameraTransform.Get()) camera->GetGameObject()->SetActive(false);
    // Scale 1.5 gives 0.5, halfway between the poses; 0.8 gives -0.2, which lies beyond the first
    // pose.
    const float t = bossScale - 1.0f;  // not clamped: a smaller boss stands nearer than the scale-1 pose
    if (Platform::GameObject* end = EndCamera.Get()) {
        Platform::Transform& endTransform = end->GetTransform();
        endTransform.SetPosition(Vector3::LerpUnclamped(PositionOf(EndGameMinPos), PositionOf(EndGameMaxPos), t));
        endTransform.SetRotation(Quaternion::LerpUnclamped(RotationOf(EndGameMinPos), RotationOf(EndGameMaxPos), t));
        auto* endCamera = end->GetComponent<Platform::Camera>();
        Platform::Camera* mainCamera = CameraTransform ? CameraTransform->GetGameObject()->GetComponent<Platform::Camera>() : nullptr;
        if (endCamera != nullptr && mainCamera != nullptr) {
            endCamera->fieldOfView = mainCamera->fieldOfView * (1.0f + 0.25f * Corvane::Utils::MathUtils::ResolutionMultiplier());
        }
        // Activated last, so that its pose and field of view are already set when it takes over.
        end->SetActive(true);
    }
    _gameFinished = true;
    return EndGameBossPos.Get();
}

void CameraFollow::SwitchToDefeatCamera(float bossScale) {
    // Set before the move starts, and even without a camera: a follow step still running would
    // pull the camera back toward the target each frame.
    _gameFinished = true;
    Platform::Transform* camera = CameraTransform.Get();
    if (camera == nullptr) return;
    const float d = Platform::Mathf::Lerp(DeathMinSizeBaseDislocation, DeathMaxSizeBaseDislocation, bossScale) +
                    Platform::Mathf::Lerp(DeathMinSizeZoomDislocation, DeathMaxSizeZoomDislocation, bossScale) * ZoomLevel;
    Platform::Tweening::TransformTweens::Move(camera, camera->Position() + camera->Right() * d, 1.0f).SetLink(camera->GetGameObject());
}

}  // namespace Corvane::Gameplay::Cameras
