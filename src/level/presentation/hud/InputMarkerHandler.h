#pragma once

#include <memory>

#include "core/loop/LoopForget.h"
#include "core/loop/IUpdatable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "core/registry/ContextStates.h"
#include "level/LevelStateSlot.h"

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
    static Platform::GameObject* Marker() { return S()._object.Get(); }

    bool RegisteredOnUpdate() const override { return _registered; }
    void SetRegisteredOnUpdate(bool value) override { _registered = value; }
    void OnUpdate() override;

private:
    bool _registered = false;
    // What one fight (or level) keeps of it, in the running context; see LevelContext.
    struct State final : Util::ContextStates::State {
        static constexpr ::Corvane::Level::LevelStateSlot Slot = ::Corvane::Level::LevelStateSlot::InputMarkerHandler;
        // A context that ends before its release takes the controller off the frame loop first.
        ~State() override { GameLoop::ForgetInLoop(_instance.get()); }
        Platform::ObjectRef<Platform::GameObject> _object;
        std::unique_ptr<InputMarkerHandler> _instance;
    };
    static State& S();
};

}  // namespace Corvane::Gameplay::Inputs
