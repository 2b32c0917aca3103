/*
 * Moves and scales a world map by gesture, within limits, and centres it on a chosen point.
 * Gestures change only a target position and a target zoom; `Update` then brings the transform
 * towards them frame by frame. The position limits depend on the zoom, so each zoom change
 * recalculates them and clamps the target again. Centring takes the transform over: while
 * `_centering` is set, `Update` stands aside, and at the end the target position is set to where
 * the map stands so that it does not drift back.
 */
#include "screens/map/worldmap/MapController.h"

#include <algorithm>
#include <cmath>

#include "core/util/MathUtils.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace Corvane::GUI::WorldMap {

using Platform::Vector3;

// Blends each pair of authored limits by the screen's resolution factor: 0 gives the first, 1 the
// second, 0.5 the middle, and values outside that range extrapolate. The limits and the targets
// must be set before `CalculateCurrentBounds`, which reads both.
void MapController::Awake() {
    const float factor = Utils::MathUtils::ResolutionMultiplier();
    _minimumBounds = MapBounds::LerpUnclamped(MinimumIdealBounds, MinimumBounds, factor);
    _maximumBounds = MapBounds::LerpUnclamped(MaximumIdealBounds, MaximumBounds, factor);
    _centeredScale = Vector3::LerpUnclamped(CenteredWideScale, CenteredPortraitScale, factor);
    _targetZoom = GetTransform()->LocalScale();
    _targetPosition = GetTransform()->Position();
    _gesture = Platform::ObjectRef<Platform::ScreenTransformGesture>(GetGameObject()->GetComponent<Platform::ScreenTransformGesture>());
    CalculateCurrentBounds();
}

void MapController::OnEnable() {
    // A subscription id of 0 stands for "not subscribed", so enabling again cannot add a second
    // handler that would apply each gesture twice.
    if (Platform::ScreenTransformGesture* gesture = _gesture.Get(); gesture != nullptr && _gestureSubscription == 0) {
        Platform::ObjectRef<MapController> self(this);
        _gestureSubscription = gesture->SubscribeChanged([self](Platform::ScreenTransformGesture& changed) {
            if (MapController* map = self.Get()) {
                map->OnTransformGesture(changed.DeltaScale, Platform::Vector2(changed.DeltaPosition.x, changed.DeltaPosition.y));
            }
        });
    }
    // The targets restart from where the map stands now; otherwise `Update` would pull it to a
    // target left from before it was disabled.
    _targetPosition = GetTransform()->Position();
    _targetZoom = GetTransform()->LocalScale();
}

void MapController::OnDisable() {
    if (Platform::ScreenTransformGesture* gesture = _gesture.Get(); gesture != nullptr && _gestureSubscription != 0) {
        gesture->Unsubscribe(_gestureSubscription);
    }
    // Reset even when the gesture is gone, so that the next enabling can subscribe again.
    _gestureSubscription = 0;
}

// A map starts hidden and appears once `SetSelected` is called.
void MapController::Init(Platform::Transform* centerMap, Platform::Transform* centerNode) {
    CenterMap = centerMap;
    CenterNode = centerNode;
    SetUnselected();
}

void MapController::SetSelected() {
    GetGameObject()->SetActive(true);
    // The map's effects start over each time its playthrough is chosen, not where they were left.
    for (auto* particles : GetGameObject()->GetComponentsInChildren<Platform::ParticleSystem>(true)) {
        particles->Stop(false);
        particles->Play(false);
    }
}

void MapController::SetUnselected() { GetGameObject()->SetActive(false); }

namespace {
void DressIn(Platform::Renderer* surface, const std::string& texture) {
    Platform::Material* material = surface != nullptr ? surface->GetMaterial() : nullptr;
    if (material != nullptr) material->SetMainTexture(texture);
}
}  // namespace

void MapController::ChangeBackgroundTexture(const std::string& texture) {
    if (!texture.empty()) DressIn(BackgroundMapRenderer.Get(), texture);
}

