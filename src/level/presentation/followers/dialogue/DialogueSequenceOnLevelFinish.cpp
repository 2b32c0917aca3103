/*
 * Turns the level's outcome into the start of a conversation, in one step after a loss and in two
 * after a win. The level-end callback either starts it directly or registers for the victory
 * camera, whose callback then starts it. A flag per event records whether a registration is
 * outstanding, so the stop methods can be called at any time.
 */
#include "level/presentation/followers/dialogue/DialogueSequenceOnLevelFinish.h"

#include "level/flow/scene/ILevelSceneHost.h"

namespace Corvane::Followers::Dialogue {

namespace {
using EndAction = Gameplay::Callbacks::Action<bool>;
using CameraAction = Gameplay::Callbacks::Action<>;
}  // namespace

void DialogueSequenceOnLevelFinish::Awake() {
    DialogueSequenceHandler::Awake();
    // Cleared before the early returns below, so that without a host the flags are down and
    // OnDestroy touches no event list.
    _eventsOwner.Reset();
    _levelEnd = nullptr;
    _victoryCamera = nullptr;
    _hearingLevelEnd = false;
    _hearingVictoryCamera = false;
    if (Level::ILevelSceneHost::Current == nullptr) return;
    const Level::LevelEndEvents events = Level::ILevelSceneHost::Current->EndEvents();
    if (events.Owner == nullptr || events.LevelComplete == nullptr) return;
    _eventsOwner = events.Owner;
    _levelEnd = events.LevelComplete;
    _victoryCamera = events.VictoryCameraAdjusted;
    _levelEnd->Register(EndAction(this, &DialogueSequenceOnLevelFinish::FinishLevel));
    _hearingLevelEnd = true;
}

void DialogueSequenceOnLevelFinish::OnDestroy() {
    StopHearingLevelEnd();
    StopHearingVictoryCamera();
    DialogueSequenceHandler::OnDestroy();
}

void DialogueSequenceOnLevelFinish::FinishLevel(bool won) {
    levelEnded = true;
    StopHearingLevelEnd();
    if (PlayOnWin && won) {
        // The camera event is optional: without it a win starts nothing.
        if (_victoryCamera != nullptr && _eventsOwner) {
            _victoryCamera->Register(CameraAction(this, &DialogueSequenceOnLevelFinish::VictoryCameraAdjusted));
            _hearingVictoryCamera = true;
        }
    } else if (!PlayOnWin && !won) {
        StartSequence();
    }
}

void DialogueSequenceOnLevelFinish::VictoryCameraAdjusted() {
    StopHearingVictoryCamera();
    StartSequence();
}

void DialogueSequenceOnLevelFinish::StopHearingLevelEnd() {
    if (!_hearingLevelEnd) return;
    _hearingLevelEnd = false;
    // The event pointers are raw and valid only while their owner lives, so the owner is tested
    // before the pointer is used; the flag drops either way.
    if (_eventsOwner) _levelEnd->Unregister(EndAction(this, &DialogueSequenceOnLevelFinish::FinishLevel));
}

void DialogueSequenceOnLevelFinish::StopHearingVictoryCamera() {
    if (!_hearingVictoryCamera) return;
    _hearingVictoryCamera = false;
    if (_eventsOwner) _victoryCamera->Unregister(CameraAction(this, &DialogueSequenceOnLevelFinish::VictoryCameraAdjusted));
}

}  // namespace Corvane::Followers::Dialogue
