/*
 * Moves interface widgets over level targets by projecting each target through two cameras once
 * per frame. Setup builds the list, the pool and the layer table and joins the frame loop; layers
 * are defined next, because StartFollowing copies the layer's area into the record. From then on
 * OnUpdate walks the list and UpdateFollower places each widget, calling its receivers on the way.
 * Those receivers may call StopFollowing in the middle of an update, so the ShouldCalculate flag
 * and the loop index are checked again after the calls.
 */
#include "level/presentation/hud/UIFollowerController.h"

#include <algorithm>
#include <string>

#include "core/loop/GameLoopManager.h"
#include "core/pools/specifics/DefaultPoolableIdentifier.h"
#include "core/pools/specifics/DefaultPoolableInstantiator.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "level/LevelContext.h"

namespace Corvane::Gameplay::UI::InGame::UIFollowers {

// The state is looked up in the running context on every call, so the static methods act on the
// level or fight that is current at that moment.
UIFollowerController::State& UIFollowerController::S() { return ::Corvane::Level::LevelContext::StateOf<State>(); }

using GameLoop::GameLoopManager;
using Platform::Vector3;

// A second call without a Release in between keeps the followers, pool and layers and only swaps
// the cameras, so running followers continue under the new ones.
void UIFollowerController::Setup(Platform::Camera* gameCamera, Platform::Camera* uiCamera) {
    if (S()._instance == nullptr) {
        S()._instance = std::make_unique<UIFollowerController>();
        S()._uiFollowers = std::make_unique<Collections::CVList<UIFollowerInstance*>>(Capacity);
        S()._pool = std::make_unique<Pool::CVPool<UIFollowerInstance>>();
        S()._pool->WarmUp(std::make_shared<Pool::Specifics::DefaultPoolableInstantiator<UIFollowerInstance>>(), nullptr, nullptr,
                      std::make_shared<Pool::Specifics::DefaultPoolableIdentifier<UIFollowerInstance>>(), Capacity);
        // The 5 is a starting bucket count, not a limit on the number of layers.
        S()._layers = std::make_unique<std::unordered_map<int, UIFollowerLayerDefinition>>(5);
        GameLoopManager::RegisterUpdate(S()._instance.get());
    }
    S()._gameCamera = gameCamera;
    S()._uiCamera = uiCamera;
}

// Every member is checked for null, so this may run without a Setup or twice in a row. The
// controller leaves the frame loop first, while its object still exists, and the list is emptied
// before the pool that owns its records goes away.
void UIFollowerController::Release() {
    if (S()._instance != nullptr) GameLoopManager::UnregisterUpdate(S()._instance.get());
    S()._gameCamera.Reset();
    S()._uiCamera.Reset();
    if (S()._uiFollowers != nullptr) {
        // Records still followed go back to the pool so that releasing it frees them too.
        for (int32_t i = 0; i < S()._uiFollowers->Count; ++i) {
            if (S()._pool != nullptr) S()._pool->FreeInstance((*S()._uiFollowers)[i]);
        }
        S()._uiFollowers->Clear();
    }
    S()._uiFollowers.reset();
    if (S()._pool != nullptr) S()._pool->Release();
    S()._pool.reset();
    S()._layers.reset();
    S()._instance.reset();
}

void UIFollowerController::SetupBoundlessLayer(UIFollowerLayer layer) {
    if (S()._layers == nullptr) return;
    (*S()._layers)[static_cast<int>(layer)] = UIFollowerLayerDefinition{true, Vector3(), Vector3()};
}

// The area is centred on the box's local position: a box 800 wide at x = 10 spans -390 to 410. It
// is measured once here, so a box that moves or resizes later needs another call, and followers
// already started keep the corners they copied.
void UIFollowerController::SetupWidgetLayer(const Platform::UI::Widget& boundingBox, UIFollowerLayer layer) {
    if (S()._layers == nullptr) return;
    const Vector3 p = boundingBox.GetGameObject()->GetTransform().LocalPosition();
    const float sx = static_cast<float>(boundingBox.Width());
    const float sy = static_cast<float>(boundingBox.Height());
    (*S()._layers)[static_cast<int>(layer)] =
        UIFollowerLayerDefinition{false, Vector3(p.x - sx / 2.0f, p.y - sy / 2.0f, 0.0f), Vector3(p.x + sx / 2.0f, p.y + sy / 2.0f, 0.0f)};
}

// Returns null when the controller is not set up or the pool yields no record, so callers must
// check the result. The record joins the list only after its fields are filled in.
UIFollowerInstance* UIFollowerController::StartFollowing(const UIFollowerOptions& options) {
    if (S()._pool == nullptr) {
        Platform::Debug::LogError("UIFollowerController.StartFollowing: the controller is not set up");
        return nullptr;
    }
    UIFollowerInstance* follower = S()._pool->UseInstance();
    if (follower == nullptr) return nullptr;
    follower->ShouldCalculate = true;
    follower->ShouldUpdatePosition = true;
    follower->Target = options.Target;
    follower->Transform = options.Transform;
    follower->FollowSpeed = options.FollowSpeed;
    const auto found = S()._layers->find(static_cast<int>(options.Layer));
    if (found != S()._layers->end()) {
        follower->Layer = found->second;
    } else {
        Platform::Debug::LogError("UIFollowerController.StartFollowing: layer " + std::to_string(static_cast<int>(options.Layer)) +
                                  " is not defined; followed without bounds");
        follower->Layer = UIFollowerLayerDefinition{true, Vector3(), Vector3()};
    }
    follower->TargetOffset = options.TargetOffset;
    follower->RangeCallbacks = options.RangeCallbacks;
    follower->MaximumTrackDistance = options.MaximumTrackDistance;
    follower->BoundsCallbacks = options.BoundsCallbacks;
    follower->LimitToScreenBounds = options.LimitToScreenBounds;
    follower->BoundingBox = options.BoundingBox;
    // A record from the pool keeps its last use's values; the first edge and range reports rely on
    // these starting clear.
    follower->LimitRange = false;
    follower->IsInScreen = false;
    follower->IsInRange = false;
    follower->ScreenOffset = Vector3();
    follower->DesiredPosition = Vector3();
    S()._uiFollowers->Add(follower);
    return follower;
}

// The receivers and handles are cleared before the list is searched, so even a record that is not
// listed stops calling back. Clearing ShouldCalculate is what tells an UpdateFollower call still
// running on this record to leave early. Only a listed record goes back to the pool, which keeps a
// second stop from freeing it twice.
void UIFollowerController::StopFollowing(UIFollowerInstance* follower) {
    if (follower == nullptr) return;
    follower->RangeCallbacks = nullptr;
    follower->BoundsCallbacks = nullptr;
    follower->Target.Reset();
    follower->Transform.Reset();
    follower->BoundingBox.Reset();
    follower->ShouldCalculate = false;
    if (S()._uiFollowers == nullptr) return;
    for (int32_t i = 0; i < S()._uiFollowers->Count; ++i) {
        if ((*S()._uiFollowers)[i]->Id() == follower->Id()) {
            S()._uiFollowers->RemoveAt(i);
            S()._pool->FreeInstance(follower);
            return;
        }
    }
}

// On each axis the nearer edge is chosen by comparing with the area's middle, and the push is zero
// while the box fits. With x from -100 to 100 and w = 40, desired.x = -90 gives 20 - 10 = 10,
// moving the centre to -80 so the box touches the left edge; 95 gives -20 + 5 = -15, moving it to
// 80. A box wider than the area is held at the nearer edge and sticks out at the other. z passes
// through unchanged.
Vector3 UIFollowerController::ComputePush(const Vector3& desired, const UIFollowerLayerDefinition& layer, float w, float h,
                                          float z) {
    const Vector3& bl = layer.BotLeftCorner;
    const Vector3& tr = layer.TopRightCorner;
    Vector3 push(0.0f, 0.0f, z);
    if (desired.x < (bl.x + tr.x) / 2.0f) {
        push.x = std::max(0.0f, w / 2.0f - (desired.x - bl.x));
    } else {
        push.x = std::min(0.0f, -w / 2.0f - (desired.x - tr.x));
    }
    if (desired.y < (bl.y + tr.y) / 2.0f) {
        push.y = std::max(0.0f, h / 2.0f - (desired.y - bl.y));
    } else {
        push.y = std::min(0.0f, -h / 2.0f - (desired.y - tr.y));
    }
    return push;
}

void UIFollowerController::UpdateFollower(UIFollowerInstance& follower, Platform::Camera& gameCamera, Platform::Camera& uiCamera) {
    Platform::GameObject* target = follower.Target.Get();
    Platform::GameObject* widget = follower.Transform.Get();
    if (target == nullptr || widget == nullptr) return;
    Platform::Transform& moved = widget->GetTransform();
    const Vector3 targetPosition = target->GetTransform().Position();

    if (follower.LimitRange && follower.RangeCallbacks != nullptr) {
        const float distance = (targetPosition - moved.Position()).sqrMagnitude();
        if (distance > follower.MaximumTrackDistance) {
            if (follower.IsInRange) {
                follower.IsInRange = false;
                follower.RangeCallbacks->OnExitTrackingRange();
            }
        } else if (!follower.IsInRange) {
            follower.IsInRange = true;
            follower.RangeCallbacks->OnEnterTrackingRange();
        }
        // The receiver may have stopped this follower.
        if (!follower.ShouldCalculate) return;
    }

    // Viewport coordinates are the common ground of the two cameras. The result is then brought
    // into the widget parent's local space, because the layer corners and SetLocalPosition both
    // use it.
    const Vector3 viewport = gameCamera.WorldToViewportPoint(targetPosition);
    const Vector3 uiWorld = uiCamera.ViewportToWorldPoint(Vector3(viewport.x, viewport.y, 0.0f));
    const Platform::Transform* parent = moved.Parent();
    const Vector3 local = parent != nullptr ? parent->InverseTransformPoint(uiWorld) : uiWorld;
    follower.DesiredPosition = local + follower.TargetOffset;

    // A boundless layer has no area to push against (its corners are zero).
    if (!follower.Layer.BoundlessLayer && (follower.BoundsCallbacks != nullptr || follower.LimitToScreenBounds)) {
        // Without a bounding box the widget counts as a point, so only its own position is kept
        // inside the area.
        const Platform::UI::Widget* box = follower.BoundingBox.Get();
        const float w = box != nullptr ? static_cast<float>(box->Width()) : 0.0f;
        const float h = box != nullptr ? static_cast<float>(box->Height()) : 0.0f;
        follower.ScreenOffset = ComputePush(follower.DesiredPosition, follower.Layer, w, h, follower.ScreenOffset.z);
        if (follower.BoundsCallbacks != nullptr) {
            const bool pushed = follower.ScreenOffset.x != 0.0f || follower.ScreenOffset.y != 0.0f;
            // Receivers hear only changes, and the flag is set before the call. As it starts
            // false, a widget that begins inside reports an enter on its first update, while one
            // that begins outside reports nothing until it has come in.
            if (pushed && follower.IsInScreen) {
                follower.IsInScreen = false;
                follower.BoundsCallbacks->OnExitScreenBounds();
            } else if (!pushed && !follower.IsInScreen) {
                follower.IsInScreen = true;
                follower.BoundsCallbacks->OnEnterScreenBounds();
            }
            // A receiver may have stopped this follower, whose record is then back in the pool, so
            // neither it nor the widget is touched further.
            if (!follower.ShouldCalculate) return;
        }
        // With only a bounds receiver set, the push is worked out for the reports but the widget
        // may leave the area.
        if (follower.LimitToScreenBounds) follower.DesiredPosition = follower.DesiredPosition + follower.ScreenOffset;
    }
    if (follower.ShouldUpdatePosition) moved.SetLocalPosition(follower.DesiredPosition);
}

// Does nothing in a frame where either camera is gone. Count is read again on each pass because
// receivers can change the list; when follower 1 of 3 stops itself, the index steps back so that
// the one now at 1 is not skipped.
void UIFollowerController::OnUpdate() {
    Platform::Camera* gameCamera = S()._gameCamera.Get();
    Platform::Camera* uiCamera = S()._uiCamera.Get();
    if (gameCamera == nullptr || uiCamera == nullptr || S()._uiFollowers == nullptr) return;
    // A full-width index: the list may hold more than 255 followers.
    for (int32_t i = 0; i < S()._uiFollowers->Count; ++i) {
        UIFollowerInstance* follower = (*S()._uiFollowers)[i];
        if (!follower->ShouldCalculate) continue;
        UpdateFollower(*follower, *gameCamera, *uiCamera);
        // A receiver that stopped its own follower shortened the list under us.
        if (i < S()._uiFollowers->Count && (*S()._uiFollowers)[i] != follower) --i;
    }
}

}  // namespace Corvane::Gameplay::UI::InGame::UIFollowers
