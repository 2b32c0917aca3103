#pragma once

#include <string>

#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"
#include "platform/tween/TweenHandle.h"

namespace Platform::UI {
class Label;
class Widget;
}  // namespace Platform::UI
namespace Corvane::UI {
class CVUIAnimation;
}
namespace Corvane::App {
class GameManager;
}

namespace Corvane::Tutorials {

// The script of the first level: what every step of the guided battle uses. The instruction box shows
// one line of the main text table at a time (a new one closes the open box first, and only the newest
// of two asked for within its closing shows); the focus dims the screen and slows the game to a fifth
// while the player is to press a skill or the auto-fight toggle, and the press takes it off again. The
// tutorial starts when the level does (at once when it already plays), with its start events.
//
// The slow motion writes the engine's time scale from an unscaled tween. Whatever the script is doing
// when the component goes (the level scene unloads, or the tutorial ends in focus), the game's time
// runs at its normal pace again and no tween or task of the script is left to write into it.
class IngameTutorialManager : public Platform::Component {
public:
    static constexpr float FocusAlpha = 0.7f;
    static constexpr float FocusTimeScale = 0.2f;
    static constexpr float FocusSeconds = 0.2f;
    static constexpr float InstructionSeconds = 0.2f;
    static constexpr const char* AutoFightKey = "autoFight";

    Platform::ObjectRef<Platform::UI::Widget> SkillTutorialArrow;
    Platform::ObjectRef<Corvane::UI::CVUIAnimation> InstructionAnimation;
    Platform::ObjectRef<Platform::UI::Label> InstructionLabel;
    Platform::ObjectRef<Platform::UI::Widget> BlackFade;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

    // The instruction box: a key of the main text table (a key the table lacks shows its default text).
    void OpenTutorialInstruction(const std::string& key);
    void CloseTutorialInstruction();
    bool InstructionsOpen() const { return _instructionsOpen; }

    void FocusOn();
    void FocusOff();

    // The success feedback at the player's boss: a small objective's, and a step's.
    static constexpr const char* SmallObjectiveSound = "Overhead-Arrow-Appear";
    static constexpr int SmallObjectiveEffect = 10012;
    static constexpr const char* ObjectiveSound = "Major-Objective-Completed";
    static constexpr int ObjectiveEffect = 10013;
    void SmallObjectiveCompleted();
    void ObjectiveCompleted();

    // The end, from the tutorial failure screen's release: the tutorial's player handler goes, the real
    // one comes back, "finish_initial_tutorial" records the tutorial and, once answered without error,
    // the player has finished it, every configuration asset is cached and boss selection opens. Once.
    void FinishTutorial();
    // What the answer does; the script may be gone by then.
    static void OnTutorialRecorded();
    // Every speech bubble at once.
    static void UnloadResources();

    bool Started() const { return _started; }
    bool WaitsForTheLevel() const { return _listeningForStart; }
    float TutorialTotalTime() const { return _tutorialTotalTime; }

private:
    void StartTutorial();
    Platform::Task OpenInstruction(std::string text);
    Platform::Task CloseInstruction();
    void StopInstructionTasks();
    void Focus(float alpha, float timeScale);
    static void Feedback(const char* sound, int effect);
    Platform::Task TutorialFinish();

    Platform::ObjectRef<App::GameManager> _gameManager;
    bool _listeningForStart = false;
    bool _started = false;
    bool _tutorialFinished = false;
    bool _instructionsOpen = false;
    Platform::TaskHandle _instructionsOpenTask{};
    Platform::TaskHandle _instructionsCloseTask{};
    Platform::Tweening::TweenHandle _blackFadeTweener;
    Platform::Tweening::TweenHandle _timeScaleTweener;
    float _timeScaleLocal = 1.0f;
    bool _timeScaleTouched = false;
    float _tutorialTotalTime = 0.0f;
};

}  // namespace Corvane::Tutorials
