#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/EngineEvent.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Widget.h"
#include "tutorial/engine/InterfaceTutorialScript.h"
#include "tutorial/pvp/MultiplayerFirstFightTutorialReferences.h"
#include "ui/CVUIPanelType.h"

namespace Platform {
class GameObject;
}

namespace Corvane::UI {
class CVUIStateMachine;
class UIButtonEnhanced;
}  // namespace Corvane::UI

namespace Corvane::Multiplayer {
class MultiplayerHomePanel;
}

namespace Corvane::Tutorials {

// The mode's second tutorial, on the home: its quick-play fight button lifted plays a tutorial
// quick-play match (the bobbing arrow on the choice screen's fight button, the arena's back button
// held off), and the battle's end, won or lost, reads on to its finish, which records `LoseFight`.
class MultiplayerQuickplayLoseTutorialScript : public InterfaceTutorialScript {
public:
    static constexpr std::string_view GeneralEventName = "Mult - Tutorial General";
    static constexpr std::string_view SpecificEventPrefix = "Mult - Tutorial - ";

    bool PlayAnotherTutorial = false;
    int ClickFightButtonStep = 1;
    Platform::ObjectRef<Platform::GameObject> GenericArrow;
    // The widget whose right anchor moves inwards on a notched screen, to NotchedScreenRightOffset.
    Platform::ObjectRef<Platform::UI::Widget> RightCenterAnchor;
    static constexpr int NotchedScreenRightOffset = -400;
    std::string AnalyticsTutorialName = "QuickplayLose";

    void OnFightButton();
    void OnEnterState(UI::CVUIPanelType state);
    void OnEndGame(bool won);

    Multiplayer::MultiplayerHomePanel* HomePanel() const;
    const std::string& AnalyticsSpecificEventName() const { return _analyticsSpecificEventName; }

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowStep(int index, float cooldown) override;
    void FinishTutorial() override;

private:
    void SetupLairReferences();
    UI::UIButtonEnhanced* FightButton() const;
    void StopListening();

    Platform::ObjectRef<Multiplayer::MultiplayerHomePanel> _homePanel;
    Platform::ObjectRef<MultiplayerFirstFightTutorialReferences> _referencesFirstFight;
    Platform::ObjectRef<Platform::GameObject> _genericArrowOldParent;
    std::string _analyticsSpecificEventName;
    Platform::ObjectRef<UI::CVUIStateMachine> _machine;
    bool _listeningToStates = false;
    bool _listeningToEndGame = false;
    // The fight button's own actions, held off from its step on and given back when the script goes.
    std::vector<Platform::EngineEvent<>::Entry> _heldFight;
    int _fightHandler = 0;
    bool _finished = false;
};

}  // namespace Corvane::Tutorials