void MapController::ChangeContinentTextures(const std::vector<std::string>& textures) {
    // Textures and renderers are paired by index up to the shorter list: 3 textures for 5
    // renderers dress the first 3 and leave the other 2 as they are.
    const std::size_t dressed = std::min(textures.size(), ContinentMapRenderer.size());
    for (std::size_t i = 0; i < dressed; ++i) DressIn(ContinentMapRenderer[i].Get(), textures[i]);
}

// Derives the position limits from the target zoom, not from the scale on screen. With scales from
// 1 to 3, a target of 1.5 gives zoom level 0.25, so a limit that runs from 2 to 6 becomes 3.
void MapController::CalculateCurrentBounds() {
    const float range = _maximumBounds.Scale.x - _minimumBounds.Scale.x;
    // Equal smallest and largest scales leave nothing to zoom between: the map stays at zoom 0
    // rather than reading limits through a division by zero.
    _zoomLevel = range != 0.0f ? (_targetZoom.x - _minimumBounds.Scale.x) / range : 0.0f;
    _currentBounds.TopLeftPosition =
        Platform::Vector2::LerpUnclamped(_minimumBounds.TopLeftPosition, _maximumBounds.TopLeftPosition, _zoomLevel);
    _currentBounds.BottomRightPosition = Platform::Vector2::LerpUnclamped(_minimumBounds.BottomRightPosition,
                                                                          _maximumBounds.BottomRightPosition, _zoomLevel);
    _currentBounds.Scale = _targetZoom;
    ClampTargetPosition();
}

// The top-left limit holds the largest x and the smallest y, because moving the map right and down
// is what brings its top-left corner into view. With limits (5, -3) and (-5, 3), a target of (7,
// -4) becomes (5, -3).
void MapController::ClampTargetPosition() {
    // In this order, so that crossed limits leave the position on the bottom-right ones.
    if (_targetPosition.x > _currentBounds.TopLeftPosition.x) _targetPosition.x = _currentBounds.TopLeftPosition.x;
    if (_targetPosition.y < _currentBounds.TopLeftPosition.y) _targetPosition.y = _currentBounds.TopLeftPosition.y;
    if (_targetPosition.x < _currentBounds.BottomRightPosition.x) _targetPosition.x = _currentBounds.BottomRightPosition.x;
    if (_targetPosition.y > _currentBounds.BottomRightPosition.y) _targetPosition.y = _currentBounds.BottomRightPosition.y;
}

void MapController::OnTransformGesture(float scaleChange, Platform::Vector2 positionChange) {
    if (!IsActive || NodeSelected()) return;
    if (!Platform::Mathf::Approximately(scaleChange, 1.0f)) {
        // The gesture reports a factor, not a difference: a target of 2 with a change of 1.2
        // becomes 2.4. The limits are tested on x alone, and crossing one takes over the whole
        // limit vector, so with a maximum x of 2.2 the target becomes the maximum scale.
        _targetZoom = _targetZoom * scaleChange;
        if (_targetZoom.x < _minimumBounds.Scale.x) _targetZoom = _minimumBounds.Scale;
        if (_targetZoom.x > _maximumBounds.Scale.x) _targetZoom = _maximumBounds.Scale;
        // Needed even without a pan, since a new zoom brings new limits that the old target
        // position may lie outside. It also comes before the pan below, which is then clamped to
        // the limits of the new zoom.
        CalculateCurrentBounds();
    }
    if (positionChange.x != 0.0f || positionChange.y != 0.0f) {
        _targetPosition.x += positionChange.x;
        _targetPosition.y += positionChange.y;
        ClampTargetPosition();
    }
}

