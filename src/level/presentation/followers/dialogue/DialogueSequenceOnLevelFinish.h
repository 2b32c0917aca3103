#pragma once

#include "core/collections/Callback.h"
#include "level/presentation/followers/dialogue/DialogueSequenceHandler.h"
#include "platform/engine/Object.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Followers::Dialogue {

// A conversation for the end of the level: with PlayOnWin, after a win once the victory camera has
// framed the boss; without it, at once after a loss. The other two outcomes say nothing. The level's
// end and the victory camera are the game manager's events, reached through the level scene's host;
// without a host (or a game manager) nothing is heard and the conversation never starts.
//
// Lifetime contract: it stops hearing each event once it has fired, and both when it is destroyed
// (while their owner is still there).
class DialogueSequenceOnLevelFinish : public DialogueSequenceHandler {
public:
    bool PlayOnWin = false;
    bool levelEnded = false;

    void Awake() override;
    void OnDestroy() override;

    void FinishLevel(bool won);
    void VictoryCameraAdjusted();

private:
    void StopHearingLevelEnd();
    void StopHearingVictoryCamera();

    // The lists it listens to, valid while their owner lives.
    Platform::ObjectRef<Platform::Object> _eventsOwner;
    Callback<bool>* _levelEnd = nullptr;
    Callback<>* _victoryCamera = nullptr;
    bool _hearingLevelEnd = false;
    bool _hearingVictoryCamera = false;
};

}  // namespace Corvane::Followers::Dialogue
