#pragma once

#include "app/GameManager.h"
#include "platform/engine/ObjectRef.h"
#include "ui/CVUIState.h"

namespace Corvane::UI {

// The level's interface: entering opens its panel alone; its substate is chosen once the level's
// set-up has completed (the start cutscene's substate 0 when the level has one, else the gameplay
// substate 1), and never from the forced children. Pausing the application during play opens the
// pause substate.
//
// Lifetime contract: it listens to the scene's game manager only through weak handles and lets go
// of both events when it is destroyed, so a manager that outlives it never reaches it, and one that
// is gone first is simply not unregistered from.
class InGameState : public CVUIState {
public:
    void EnterState(CVUIState* parentState) override;
    void OnDestroy() override;

private:
    void OnLevelSetupCompleted();
    void OnApplicationPaused(bool paused);
    void StopListening();

    Platform::ObjectRef<App::GameManager> _setupSource;
    Platform::ObjectRef<App::GameManager> _pauseSource;
};

}  // namespace Corvane::UI
