#include "level/presentation/hud/InputHandler.h"

#include "core/loop/GameLoopManager.h"
#include "platform/engine/Transform.h"
#include "platform/physics/LayerMask.h"

namespace Corvane::Gameplay::Inputs {

using GameLoop::GameLoopManager;
using Platform::TouchPhase;
using Platform::Vector3;

void InputHandler::Setup() { InnerSetup(std::make_unique<InputHandler>()); }

void InitialTutorialInputHandler::SetupTutorialInput() { InnerSetup(std::make_unique<InitialTutorialInputHandler>()); }

void InputHandler::InnerSetup(std::unique_ptr<InputHandler> handler) {
    if (_instance != nullptr) Release();
    _instance = std::move(handler);
    GameLoopManager::RegisterUpdate(_instance.get());
    Platform::GameObject* gui = Platform::GameObject::FindWithTag("GUICamera");
    _guiCamera = gui != nullptr ? gui->GetComponent<Platform::Camera>() : nullptr;
    _gameCamera = Platform::Camera::Main();
    _guiLayerMask = Platform::LayerMask::GetMask({"UI", "3DUI"});
    _floorLayerMask = Platform::LayerMask::GetMask({"Floor"});
    _floorLayer = Platform::LayerMask::NameToLayer("Floor");
    _frameCount = FramesToSkip;
    _startedOverInterface = false;
    _zooming = false;
    _zoomLastSqrDistance = 0.0f;
    _playerInputObject = Platform::GameObject::Create("PLAYER-INPUT-PLACEHOLD");
}

void InputHandler::Release() {
    OnZoomDelta.Clear();
    OnFloorTappedContinuous.Clear();
    OnFloorTapped.Clear();
    if (_instance != nullptr) GameLoopManager::UnregisterUpdate(_instance.get());
    _instance.reset();
    _guiCamera.Reset();
    _gameCamera.Reset();
    _playerInputObject.Reset();
}

void InputHandler::OnUpdate() { MobileController(); }

void InputHandler::CallCallback(const Vector3& position, bool continuous) {
    if (continuous) {
        OnFloorTappedContinuous.Call(position);
    } else {
        OnFloorTapped.Call(position);
    }
    if (Platform::GameObject* placeholder = _playerInputObject.Get()) placeholder->GetTransform().SetPosition(position);
}

void InitialTutorialInputHandler::CallCallback(const Vector3& position, bool continuous) {
    InputHandler::CallCallback(HasForcedPosition ? ForcedPosition : position, continuous);
}

void InputHandler::MobileController() {
    const int count = Platform::Touchscreen::touchCount();
    if (count == 0) {
        if (_zooming) {
            _zooming = false;
            _zoomLastSqrDistance = 0.0f;
        }
        return;
    }
    if (count == 1) {
        // After a pinch the remaining finger is ignored until every finger is lifted.
        if (_zooming) return;
        const Platform::ScreenTouch touch = Platform::Touchscreen::GetTouch(0);
        const Vector3 screen(touch.position.x, touch.position.y, 0.0f);
        if (touch.phase == TouchPhase::Began) {
            InteractionStart(screen);
        } else if (!_startedOverInterface &&
                   (touch.phase == TouchPhase::Moved || (touch.phase == TouchPhase::Stationary && _hasMoved))) {
            _hasMoved = true;
            if (_frameCount != FramesToSkip) {
                ++_frameCount;
                return;
            }
            _frameCount = 0;
            ContinuousInteraction(screen);
        } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            InteractionEnd(screen);
        }
        return;
    }
    _zooming = true;
    const Platform::ScreenTouch a = Platform::Touchscreen::GetTouch(0);
    const Platform::ScreenTouch b = Platform::Touchscreen::GetTouch(1);
    const float dx = a.position.x - b.position.x;
    const float dy = a.position.y - b.position.y;
    _zoomSqrDistance = dx * dx + dy * dy;
    if (_zoomLastSqrDistance == 0.0f) _zoomLastSqrDistance = _zoomSqrDistance;
    if (_zoomSqrDistance != _zoomLastSqrDistance) OnZoomDelta.Call((_zoomSqrDistance - _zoomLastSqrDistance) * ZoomSensitivity);
    _zoomLastSqrDistance = _zoomSqrDistance;
}

void InputHandler::InteractionStart(const Vector3& screen) {
    Platform::Camera* gui = _guiCamera.Get();
    if (gui == nullptr) return;
    _ray = gui->ScreenPointToRay(screen);
    if (Platform::Physics::Raycast(_ray, _hit, std::numeric_limits<float>::infinity(), _guiLayerMask)) _startedOverInterface = true;
}

bool InputHandler::FloorHit(const Vector3& screen) {
    Platform::Camera* game = _gameCamera.Get();
    if (game == nullptr) game = Platform::Camera::Main();
    if (game == nullptr) return false;
    _ray = game->ScreenPointToRay(screen);
    return Platform::Physics::Raycast(_ray, _hit, std::numeric_limits<float>::infinity(), _floorLayerMask);
}

void InputHandler::ContinuousInteraction(const Vector3& screen) {
    if (FloorHit(screen)) CallCallback(_hit.point, true);
}

void InputHandler::InteractionEnd(const Vector3& screen) {
    if (!_startedOverInterface && FloorHit(screen)) CallCallback(_hit.point, false);
    _startedOverInterface = false;
}

}  // namespace Corvane::Gameplay::Inputs
