/*
 * Reads the touchscreen once a frame and turns it into floor points and zoom steps. One finger
 * goes through InteractionStart, ContinuousInteraction and InteractionEnd, which cast rays from
 * the GUI and game cameras and hand floor hits to the virtual CallCallback, where the tutorial
 * variant can swap in its own point. Two or more fingers feed OnZoomDelta instead. A Setup that
 * replaces a running handler goes through Release and empties the events, so listeners have to
 * register after it.
 */
#include "level/presentation/hud/InputHandler.h"

#include "core/loop/GameLoopManager.h"
#include "platform/engine/Transform.h"
#include "platform/physics/LayerMask.h"
#include "level/LevelContext.h"

namespace Corvane::Gameplay::Inputs {

InputHandler::State& InputHandler::S() { return ::Corvane::Level::LevelContext::StateOf<State>(); }

using GameLoop::GameLoopManager;
using Platform::TouchPhase;
using Platform::Vector3;

void InputHandler::Setup() { InnerSetup(std::make_unique<InputHandler>()); }

void InitialTutorialInputHandler::SetupTutorialInput() { InnerSetup(std::make_unique<InitialTutorialInputHandler>()); }

// The frame loop is given a plain pointer to the handler, so a previous one is released first:
// overwriting _instance alone would destroy an object still registered there.
void InputHandler::InnerSetup(std::unique_ptr<InputHandler> handler) {
    if (S()._instance != nullptr) Release();
    S()._instance = std::move(handler);
    GameLoopManager::RegisterUpdate(S()._instance.get());
    Platform::GameObject* gui = Platform::GameObject::FindWithTag("GUICamera");
    S()._guiCamera = gui != nullptr ? gui->GetComponent<Platform::Camera>() : nullptr;
    S()._gameCamera = Platform::Camera::Main();
    S()._guiLayerMask = Platform::LayerMask::GetMask({"UI", "3DUI"});
    S()._floorLayerMask = Platform::LayerMask::GetMask({"Floor"});
    S()._floorLayer = Platform::LayerMask::NameToLayer("Floor");
    S()._frameCount = FramesToSkip;
    S()._startedOverInterface = false;
    S()._zooming = false;
    S()._zoomLastSqrDistance = 0.0f;
    S()._playerInputObject = Platform::GameObject::Create("PLAYER-INPUT-PLACEHOLD");
}

void InputHandler::Release() {
    OnZoomDelta.Clear();
    OnFloorTappedContinuous.Clear();
    OnFloorTapped.Clear();
    if (S()._instance != nullptr) GameLoopManager::UnregisterUpdate(S()._instance.get());
    S()._instance.reset();
    S()._guiCamera.Reset();
    S()._gameCamera.Reset();
    S()._playerInputObject.Reset();
}

void InputHandler::OnUpdate() { MobileController(); }

void InputHandler::CallCallback(const Vector3& position, bool continuous) {
    if (continuous) {
        OnFloorTappedContinuous.Call(position);
    } else {
        OnFloorTapped.Call(position);
    }
    if (Platform::GameObject* placeholder = S()._playerInputObject.Get()) placeholder->GetTransform().SetPosition(position);
}

// Goes through the base method so that the event and the placeholder both get the forced point.
// The touch path comes here only after a floor hit, so a touch that misses the floor reports
// nothing even while a position is forced.
void InitialTutorialInputHandler::CallCallback(const Vector3& position, bool continuous) {
    InputHandler::CallCallback(HasForcedPosition() ? ForcedPosition() : position, continuous);
}

void InputHandler::MobileController() {
    const int count = Platform::Touchscreen::touchCount();
    if (count == 0) {
        if (S()._zooming) {
            S()._zooming = false;
            // Clearing the distance makes the next pinch start from its own first reading.
            S()._zoomLastSqrDistance = 0.0f;
        }
        return;
    }
    if (count == 1) {
        // After a pinch the remaining finger is ignored until every finger is lifted.
        if (S()._zooming) return;
        const Platform::ScreenTouch touch = Platform::Touchscreen::GetTouch(0);
        const Vector3 screen(touch.position.x, touch.position.y, 0.0f);
        if (touch.phase == TouchPhase::Began) {
            InteractionStart(screen);
        } else if (!S()._startedOverInterface &&
                   (touch.phase == TouchPhase::Moved || (touch.phase == TouchPhase::Stationary && S()._hasMoved))) {
            S()._hasMoved = true;
            // The count starts at 5, so the first drag frame reports and sets it to 0; the next
            // five frames raise it to 5 and return, and the sixth reports again.
            if (S()._frameCount != FramesToSkip) {
                ++S()._frameCount;
                return;
            }
            S()._frameCount = 0;
            ContinuousInteraction(screen);
        } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            InteractionEnd(screen);
        }
        return;
    }
    S()._zooming = true;
    const Platform::ScreenTouch a = Platform::Touchscreen::GetTouch(0);
    const Platform::ScreenTouch b = Platform::Touchscreen::GetTouch(1);
    const float dx = a.position.x - b.position.x;
    const float dy = a.position.y - b.position.y;
    S()._zoomSqrDistance = dx * dx + dy * dy;
    // Zero stands for no earlier reading: the first frame of a pinch is compared with itself and
    // sends no delta.
    if (S()._zoomLastSqrDistance == 0.0f) S()._zoomLastSqrDistance = S()._zoomSqrDistance;
    // The step is a difference of squares, so it grows with the spread: fingers going from 300 to
    // 310 apart give (96100 - 90000) * 0.001 = 6.1, from 100 to 110 only 2.1. A positive step
    // means the fingers are parting.
    if (S()._zoomSqrDistance != S()._zoomLastSqrDistance) OnZoomDelta.Call((S()._zoomSqrDistance - S()._zoomLastSqrDistance) * ZoomSensitivity);
    S()._zoomLastSqrDistance = S()._zoomSqrDistance;
}

void InputHandler::InteractionStart(const Vector3& screen) {
    Platform::Camera* gui = S()._guiCamera.Get();
    if (gui == nullptr) return;
    S()._ray = gui->ScreenPointToRay(screen);
    if (Platform::Physics::Raycast(S()._ray, S()._hit, std::numeric_limits<float>::infinity(), S()._guiLayerMask)) S()._startedOverInterface = true;
}

bool InputHandler::FloorHit(const Vector3& screen) {
    Platform::Camera* game = S()._gameCamera.Get();
    // The stored reference is empty when there was no main camera at set-up or it has gone since,
    // so the current one is asked for; with none at all the touch counts as a miss.
    if (game == nullptr) game = Platform::Camera::Main();
    if (game == nullptr) return false;
    S()._ray = game->ScreenPointToRay(screen);
    return Platform::Physics::Raycast(S()._ray, S()._hit, std::numeric_limits<float>::infinity(), S()._floorLayerMask);
}

void InputHandler::ContinuousInteraction(const Vector3& screen) {
    if (FloorHit(screen)) CallCallback(S()._hit.point, true);
}

void InputHandler::InteractionEnd(const Vector3& screen) {
    if (!S()._startedOverInterface && FloorHit(screen)) CallCallback(S()._hit.point, false);
    S()._startedOverInterface = false;
}

}  // namespace Corvane::Gameplay::Inputs
