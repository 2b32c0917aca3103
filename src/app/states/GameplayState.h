#pragma once

#include "ui/CVUISceneState.h"

namespace Corvane::UI {

// The level's scene state: the scene to load is the one of the location being played, known once the
// level manager has been set up with it (a level change), so a level of another location loads its
// own scene. It also hands the state machine's loading-scene event to the level manager, which moves
// to the next location and level there.
class GameplayState : public CVUISceneState {
public:
    void Awake() override { OnCreated(); }
    void OnDestroy() override;

protected:
    // The creation hook; the kinds of level state that choose their scene otherwise replace it.
    virtual void OnCreated();
    void SetUpGameplay();

private:
    void OnLevelChange();
    bool _listening = false;
};

}  // namespace Corvane::UI