void MapController::Update() {
    // During centring the coroutine writes the transform itself, and moving it towards the old
    // target here would work against it.
    if (_centering || NodeSelected()) return;
    Platform::Transform* transform = GetTransform();
    // A fixed share per frame, whatever the frame time.
    if (!(transform->Position() == _targetPosition)) {
        // Covers 80% of the remaining way each frame: from 0 to 10 the map passes 8, 9.6 and 9.92.
        transform->SetPosition(Vector3::Lerp(transform->Position(), _targetPosition, 0.8f));
    }
    if (!(transform->LocalScale() == _targetZoom)) {
        transform->SetLocalScale(Vector3::Lerp(transform->LocalScale(), _targetZoom, 0.8f));
    }
}

// Clears the flag as well as the task, because a stopped coroutine does not reach the lines at its
// end that would do so, and `Update` would stay suspended.
void MapController::StopCentering() {
    if (_centeringTask.IsRunning()) StopCoroutine(_centeringTask);
    _centeringTask = {};
    _centering = false;
}

// Any centring under way is stopped first, even when the new target is null, so a null target
// serves as a plain cancel. The instant route shifts the map by the gap between the two points: a
// centre at (0, 0) and a target at (3, 1) move it by (-3, -1). It leaves the scale alone.
void MapController::CenterAtPosition(Platform::Transform* targetTransform, bool instant) {
    StopCentering();
    if (targetTransform == nullptr) return;
    Platform::Transform* transform = GetTransform();
    if (instant) {
        if (Platform::Transform* center = TargetCenter.Get()) {
            transform->Translate(center->Position() - targetTransform->Position());
        }
        _targetPosition = transform->Position();
        _centering = false;
        return;
    }
    // Set before the coroutine starts, because the coroutine clears it when it finishes; setting
    // it afterwards could leave it on for good.
    _centering = true;
    _centeringTask = StartCoroutine(CenterAtTarget(targetTransform));
    // A coroutine that finishes within the start call has already cleared the task, but the
    // assignment above then stores its handle again.
    if (!_centeringTask.IsRunning()) _centeringTask = {};
}

// Holds the target weakly because it may be destroyed between frames, which ends the loop early. A
// duration of 0 skips the loop and goes straight to the final placement.
Platform::Task MapController::CenterAtTarget(Platform::ObjectRef<Platform::Transform> target) {
    Platform::Transform* transform = GetTransform();
    const Vector3 startPosition = transform->Position();
    const Vector3 startScale = transform->LocalScale();
    // The zoom target is set up front, so `Update` keeps the centred scale when it takes over
    // again.
    _targetZoom = _centeredScale;
    float elapsed = 0.0f;
    while (elapsed < CenteringDuration) {
        Platform::Transform* goal = target.Get();
        if (goal == nullptr) break;
        elapsed += Platform::Time::deltaTime();
        const float e = CenteringCurve.Evaluate(CenteringDuration > 0.0f ? elapsed / CenteringDuration : 1.0f);
        transform->SetLocalScale(Vector3::Lerp(startScale, _centeredScale, e));
        if (Platform::Transform* center = TargetCenter.Get()) {
            // The goal moves with the scale, so it is taken again every frame.
            const Vector3 destination = transform->Position() + center->Position() - goal->Position();
            // `destination` is where the map would have to stand for the goal to lie on the centre
            // at this frame's scale. That is why the scale is set before it is computed, while the
            // blend still runs from the fixed starting position.
            transform->SetPosition(Vector3::Lerp(startPosition, destination, e));
        }
        co_yield nullptr;
    }
    // Closes the gap that remains if the curve does not end exactly at 1. If the target is gone,
    // the map stays where the last frame left it.
    if (Platform::Transform* goal = target.Get()) {
        if (Platform::Transform* center = TargetCenter.Get()) transform->Translate(center->Position() - goal->Position());
        transform->SetLocalScale(_centeredScale);
    }
    // Without this, `Update` would carry the map back to its target from before the centring.
    _targetPosition = transform->Position();
    _centering = false;
    _centeringTask = {};
}

}  // namespace Corvane::GUI::WorldMap
