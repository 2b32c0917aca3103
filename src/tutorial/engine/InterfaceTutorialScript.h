#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "platform/tween/TweenHandle.h"
#include "tutorial/engine/InterfaceTutorialScriptItem.h"

namespace Platform {
class GameObject;
namespace UI {
class Widget;
}
}  // namespace Platform

namespace Corvane::Tutorials {

class InterfaceTutorialDialogueBox;

// The step engine of an interface tutorial: a minion speaks one step at a time over the real screen,
// dims it, lifts chosen widgets above the dim and blocks input elsewhere until the step's action is
// done. A concrete tutorial derives from it, hooks what completes each step and records its end.
//
// While a script lives the player service answers from its mock, so what the player does inside the
// tutorial changes only a local copy; the mock goes off before the derived finish (whose request must
// reach the server) and also when the script goes unfinished, so no later screen talks to the mock.
class InterfaceTutorialScript : public Platform::Component {
public:
    bool CustomContent = false;
    Platform::ObjectRef<Platform::GameObject> Soundgroup;
    std::string SoundAppear = "Minion-Appear";
    std::string SoundChange = "Minion-Change";
    std::string SoundTalk = "Minion-Talk";
    Platform::ObjectRef<Platform::GameObject> InputBlocker;
    Platform::ObjectRef<Platform::GameObject> Input3DBlocker;
    Platform::ObjectRef<Platform::GameObject> TransitionBlocker;
    Platform::ObjectRef<Platform::GameObject> NextButton;
    Platform::ObjectRef<Platform::UI::Widget> FadePanel;
    Platform::ObjectRef<Platform::GameObject> HighlightPanel;
    float InitialTutorialDelay = 1.0f;
    std::vector<InterfaceTutorialScriptItem> Items;

    // The speaker's sounds of a tutorial that brings none of its own: one sound group a race of the
    // current boss, "{prefix}Dragon" and so on, in the tutorials' bundle.
    static constexpr std::string_view SoundGroupAssetPrefix = "SoundGroup-Tutorial-Interface-";

    // The fades and the step waits, in seconds.
    static constexpr float FadeSeconds = 0.2f;
    static constexpr float BlockerTailSeconds = 0.1f;
    static constexpr float CloseSeconds = 0.3f;
    static constexpr float FirstStepCooldown = 0.2f;

    // Called once by the tutorial manager after the template is in place.
    void RunTutorial();
    int GetCurrentStep() const { return _tutorialStep; }
    // The one way forward; dropped, not queued, while the step cooldown or its blocker runs.
    void NextStep(float cooldown);
    // A step whose completing event comes once (a request answered, a state entered): held past the
    // cooldown instead of dropped, or the tutorial would wait for an event that never comes again.
    void CompleteStep(float cooldown);
    void FinishCurrentTutorial();
    void TesteDisplay() { DisplayNextStep(); }

    // Gives the real screen the widgets the current step lifted: they would die with the template.
    void ReturnLiftedObjects();
    // An object of the taught screen that comes only after its step began (a map's node, made as the
    // map opens): joins the step's lift, lifted at once when the step's lift is already over.
    void LiftIntoStep(int step, Platform::GameObject* object);
    // Takes the current step off the screen while staying on it: a match plays under the tutorial, a
    // screen switches before the step completes.
    void HideCurrentStep();
    bool NextStepCooldownRunning() const { return _nextStepCooldown; }
    bool Finished() const { return _finishedTutorial; }
    InterfaceTutorialDialogueBox* CurrentSpeaker() const { return _currentSpeaker.Get(); }

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override;
    // A script going with its template gives the lifted widgets back here, before the engine reaches
    // them: by OnDestroy they are already told to go with the template.
    void OnDisable() override;
    void OnDestroy() override;

    virtual void ShowStep(int index, float cooldown);
    virtual Platform::Task DelayForNextStep();
    virtual void DisplayNextStep();
    virtual Platform::Task DelayedReparenting();
    virtual void HideStep(int overrideStep);
    virtual void FinishTutorial() = 0;
    // Started by the derived finish once its request is answered.
    Platform::Task RunFinishTutorial();
    // Closes the speaker on show while its step stays current: the step's control leads elsewhere first.
    void HideCurrentSpeaker();
    // The once-only finish: the mock off, then the derived finish.
    void FinishTutorialInternal();
    // The 0.2 s fades of a step's supporting widget, also for a tutorial's own arrows.
    void ShowSupportingWidget(Platform::UI::Widget* widget);
    void HideSupportingWidget(Platform::UI::Widget* widget);
    // A screen object joins the lifted objects of `step` (a script's creation): nothing for a step the
    // template lacks or an object the screen lacks.
    void Append(int step, Platform::GameObject* object);
    // A script whose screen lacked its references (`_withoutReferences`, set at its creation) ends at
    // its first step, unrecorded, since its steps would wait on screens it cannot name: true then.
    bool EndedWithoutReferences(int index);

    // The dim over the screen, for a script that shows or hides a step of its own.
    void FadeIn();
    void FadeOut();
    // The mode tutorials' own step change, which no step cooldown holds back: the dim follows the
    // coming step's fade panel first (in when it uses it, out when it does not; nothing past the last
    // step), then the step shows.
    void FadeForStep(int index);
    void CustomShowStep(int index, float cooldown) {
        FadeForStep(index);
        ShowStep(index, cooldown);
    }

    int _tutorialStep = -1;
    int _previousStep = -1;
    bool _withoutReferences = false;
    float _tutorialTotalTime = 0.0f;
    float _tutorialStepTime = 0.0f;

private:
    Platform::Task RunInitialTutorialDelay();
    Platform::Task NextStepCooldown(float cooldown);
    void ShowSpeaker(InterfaceTutorialDialogueBox* speaker);
    void HideSpeaker(InterfaceTutorialDialogueBox* speaker);
    void ReturnLiftedObjects(InterfaceTutorialScriptItem& item);
    bool Blocked() const;

    Platform::Tweening::TweenHandle _fadeTweener;
    bool _nextStepCooldown = false;
    bool _heldCompletion = false;
    float _heldCooldown = 0.0f;
    bool _finishedTutorial = false;
    Platform::ObjectRef<InterfaceTutorialDialogueBox> _currentSpeaker;
    // The sound group the script made from its race's asset: it goes with the script.
    Platform::ObjectRef<Platform::GameObject> _loadedSoundgroup;
};

}  // namespace Corvane::Tutorials
