#pragma once

#include "app/states/GameplayState.h"
#include "platform/engine/ObjectRef.h"
#include "ui/CVUIPanelType.h"

namespace Corvane::Level {
class LocationAsset;
}

namespace Corvane::UI {

class CVUIStateMachine;

// A development state for playing one location straight away: as it is made it sets the level scene up
// as every level state does, runs the game at 60 frames a second and makes its location, with that
// location's first level, the one the level manager plays, so opening the state loads that level. It is
// never among the shipped scene states (its making would replace the player's choice of level); a
// developer places it beside the state machine. Without a location, or with one without levels, only
// the set-up and the frame rate happen.
class TestGameplayState : public GameplayState {
public:
    static constexpr int TargetFrameRate = 60;

    // A location of the configuration holder's, which outlives the state.
    Level::LocationAsset* Location = nullptr;

protected:
    void OnCreated() override;
    void OnDestroy() override;

private:
    // Its entry asks nothing more of it.
    void OnEnterStateStarted(CVUIPanelType) {}

    Platform::ObjectRef<CVUIStateMachine> _machine;
};

}  // namespace Corvane::UI
