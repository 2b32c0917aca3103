#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/collections/Callback.h"
#include "level/presentation/cutscenes/CutsceneController.h"
#include "level/presentation/cutscenes/CutsceneStage.h"
#include "level/presentation/cutscenes/ICutsceneServices.h"
#include "platform/cutscene/CutsceneSequence.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"

namespace Corvane::Gameplay::Cutscenes {

// One cutscene of a level: the sequencer's timeline and its own settings.
struct CutsceneEntry {
    Platform::ObjectRef<Platform::CutsceneSequence> Sequence;
    bool fadeToBlackOnStart = false;
    bool fadeToBlack = false;
    bool playOnStart = false;
    bool playOnEnd = false;
    Platform::ObjectRef<Cutscenes::CutsceneController> CutsceneController;
};

// Plays a level's cutscenes: pauses the units and switches the interface to its empty substate,
// hides the health bars, fades to and from black as asked, lets a skippable cutscene be skipped, and
// restores everything at the end, reporting Preparing, Started and Finished to its listeners.
class CutsceneHandler : public Platform::Component {
public:
    static constexpr float FadeDuration = 0.3f;
    static constexpr float FadeDelay = 0.2f;
    static constexpr float FadeBeforeEnd = 1.5f;
    static constexpr float SkipWait = 1.0f;

    std::vector<CutsceneEntry> Cutscenes;
    Callback<CutsceneStage> onCutsceneEvent{1};

    bool HasStartCutscene() const;
    bool HasEndCutscene() const;
    void PlayStartCutscene();
    void PlayEndCutscene();
    // True when the request was taken (a cutscene is being prepared, or the running one is skipped
    // for it); false when it was dropped.
    bool PlayCutscene(int cutsceneIndex);
    bool InterruptCutscene(int nextCutscene);

    int CurrentCutsceneIndex() const { return _currentCutsceneIndex; }
    bool IsPreparing() const { return _preparing; }

    void OnDestroy() override;
    // A copy plays its own cutscenes: its sequences and controllers among the copied objects.
    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    virtual void PauseUnits();
    virtual void ChangeStatesPlay();
    virtual void UnregisterFromSwitchStage();
    virtual void UnpauseUnitAndBoss();
    // Asks a gameplay state for its empty substate through `open` (one of the services' requests);
    // the cutscene goes on when the switch begins, or at once when the request is refused.
    void AskForEmptyState(bool (ICutsceneServices::*open)(std::function<void()>));

private:
    bool ValidIndex(int index) const { return index >= 0 && index < static_cast<int>(Cutscenes.size()); }
    void PreparingToPlayCutscene(std::uint32_t generation);
    void FinishFadeBlackIn(std::uint32_t generation);
    void ReadyToPlayCutscene();
    void CutsceneFinished();
    Platform::Task AutoStartBlackFadeIn(float waitTime);
    Platform::Task RunInterruptCutscene(int nextCutscene);
    void Report(CutsceneStage stage) { onCutsceneEvent.Call(stage); }

    int _currentCutsceneIndex = -1;
    bool _preparing = false;
    Platform::TaskHandle _autoFade;
    int _runningTasks = 0;
    int _finishedSubscription = 0;
    // Bumped by each play request: a fade or switch that ends late for an earlier request is ignored.
    std::uint32_t _generation = 0;
};

}  // namespace Corvane::Gameplay::Cutscenes
