#pragma once

#include "level/LevelSceneObjects.h"
#include "core/collections/Action.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"

namespace Corvane::Gameplay::Cameras {

// The level's camera rig: follows one target (the player's boss) from an offset that depends on the
// zoom level (0 nearest, 1 farthest) and on the target's size, smoothed per frame (so it moves on while
// the game is slowed or paused), with a decaying shake, pinch zoom from the touch input, a forced
// zoom, a hold while another task steers the camera, and the victory and defeat cameras at the end.
// The zoom level is kept between levels under "zoomLevel".
class CameraFollow : public Platform::Component {
public:
    static constexpr const char* ZoomLevelKey = "zoomLevel";
    static constexpr float DefaultZoomLevel = 0.4f;
    static constexpr float Smoothing = 0.1f;
    static constexpr float DeathMinSizeBaseDislocation = 6.0f;
    static constexpr float DeathMinSizeZoomDislocation = 4.0f;
    static constexpr float DeathMaxSizeBaseDislocation = 10.0f;
    static constexpr float DeathMaxSizeZoomDislocation = 5.0f;

    float ZoomLevel = 0.2f;
    float ZoomSensitivity = 0.01f;
    Platform::ObjectRef<Platform::Transform> RotationHolderTransform;
    Platform::ObjectRef<Platform::Transform> MinOffsetTransformMinScale;
    Platform::ObjectRef<Platform::Transform> MaxOffsetTransformMinScale;
    Platform::ObjectRef<Platform::Transform> MinOffsetTransformMaxScale;
    Platform::ObjectRef<Platform::Transform> MaxOffsetTransformMaxScale;
    Platform::ObjectRef<Platform::Transform> CameraTransform;
    Platform::ObjectRef<Platform::Transform> ListenerTransform;
    Platform::ObjectRef<Platform::GameObject> EndCamera;
    Platform::ObjectRef<Platform::Transform> EndGameMinPos;
    Platform::ObjectRef<Platform::Transform> EndGameMaxPos;
    Platform::ObjectRef<Platform::Transform> EndGameBossPos;
    Platform::ObjectRef<Platform::Transform> EndGameBossForHirePos;

    // The level's rig; looked up in the loaded scenes when none is stored.
    static CameraFollow* Instance();

    // Reads the stored zoom level (a stored value that is not a number in 0..1 gives the default)
    // and turns the rig to the level's camera direction.
    void Setup(float targetRotation);
    // Stores the zoom level for the next level.
    void SaveZoomLevel() const;

    Platform::Transform* TargetTransform() const { return _targetTransform.Get(); }
    void SetTargetTransform(Platform::Transform* target);

    void SetZoom(float zoomLevel);
    void AdjustZoom(float zoomDelta);
    float ForcedZoom() const { return _forcedZoom; }
    void SetForcedZoom(float zoom) { _forcedZoom = zoom; }
    const Platform::Vector3& ShakeOffset() const { return _shakeOffset; }
    void SetShakeOffset(const Platform::Vector3& offset) { _shakeOffset = offset; }
    void SetCameraState(bool state) { _isUpdating = state; }
    bool IsUpdating() const { return _isUpdating; }
    bool GameFinished() const { return _gameFinished; }
    float CurrentZoomLevel() const { return _currentZoomLevel; }

    Platform::Transform* SwitchToVictoryCamera(float bossScale);
    Platform::Transform* GetBossForHirePlaceholder() const { return EndGameBossForHirePos.Get(); }
    void SwitchToDefeatCamera(float bossScale);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Offsets {
        Platform::Vector3 minPosition;
        Platform::Vector3 maxPosition;
        Platform::Quaternion minRotation = Platform::Quaternion::identity;
        Platform::Quaternion maxRotation = Platform::Quaternion::identity;
    };
    Offsets CurrentOffsets() const;
    void ApplyZoom(float zoom);
    Platform::Task Follow();
    void FollowStep();

    Platform::ObjectRef<Platform::Transform> _targetTransform;
    Platform::Vector3 _offsetPosition;
    Platform::Quaternion _offsetRotation = Platform::Quaternion::identity;
    float _currentZoomLevel = 0.0f;
    bool _gameFinished = false;
    bool _isUpdating = true;
    Platform::Vector3 _shakeOffset;
    float _forcedZoom = -1.0f;
    Platform::TaskHandle _follow;
    Callbacks::Action<float> _adjustZoom;

    static constexpr Util::TableSlot<&::Corvane::Gameplay::Level::LevelSceneObjects::CameraFollow> instance{};
};

}  // namespace Corvane::Gameplay::Cameras
