#pragma once

#include <string>
#include <string_view>

#include "platform/engine/ObjectRef.h"
#include "tutorial/engine/InterfaceTutorialScript.h"
#include "tutorial/pvp/MultiplayerIntroductionTutorialReferences.h"
#include "ui/CVUIPanelType.h"

namespace Corvane::UI {
class CVUISceneStateButton;
class CVUIStateMachine;
class UIButtonEnhanced;
}  // namespace Corvane::UI

namespace Corvane::Tutorials {

// The mode's introduction, met in the lair: it presents the mode, has the player press the lair's
// mode button, which plays a first scripted match instead of opening the mode, and after the match
// (won or lost) reads on to its end, whose record opens the mode's lair. The template lives through
// the match's scene and back.
class MultiplayerIntroductionTutorialScript : public InterfaceTutorialScript {
public:
    static constexpr std::string_view MissingReferences = "Multiplayer Introduction References were not found! They should already be on the scene!";
    static constexpr std::string_view GeneralEventName = "Mult - Tutorial General";
    static constexpr std::string_view SpecificEventPrefix = "Mult - Tutorial - ";

    int TutorialButton = 2;
    std::string AnalyticsTutorialName = "Introduction";

    // The mode button's press during its step.
    void FocusOnMultiplayerButton();
    void OnFightStart(UI::CVUIPanelType panel);
    void OnEndGame(bool won);

    MultiplayerIntroductionTutorialReferences* References() const { return _references.Get(); }
    const std::string& AnalyticsSpecificEventName() const { return _analyticsSpecificEventName; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowStep(int index, float cooldown) override;
    void FinishTutorial() override;

private:
    // The script's own moves: a match's end comes once, so no step cooldown may drop it.
    void ListenToButton();
    void StopListeningToButton();
    void StopListeningToFight();
    void StopListeningToEndGame();

    Platform::ObjectRef<MultiplayerIntroductionTutorialReferences> _references;
    std::string _analyticsSpecificEventName;
    Platform::ObjectRef<UI::UIButtonEnhanced> _button;
    int _buttonHandler = 0;
    // The mode button's own opening of the mode, held off while the step waits for the press and
    // given back as it was: the press plays the introduction's match instead.
    Platform::ObjectRef<UI::CVUISceneStateButton> _heldStateButton;
    Platform::ObjectRef<UI::CVUIStateMachine> _machine;
    bool _listeningToFight = false;
    bool _listeningToEndGame = false;
    bool _fightStarted = false;
};

}  // namespace Corvane::Tutorials
