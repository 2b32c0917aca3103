/*
 * Turns a camera over a row of slot angles by easing its yaw toward a target angle. Drags and slot
 * jumps change only that target; Update moves the camera after it. DetectTargetRotation maps the
 * target to the nearest slot, reports it through FocusOnIndex and, when asked, snaps the target to
 * it. Awake must run first, since it builds the angles the rest relies on.
 */
#include "level/presentation/cameras/CharacterCreationBaseCamera.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/math/Mathf.h"

namespace Corvane::Gameplay::Cameras {

void CharacterCreationBaseCamera::Awake() {
    _cameraTargets.clear();
    // Four slots 15 degrees apart give 0, 15, 30 and 45. The slot search and the drag limit both
    // rely on this ascending order.
    for (int i = 0; i < SlotQuantity; ++i) _cameraTargets.push_back(static_cast<float>(i) * AnglesBetweenSlots);
    _gesture = GetGameObject()->GetComponent<Platform::ScreenTransformGesture>();
}

void CharacterCreationBaseCamera::Subscribe() {
    Platform::ScreenTransformGesture* gesture = _gesture.Get();
    if (gesture == nullptr) return;
    // The callbacks hold an object reference instead of a bare this, and check it before each
    // call.
    Platform::ObjectRef<CharacterCreationBaseCamera> self = this;
    _changedSubscription = gesture->SubscribeChanged([self](Platform::ScreenTransformGesture& g) {
        if (auto* camera = self.Get()) camera->OnDrag(g);
    });
    _completedSubscription = gesture->SubscribeCompleted([self](Platform::ScreenTransformGesture&) {
        if (auto* camera = self.Get()) camera->OnDragCompleted();
    });
}

void CharacterCreationBaseCamera::OnEnable() {
    Subscribe();
    // Snaps again, because a camera disabled in mid-drag may have kept a target between two slots.
    DetectTargetRotation(true, false);
}

void CharacterCreationBaseCamera::OnDisable() {
    if (Platform::ScreenTransformGesture* gesture = _gesture.Get()) {
        gesture->Unsubscribe(_changedSubscription);
        gesture->Unsubscribe(_completedSubscription);
    }
    _changedSubscription = _completedSubscription = 0;
}

void CharacterCreationBaseCamera::Start() { StartCoroutine(FirstFrame()); }

Platform::Task CharacterCreationBaseCamera::FirstFrame() { co_yield nullptr; }

void CharacterCreationBaseCamera::Update() {
    _currentCameraTargetAngles.y = Platform::Mathf::Lerp(_currentCameraTargetAngles.y, _currentCameraTarget, Smoothing);
    if (Platform::Transform* t = CameraTransform.Get()) {
        t->SetLocalEulerAngles(Platform::Vector3(_currentCameraTargetAngles.x, _currentCameraTargetAngles.y, _currentCameraTargetAngles.z));
    }
}

void CharacterCreationBaseCamera::OnDrag(Platform::ScreenTransformGesture& gesture) {
    if (gesture.DeltaPosition == Platform::Vector3() || _cameraTargets.empty()) return;
    const float target = _currentCameraTarget - gesture.DeltaPosition.x * DragSensitivity;
    // A drag of 100 to the right lowers the target by 5 degrees at sensitivity 0.05. The range
    // ends at the first and last slots and does not wrap round.
    _currentCameraTarget = std::clamp(target, 0.0f, _cameraTargets.back());
    // During the drag the focus follows the nearest slot, but the target stays under the finger
    // until the drag completes.
    DetectTargetRotation(false, false);
}

void CharacterCreationBaseCamera::OnDragCompleted() { DetectTargetRotation(true, false); }

void CharacterCreationBaseCamera::DetectTargetRotation(bool setTargetPosition, bool overrideChecks) {
    const auto n = static_cast<int>(_cameraTargets.size());
    for (int i = 0; i < n; ++i) {
        const float t = _cameraTargets[static_cast<std::size_t>(i)];
        // The last slot has no next one to compare with. A clamped target that gets this far
        // already equals its angle, so writing it back does not disturb a drag.
        if (i == n - 1) {
            FocusOnIndex(i, overrideChecks);
            _currentCameraTarget = t;
            return;
        }
        const float next = _cameraTargets[static_cast<std::size_t>(i) + 1];
        if (t <= _currentCameraTarget && _currentCameraTarget < next) {
            // Between slots at 15 and 30, a target of 22.5 stays with 15 and 23 goes to 30.
            if (_currentCameraTarget - t > (next - t) * 0.5f) {
                FocusOnIndex(i + 1, overrideChecks);
                if (setTargetPosition) _currentCameraTarget = next;
            } else {
                FocusOnIndex(i, overrideChecks);
                if (setTargetPosition) _currentCameraTarget = t;
            }
            return;
        }
    }
}

void CharacterCreationBaseCamera::SelectSpecificIndex(int index) {
    if (index < 0 || index >= static_cast<int>(_cameraTargets.size())) return;
    _currentCameraTarget = _cameraTargets[static_cast<std::size_t>(index)];
    DetectTargetRotation(true, true);
}

}  // namespace Corvane::Gameplay::Cameras
