#pragma once

#include <memory>

#include "core/loop/LoopForget.h"
#include "core/collections/Callback.h"
#include "core/loop/IUpdatable.h"
#include "platform/camera/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/input/Touchscreen.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Physics.h"
#include "core/registry/ContextStates.h"
#include "level/LevelStateSlot.h"

namespace Corvane::Gameplay::Inputs {

// The level's touch reading: one finger on the floor moves and aims the boss (a drag reports points
// as it goes, every sixth qualifying frame; the end of a touch reports where it ended), two fingers
// pinch the camera's zoom. Touches that begin on the interface report nothing.
//
// Lifetime contract: the events live for the whole run; listeners unregister themselves, and Release
// (at the end of each level) empties them. Setup comes after the unit register in the level's set-up.
class InputHandler : public GameLoop::IUpdatable {
public:
    static constexpr float ZoomSensitivity = 0.001f;
    static constexpr int FramesToSkip = 5;

    virtual ~InputHandler() = default;

    static void Setup();
    static void Release();
    static bool IsSetUp() { return S()._instance != nullptr; }
    // Forgets what is kept for the whole run (a drag has happened); for tests, as a new run.
    static void ResetRun() { S()._hasMoved = false; }

    static inline Callback<float> OnZoomDelta{1};
    // Room for the two that listen to the floor in a level: the boss's controller and the aiming
    // gizmos' forwarding, which joins at a level's first marker, mid-fight.
    static inline Callback<Platform::Vector3> OnFloorTappedContinuous{2};
    static inline Callback<Platform::Vector3> OnFloorTapped{2};

    // Moved to every reported point (the input marker glides after it).
    static Platform::GameObject* PlayerInputObject() { return S()._playerInputObject.Get(); }

    bool RegisteredOnUpdate() const override { return _registered; }
    void SetRegisteredOnUpdate(bool value) override { _registered = value; }
    void OnUpdate() override;

    virtual void CallCallback(const Platform::Vector3& position, bool continuous);

protected:
    static void InnerSetup(std::unique_ptr<InputHandler> handler);

private:
    friend class InitialTutorialInputHandler;
    void MobileController();
    void InteractionStart(const Platform::Vector3& screen);
    void ContinuousInteraction(const Platform::Vector3& screen);
    void InteractionEnd(const Platform::Vector3& screen);
    bool FloorHit(const Platform::Vector3& screen);

    bool _registered = false;

    // Kept for the whole run: after the first drag a finger held still keeps reporting like a drag.
    // What one fight (or level) keeps of it, in the running context; see LevelContext.
    struct State final : Util::ContextStates::State {
        static constexpr ::Corvane::Level::LevelStateSlot Slot = ::Corvane::Level::LevelStateSlot::InputHandler;
        // A context that ends before its release takes the controller off the frame loop first.
        ~State() override { GameLoop::ForgetInLoop(_instance.get()); }
        std::unique_ptr<InputHandler> _instance;
        Platform::ObjectRef<Platform::Camera> _guiCamera;
        Platform::ObjectRef<Platform::Camera> _gameCamera;
        int _guiLayerMask = 0;
        int _floorLayerMask = 0;
        int _floorLayer = -1;
        bool _startedOverInterface = false;
        int _frameCount = FramesToSkip;
        Platform::Ray _ray;
        Platform::RaycastHit _hit;
        Platform::ObjectRef<Platform::GameObject> _playerInputObject;
        bool _hasMoved = false;
        // The first tutorial's forced report position.
        bool _hasForcedPosition = false;
        Platform::Vector3 _forcedPosition;
        bool _zooming = false;
        float _zoomSqrDistance = 0.0f;
        float _zoomLastSqrDistance = 0.0f;
    };
    static State& S();
};

// The first tutorial level's touch reading: while the script sets a forced position, every report
// carries it instead of where the finger is.
class InitialTutorialInputHandler final : public InputHandler {
public:
    static bool& HasForcedPosition() { return S()._hasForcedPosition; }
    static Platform::Vector3& ForcedPosition() { return S()._forcedPosition; }

    static void SetupTutorialInput();
    void CallCallback(const Platform::Vector3& position, bool continuous) override;
};

}  // namespace Corvane::Gameplay::Inputs
