#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/input/ScreenTransformGesture.h"
#include "platform/math/Vector3.h"
#include "platform/tasks/Task.h"

namespace Corvane::Gameplay::Cameras {

// A lair camera that turns about the vertical axis over a ring of slots: a sideways drag turns it,
// the end of the drag snaps it to the nearest slot, and the screen's buttons jump to a slot. Each
// slot reached is told to the screen through FocusOnIndex.
class CharacterCreationBaseCamera : public Platform::Component {
public:
    static constexpr float Smoothing = 0.1f;

    Platform::ObjectRef<Platform::Transform> CameraTransform;
    float AnglesBetweenSlots = 15.0f;
    float DragSensitivity = 0.05f;
    int SlotQuantity = 0;

    void SelectSpecificIndex(int index);
    void DetectTargetRotation(bool setTargetPosition, bool overrideChecks);
    float CurrentTarget() const { return _currentCameraTarget; }
    float CurrentYaw() const { return _currentCameraTargetAngles.y; }
    const std::vector<float>& Targets() const { return _cameraTargets; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

protected:
    virtual void FocusOnIndex(int index, bool overrideChecks) {
        (void)index;
        (void)overrideChecks;
    }
    virtual Platform::Task FirstFrame();
    void SetTarget(float yaw) { _currentCameraTarget = yaw; }
    void Subscribe();
    void OnDrag(Platform::ScreenTransformGesture& gesture);
    void OnDragCompleted();

    std::vector<float> _cameraTargets;
    float _currentCameraTarget = 0.0f;
    Platform::Vector3 _currentCameraTargetAngles;
    Platform::ObjectRef<Platform::ScreenTransformGesture> _gesture;
    int _changedSubscription = 0;
    int _completedSubscription = 0;
};

}  // namespace Corvane::Gameplay::Cameras
