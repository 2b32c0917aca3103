#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/EngineEvent.h"
#include "platform/engine/ObjectRef.h"
#include "pvp/ui/MultiplayerHomePanel.h"
#include "pvp/ui/MultiplayerLeagueRewardPopup.h"
#include "tutorial/engine/InterfaceTutorialScript.h"
#include "ui/UIButtonEnhanced.h"
#include "ui/widgets/UISimplePosAnimator.h"
#include "ui/CVUIPanelType.h"

namespace Platform {
class GameObject;
}

namespace Corvane::UI {
class CVUIStateMachine;
class GenericConfirmationPopup;
class UIButtonEnhanced;
class UISimplePosAnimator;
}  // namespace Corvane::UI

namespace Corvane::Multiplayer {
class MultiplayerHomePanel;
namespace GUI::Panels {
class MultiplayerLeagueRewardPopup;
}
}  // namespace Corvane::Multiplayer

namespace Corvane::Tutorials {

// The mode's championship tutorial, on the home: the championship area, the league reward popup and
// the reward of the next league, a tutorial championship match from the lifted fight button, and back
// home the league bar and the league points a win gives and a loss takes. Records `Championship`.
//
// The league-popup and close-popup steps may share a number (their defaults do): the close button is
// then hooked as the popup opens, on the same step, and its press moves on.
//
// Lifetime contract: every hook holds the script weakly and the buttons' own actions come back when
// the script goes; the popup's opened-callback and the finish's answer reach it through weak handles.
class MultiplayerChampionshipTutorialScript : public InterfaceTutorialScript {
public:
    static constexpr std::string_view GeneralEventName = "Mult - Tutorial General";
    static constexpr std::string_view SpecificEventPrefix = "Mult - Tutorial - ";
    // The step whose text carries the league points of a win and of a loss.
    static constexpr int LeaguePointsStep = 4;
    // The match's play button the generic arrow points at.
    static constexpr const char* PlayButtonName = "Play-Button";

    int ShowPanelStep = 0;
    int ClickLeaguePopupStep = 1;
    int ClickClosePopupButtonStep = 1;
    int ClickFightButtonStep = 2;
    int ShowProgressBarStep = 3;
    bool PlayAnotherTutorial = false;
    Platform::ObjectRef<UI::UISimplePosAnimator> RewardArrow;
    Platform::ObjectRef<UI::UISimplePosAnimator> FightArrowAnimator;
    // The arrows' x on a notched screen, at both ends of their runs.
    static constexpr float NotchedScreenRewardArrowX = 680.0f;
    static constexpr float NotchedScreenFightArrowX = 465.0f;
    Platform::ObjectRef<Platform::GameObject> GenericArrow;
    std::string AnalyticsTutorialName = "Championship";

    void OnFightButton();
    void OnEnterState(UI::CVUIPanelType state);

    // The speaker's text of the close-popup step, naming the reward of the league above `league`
    // (the top league's own past the top), and of the league points' step.
    static std::string RewardText(const std::string& format, int league);
    static std::string LeaguePointsText(const std::string& format, int win, int loss);

    Multiplayer::MultiplayerHomePanel* HomePanel() const { return _homePanel.Get(); }
    Multiplayer::GUI::Panels::MultiplayerLeagueRewardPopup* LeagueRewardPopup() const { return _leagueRewardPopup.Get(); }
    const std::string& AnalyticsSpecificEventName() const { return _analyticsSpecificEventName; }

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowStep(int index, float cooldown) override;
    void DisplayNextStep() override;
    void FinishTutorial() override;

private:
    using Then = void (MultiplayerChampionshipTutorialScript::*)();
    struct Hooked {
        Platform::ObjectRef<UI::UIButtonEnhanced> Button;
        std::vector<Platform::EngineEvent<>::Entry> Own;
        int Id = 0;
        int Step = -1;
        Then Action = nullptr;
    };

    void Setup();
    void OnEnterStep();
    void HookCloseButton();
    // One press of the button, while `step` is current, runs `then`; with `keepOwn` the button's own
    // actions still run before it (the popup's close closes the popup).
    void HookButton(UI::UIButtonEnhanced* button, int step, bool keepOwn, Then then);
    void Pressed(int slot);
    void OpenLeagueRewardPopup();
    void LeagueRewardPopupOpened(UI::GenericConfirmationPopup* popup);
    void ClosePressed();
    void ShowStepText(const std::string& text);
    UI::UIButtonEnhanced* LeagueRewardButton() const;
    void StopListening();

    Platform::ObjectRef<Multiplayer::MultiplayerHomePanel> _homePanel;
    Platform::ObjectRef<Multiplayer::GUI::Panels::MultiplayerLeagueRewardPopup> _leagueRewardPopup;
    Platform::ObjectRef<Platform::GameObject> _genericArrowOldParent;
    Platform::ObjectRef<UI::CVUIStateMachine> _machine;
    std::string _analyticsSpecificEventName;
    std::vector<Hooked> _hooked;
    bool _closeHooked = false;
    bool _listeningToStates = false;
    bool _finished = false;
};

}  // namespace Corvane::Tutorials
