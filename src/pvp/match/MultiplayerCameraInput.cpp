/*
 * Turns drags and pinches into changes of the camera controller's wanted angle and zoom. The
 * gesture and zoom callbacks only note the latest amount; LateUpdate applies it, scaled by the
 * frame time, and clears it. The controller then eases towards the new values in its own Update.
 * The callbacks are hooked up one frame after Start and released in OnDestroy.
 */
#include "pvp/match/MultiplayerCameraInput.h"

#include "level/presentation/hud/InputHandler.h"
#include "level/presentation/hud/TemporaryTranslateGesture.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "pvp/match/MultiplayerCameraController.h"

namespace Corvane::Multiplayer {

void MultiplayerCameraInput::Awake() { _instance = this; }

void MultiplayerCameraInput::Start() { StartCoroutine(StartInput()); }

Platform::Task MultiplayerCameraInput::StartInput() {
    // Waits one frame before anything is hooked up.
    co_yield nullptr;
    if (Gameplay::Inputs::TemporaryTranslateGesture* gesture = Gesture.Get()) {
        gesture->SetTransformed(this, [this](Gameplay::Inputs::TemporaryTranslateGesture& drag) {
            TransformHandler(drag.PreviousScreenPosition, drag.ScreenPosition,
                             Platform::Vector2(static_cast<float>(Platform::DeviceInfo::screenWidth()),
                                               static_cast<float>(Platform::DeviceInfo::screenHeight())));
        });
    }
    _zoom = Gameplay::Callbacks::Action<float>(this, &MultiplayerCameraInput::Zoom);
    Gameplay::Inputs::InputHandler::OnZoomDelta.Register(_zoom);
    _canMove = true;
    if (Controller == nullptr) co_return;
    // The configuration has to be set before Setup, which copies it and starts the easing from it.
    if (!Configs.empty()) Controller->SetCameraConfig(Configs[0]);
    Controller->Setup();
}

void MultiplayerCameraInput::OnDestroy() {
    // A newer input may already have taken the instance, and that one must stay.
    if (_instance.Get() == this) _instance.Reset();
    // The action is still empty if the object goes before its first frame has passed, and then
    // there is nothing to unregister.
    if (_zoom) Gameplay::Inputs::InputHandler::OnZoomDelta.Unregister(_zoom);
    // The gesture's callback captured this object and must not outlive it.
    if (Gameplay::Inputs::TemporaryTranslateGesture* gesture = Gesture.Get()) gesture->SetTransformed(nullptr, {});
}

void MultiplayerCameraInput::ChangeConfig(int index) {
    // An index outside the list changes nothing. Setup is not called here, so the camera glides to
    // the new configuration instead of jumping.
    if (Controller != nullptr && index >= 0 && static_cast<std::size_t>(index) < Configs.size())
        Controller->SetCameraConfig(Configs[static_cast<std::size_t>(index)]);
}

void MultiplayerCameraInput::TransformHandler(Platform::Vector2 previous, Platform::Vector2 current, Platform::Vector2 screen) {
    if (previous.x == current.x && previous.y == current.y) return;
    const Platform::Vector2 centre(static_cast<float>(Platform::Mathf::FloatToInt(screen.x) / 2),
                                   static_cast<float>(Platform::Mathf::FloatToInt(screen.y) / 2));
    const Platform::Vector2 a = previous - centre;
    const Platform::Vector2 b = current - centre;
    const Platform::Vector2 ua = a.normalized();
    const Platform::Vector2 ub = b.normalized();
    // The sign of the cross product tells which way round the centre the drag went. On a 200 by
    // 100 screen, a drag from (150, 50) to (100, 100) gives vectors (50, 0) and (0, 50), a cross
    // of 1 and, at a speed of 0.01, a movement of about 0.71.
    const float cross = ua.x * ub.y - ua.y * ub.x;
    // Straight towards or away from the centre turns nothing.
    const float sign = cross > 0.0f ? 1.0f : (cross < 0.0f ? -1.0f : 0.0f);
    _movement = sign * (a - b).magnitude() * MovementSpeed;
}

void MultiplayerCameraInput::LateUpdate() {
    if (Controller == nullptr || !_canMove) return;
    const float dt = Platform::Time::deltaTime();
    if (_zoomDelta != 0.0f) {
        // A positive delta lowers the zoom, which brings the camera nearer: 0.5 with a delta of 2
        // over 0.1 seconds at speed 1 becomes 0.3.
        Controller->Zoom = Platform::Mathf::Clamp(Controller->Zoom - ZoomSpeed * _zoomDelta * dt, 0.0f, 1.0f);
    } else if (_movement != 0.0f) {
        Controller->Position += _movement * dt;
    }
    // Cleared so that one gesture event is not applied again in the next frame.
    _zoomDelta = 0.0f;
    _movement = 0.0f;
}

}  // namespace Corvane::Multiplayer
