#pragma once

#include "level/flow/scene/IGameplayResultStates.h"
#include "platform/engine/ObjectRef.h"
#include "ui/CVUIPanelType.h"

namespace Corvane::UI {
class CVUIState;
}

namespace Corvane::Game {

// The end of a level in the game's interface: the gameplay state (the current state or one of its
// ancestors) switches to its victory or failure substate. When it refuses (the pause panel or another
// substate is open, a change runs) the result opens once the player is back in the play substate;
// it is not retried a second time. The result's panel is handed the level's outcome before it opens.
//
// Lifetime contract: the state waited on is held as a weak handle; a state destroyed while waited on
// is not unregistered from, and a new result forgets the old wait.
class LevelResultStates final : public Level::IGameplayResultStates {
public:
    void OpenVictory(const Level::LevelOutcome& outcome) override;
    void OpenFailure(const Level::LevelOutcome& outcome) override;
    ~LevelResultStates() override { StopWaiting(); }

private:
    void Open(UI::CVUIPanelType type, const Level::LevelOutcome& outcome);
    void OnWaitBackToGameplayState(UI::CVUIPanelType previous, UI::CVUIPanelType next);
    void StopWaiting();

    Platform::ObjectRef<UI::CVUIState> _waitingOn;
    UI::CVUIPanelType _pending = UI::CVUIPanelType::None;
};

}  // namespace Corvane::Game
