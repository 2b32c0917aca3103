#pragma once

#include <memory>

#include "core/loop/IUpdatable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Inputs {

// The marker on the floor where the player last sent the boss: it glides to the last reported point
// and turns slowly, also while hidden, so a marker shown later starts near that point. The level
// scene sets it up near the end of its set-up (after the global pool and the touch input) and
// releases it with the scene.
class InputMarkerHandler final : public GameLoop::IUpdatable {
public:
    static constexpr float Speed = 18.0f;
    static constexpr float TurnSpeed = 36.0f;

    // Nothing is shown without the global pool's marker template (logged).
    static void Setup();
    static void Release();
    static void Show();
    static void Hide();
    static Platform::GameObject* Marker() { return _object.Get(); }

    bool RegisteredOnUpdate() const override { return _registered; }
    void SetRegisteredOnUpdate(bool value) override { _registered = value; }
    void OnUpdate() override;

private:
    bool _registered = false;
    static inline Platform::ObjectRef<Platform::GameObject> _object;
    static inline std::unique_ptr<InputMarkerHandler> _instance;
};

}  // namespace Corvane::Gameplay::Inputs
