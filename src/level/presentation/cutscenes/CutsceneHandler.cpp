/*
 * Takes one cutscene at a time through preparing, playing and finishing, with
 * _currentCutsceneIndex at -1 while none is under way. A play request starts a fade and a switch
 * to the empty gameplay state as needed and counts them in _runningTasks; whichever ends last
 * starts the sequence. The end comes from the sequence's finished event, from an interruption, or
 * at once when the entry has no sequence, and all three go through CutsceneFinished.
 */
#include "level/presentation/cutscenes/CutsceneHandler.h"

#include "level/presentation/cutscenes/ICutsceneServices.h"
#include "platform/engine/CloneMap.h"
#include "level/presentation/followers/dialogue/DialogueFollowerHandler.h"
#include "level/presentation/hud/HealthBarController.h"

namespace Corvane::Gameplay::Cutscenes {

bool CutsceneHandler::HasStartCutscene() const {
    for (const auto& c : Cutscenes) {
        if (c.playOnStart) return true;
    }
    return false;
}

bool CutsceneHandler::HasEndCutscene() const {
    for (const auto& c : Cutscenes) {
        if (c.playOnEnd) return true;
    }
    return false;
}

// Only the first entry flagged playOnStart is played. Without one, Finished is reported right
// away, so listeners waiting for the end are not left hanging.
void CutsceneHandler::PlayStartCutscene() {
    for (std::size_t i = 0; i < Cutscenes.size(); ++i) {
        if (Cutscenes[i].playOnStart) {
            PlayCutscene(static_cast<int>(i));
            return;
        }
    }
    Report(CutsceneStage::Finished);
}

// The last entry is taken by position, not by its playOnEnd flag. An empty list gives index -1,
// which PlayCutscene refuses.
void CutsceneHandler::PlayEndCutscene() { PlayCutscene(static_cast<int>(Cutscenes.size()) - 1); }

bool CutsceneHandler::PlayCutscene(int index) {
    if (_preparing || !ValidIndex(index)) return false;
    if (_currentCutsceneIndex != -1) return InterruptCutscene(index);
    const std::uint32_t generation = ++_generation;
    _runningTasks = 0;
    _preparing = true;
    _currentCutsceneIndex = index;
    Report(CutsceneStage::Preparing);
    ICutsceneServices& services = ICutsceneServices::Current();
    Platform::ObjectRef<CutsceneHandler> self = this;
    if (Cutscenes[static_cast<std::size_t>(index)].fadeToBlackOnStart) {
        // Counted before the request, since a fade that ends within the call would otherwise find
        // no task to take off and be ignored. With a fade and a state switch both pending the
        // count is 2, and the sequence starts when it is back to 0.
        ++_runningTasks;
        services.StartFadeBlackIn(FadeDuration, FadeDelay, [self, generation]() {
            if (auto* handler = self.Get()) handler->FinishFadeBlackIn(generation);
        });
    }
    // The report and the fade above can run other code, which may already have started this
    // cutscene; the switch is asked for only while this same request is still being prepared.
    if (_preparing && _currentCutsceneIndex == index && _generation == generation) {
        if (services.IsInEmptyGameplayState()) {
            ReadyToPlayCutscene();
        } else {
            PauseUnits();
            ++_runningTasks;
            ChangeStatesPlay();
        }
    }
    return true;
}

void CutsceneHandler::PauseUnits() { ICutsceneServices::Current().PauseUnits(); }

void CutsceneHandler::ChangeStatesPlay() { AskForEmptyState(&ICutsceneServices::OpenEmptyGameplayState); }

void CutsceneHandler::AskForEmptyState(bool (ICutsceneServices::*open)(std::function<void()>)) {
    Platform::ObjectRef<CutsceneHandler> self = this;
    const std::uint32_t generation = _generation;
    const bool asked = (ICutsceneServices::Current().*open)([self, generation]() {
        if (auto* handler = self.Get()) handler->PreparingToPlayCutscene(generation);
    });
    // A refused switch never comes: the step counts as done, so the cutscene still plays (and its
    // end unpauses the units) instead of leaving everyone paused for good.
    if (!asked) PreparingToPlayCutscene(generation);
}

void CutsceneHandler::UnregisterFromSwitchStage() { ICutsceneServices::Current().StopListeningForSwitch(); }

void CutsceneHandler::UnpauseUnitAndBoss() { ICutsceneServices::Current().UnpauseUnitsAndBoss(); }

void CutsceneHandler::PreparingToPlayCutscene(std::uint32_t generation) {
    // A callback from an earlier request, or one that comes when the count is already 0, must not
    // lower the count of the current request.
    if (generation != _generation || _runningTasks <= 0) return;
    --_runningTasks;
    UnregisterFromSwitchStage();
    ReadyToPlayCutscene();
}

void CutsceneHandler::FinishFadeBlackIn(std::uint32_t generation) {
    if (generation != _generation || _runningTasks <= 0) return;
    --_runningTasks;
    ReadyToPlayCutscene();
}

void CutsceneHandler::ReadyToPlayCutscene() {
    if (_runningTasks >= 1 || !_preparing) return;
    _preparing = false;
    if (!ValidIndex(_currentCutsceneIndex)) return;
    CutsceneEntry& entry = Cutscenes[static_cast<std::size_t>(_currentCutsceneIndex)];
    Platform::CutsceneSequence* sequence = entry.Sequence.Get();
    ICutsceneServices::Current().ShowSkipLabel(sequence != nullptr && sequence->Skippable);
    Platform::ObjectRef<CutsceneHandler> self = this;
    if (sequence != nullptr) {
        if (_finishedSubscription != 0) sequence->UnsubscribeFinished(_finishedSubscription);
        // Subscribed, and the cue receiver set, before Play, so that neither an early cue nor an
        // early end is missed.
        _finishedSubscription = sequence->SubscribeFinished([self](Platform::CutsceneSequence*) {
            if (auto* handler = self.Get()) handler->CutsceneFinished();
        });
        if (CutsceneController* controller = entry.CutsceneController.Get()) sequence->CueReceiver = controller;
        sequence->GetGameObject()->SetActive(true);
        sequence->Play();
    }
    UI::InGame::HealthBar::HealthBarController::HideHealthBarPanel();
    Report(CutsceneStage::Started);
    if (entry.fadeToBlackOnStart) ICutsceneServices::Current().StartFadeBlackOut(FadeDuration, FadeDelay);
    // A Duration of 10 starts the closing fade after 8.5 seconds; one of 1 gives -0.5, and the
    // fade starts without a wait.
    if (entry.fadeToBlack) _autoFade = StartCoroutine(AutoStartBlackFadeIn((sequence != nullptr ? sequence->Duration : 0.0f) - FadeBeforeEnd));
    if (sequence == nullptr) CutsceneFinished();  // nothing to play: it is over at once
}

Platform::Task CutsceneHandler::AutoStartBlackFadeIn(float waitTime) {
    if (waitTime > 0.0f) co_yield Platform::WaitForSecondsRealtime{waitTime};
    ICutsceneServices::Current().StartFadeBlackIn(FadeDuration, FadeDelay, nullptr);
}

// A next index of -1 means skipping with nothing to follow. A sequence that is not Skippable
// refuses; an entry whose sequence is gone does not.
bool CutsceneHandler::InterruptCutscene(int nextCutscene) {
    if (_currentCutsceneIndex == -1 || _preparing) return false;
    Platform::CutsceneSequence* sequence = Cutscenes[static_cast<std::size_t>(_currentCutsceneIndex)].Sequence.Get();
    if (sequence != nullptr && !sequence->Skippable) return false;
    StartCoroutine(RunInterruptCutscene(nextCutscene));
    return true;
}

Platform::Task CutsceneHandler::RunInterruptCutscene(int nextCutscene) {
    // Held true through the wait, so that PlayCutscene and a second interruption are refused
    // meanwhile.
    _preparing = true;
    if (_autoFade.IsRunning()) StopCoroutine(_autoFade);
    _autoFade = Platform::TaskHandle();
    ICutsceneServices::Current().StartFadeBlackIn(FadeDuration, FadeDelay, nullptr);
    // Real time: a character close-up may have slowed game time toward 0.
    co_yield Platform::WaitForSecondsRealtime{SkipWait};
    _preparing = false;
    // The sequence may have ended by itself during the wait; the index is then -1 already and
    // nothing is finished twice. _preparing had to be cleared first, or PlayCutscene would refuse
    // the next index.
    if (_currentCutsceneIndex != -1) {
        CutsceneFinished();
        if (nextCutscene != -1) PlayCutscene(nextCutscene);
    }
}

void CutsceneHandler::CutsceneFinished() {
    if (!ValidIndex(_currentCutsceneIndex)) return;
    CutsceneEntry& entry = Cutscenes[static_cast<std::size_t>(_currentCutsceneIndex)];
    if (entry.fadeToBlack) ICutsceneServices::Current().StartFadeBlackOut(FadeDuration, FadeDelay);
    if (CutsceneController* controller = entry.CutsceneController.Get()) controller->ReleaseCamera();
    if (Platform::CutsceneSequence* sequence = entry.Sequence.Get()) {
        sequence->UnsubscribeFinished(_finishedSubscription);
        sequence->CueReceiver = nullptr;
        sequence->GetGameObject()->SetActive(false);
    }
    _finishedSubscription = 0;
    // Cleared before Finished is reported, so a listener can ask for another cutscene from within
    // that report.
    _currentCutsceneIndex = -1;
    UI::InGame::HealthBar::HealthBarController::ShowHealthBarPanel();
    if (auto* dialogues = Followers::Dialogue::DialogueFollowerHandler::Instance()) {
        dialogues->Setup(Platform::Camera::Main(), dialogues->UICameraReference.Get(), dialogues->BubbleTemplate.Get());
        dialogues->BreakSequence();
        dialogues->RemoveAllFollowers(true);
    }
    UnpauseUnitAndBoss();
    Report(CutsceneStage::Finished);
}

void CutsceneHandler::RemapReferences(const Platform::CloneMap& map) {
    for (CutsceneEntry& entry : Cutscenes) {
        entry.Sequence = map.Map(entry.Sequence);
        entry.CutsceneController = map.Map(entry.CutsceneController);
    }
}

// The sequence can outlive this component, so the subscription and the cue receiver are taken back
// from it.
void CutsceneHandler::OnDestroy() {
    if (ValidIndex(_currentCutsceneIndex)) {
        if (Platform::CutsceneSequence* sequence = Cutscenes[static_cast<std::size_t>(_currentCutsceneIndex)].Sequence.Get()) {
            sequence->UnsubscribeFinished(_finishedSubscription);
            sequence->CueReceiver = nullptr;
        }
    }
}

}  // namespace Corvane::Gameplay::Cutscenes
