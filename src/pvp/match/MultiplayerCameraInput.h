#pragma once

#include <vector>

#include "core/collections/Action.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector2.h"
#include "platform/tasks/Task.h"
#include "pvp/match/MultiplayerCameraConfig.h"

namespace Corvane::Gameplay::Inputs {
class TemporaryTranslateGesture;
}

namespace Corvane::Multiplayer {

class MultiplayerCameraController;

// The player's hold on the arena camera: a drag around the screen's centre turns it, a pinch zooms
// it, applied once per late frame (a frame with both only zooms); off during the opponent choice and
// after the battle. Configs[0] is the battle's configuration, Configs[1] the opponent choice's. A frame
// after it starts it hears its drag gesture and the touch input's pinch (the scene's set-up has put
// the touch input up by then), and it leaves both when it goes.
class MultiplayerCameraInput final : public Platform::Component {
public:
    MultiplayerCameraController* Controller = nullptr;
    float MovementSpeed = 0.01f;
    float ZoomSpeed = 1.0f;
    std::vector<MultiplayerCameraConfig> Configs;
    Platform::ObjectRef<Gameplay::Inputs::TemporaryTranslateGesture> Gesture;

    // The arena's camera input while its scene holds one (the last made).
    static MultiplayerCameraInput* Instance() { return _instance.Get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;

    void SetCanMove(bool canMove) { _canMove = canMove; }
    bool CanMove() const { return _canMove; }
    void HaltInput() { SetCanMove(false); }
    void ChangeConfig(int index);
    void Zoom(float delta) { _zoomDelta = delta; }
    // A drag from `previous` to `current` (screen pixels) on a screen of that size.
    void TransformHandler(Platform::Vector2 previous, Platform::Vector2 current, Platform::Vector2 screen);

    float PendingMovement() const { return _movement; }

private:
    Platform::Task StartInput();

    static inline Platform::ObjectRef<MultiplayerCameraInput> _instance;

    Gameplay::Callbacks::Action<float> _zoom;
    float _zoomDelta = 0.0f;
    float _movement = 0.0f;
    bool _canMove = true;
};

}  // namespace Corvane::Multiplayer
