/*
 * Leads the player through the quick-play fight step: the home's fight button is borrowed so that
 * its press starts the tutorial's own match. Awake finds the home and registers for interface
 * state changes; ShowStep then swaps the button's handlers for one that calls OnFightButton. Later
 * state changes point the arrow in the fight's screen and register for the end of the game, and
 * OnEndGame moves on to the next step. The current step stays at ClickFightButtonStep from the
 * press until the battle ends, because OnEndGame advances only from there. OnDestroy undoes the
 * registrations and hands the button back its handlers.
 */
#include "tutorial/pvp/MultiplayerQuickplayLoseTutorialScript.h"

#include <utility>

#include "app/LoaderHandler.h"
#include "net/records/pvp/Tutorial.h"
#include "net/service/PlayerService.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "player/platform/CVAnalytics.h"
#include "pvp/match/GameType.h"
#include "pvp/match/MultiplayerConditionManager.h"
#include "pvp/match/MultiplayerGameplayUtil.h"
#include "pvp/ui/MultiplayerHomePanel.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/engine/TutorialUtil.h"
#include "tutorial/pvp/ModeHome.h"
#include "tutorial/pvp/ModeTutorialEnd.h"
#include "tutorial/pvp/NotchedScreenAnchors.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateHolder.h"
#include "ui/CVUIStateMachine.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Tutorials {

namespace {
using Analytics::CVAnalytics;
using Analytics::CVAnalyticsEventType;
using UI::CVUIPanelType;
using QuickplayLoseScript = MultiplayerQuickplayLoseTutorialScript;
using StateEvent = Corvane::Gameplay::Callbacks::Action<CVUIPanelType>;
using EndEvent = Corvane::Gameplay::Callbacks::Action<bool>;

}  // namespace

Multiplayer::MultiplayerHomePanel* QuickplayLoseScript::HomePanel() const { return _homePanel.Get(); }

void QuickplayLoseScript::Awake() {
    InterfaceTutorialScript::Awake();
    // The arrow's parent is noted before any step moves it, so OnFightButton can put it back
    // there. An arrow without a parent leaves the stored reference null.
    if (Platform::GameObject* arrow = GenericArrow.Get()) {
        Platform::Transform* parent = arrow->GetTransform().Parent();
        _genericArrowOldParent = parent != nullptr ? parent->GetGameObject() : nullptr;
    }
    // The match's scene replaces the mode lair's while the tutorial waits for the battle's end.
    Platform::Object::DontDestroyOnLoad(GetGameObject());
    // Has to run before FightButton is used below, since that reads the panel stored here.
    SetupLairReferences();
    if (UI::CVUIStateMachine* machine = UI::CVUIStateMachine::Instance()) {
        machine->OnEnterStateEnd.Register(StateEvent(this, &QuickplayLoseScript::OnEnterState));
        _machine = machine;
        _listeningToStates = true;
    }
    // The fight button joins the objects its step lifts. The test for a negative index comes
    // before the cast, because a negative step turned into size_t would become a huge index.
    if (UI::UIButtonEnhanced* fight = FightButton(); fight != nullptr && ClickFightButtonStep >= 0 && static_cast<std::size_t>(ClickFightButtonStep) < Items.size()) {
        Items[static_cast<std::size_t>(ClickFightButtonStep)].ObjectsToReparent.emplace_back(fight->GetGameObject());
    }
    _tutorialStepTime = _tutorialTotalTime = Platform::Time::time();
    _analyticsSpecificEventName = std::string(SpecificEventPrefix) + AnalyticsTutorialName;
    CVAnalytics::CustomEvent(GeneralEventName, "Started", AnalyticsTutorialName, CVAnalyticsEventType::Design, true);
    CVAnalytics::CustomEvent(_analyticsSpecificEventName, "Started", 1.0f, CVAnalyticsEventType::Design, true);
    MoveRightAnchorOnNotchedScreen(RightCenterAnchor, NotchedScreenRightOffset);
}

void QuickplayLoseScript::SetupLairReferences() {
    // A missing home is only logged. FightButton then returns null, so ShowStep installs no
    // handler and the rest of the script still runs.
    _homePanel = ModeHome::Shown();
    if (!_homePanel) Platform::Debug::LogError("MultiplayerQuickplayLoseTutorialScript: the mode's home was not found; its fight step cannot be hooked");
}

UI::UIButtonEnhanced* QuickplayLoseScript::FightButton() const {
    Multiplayer::MultiplayerHomePanel* home = _homePanel.Get();
    return home != nullptr ? home->QuickplayFightButton.Get() : nullptr;
}

void QuickplayLoseScript::ShowStep(int index, float cooldown) {
    // The step clock restarts only when a step is already current; while the step is -1 the time
    // taken in Awake stands.
    if (_tutorialStep != -1) _tutorialStepTime = Platform::Time::time();
    InterfaceTutorialScript::ShowStep(index, cooldown);
    // Read after the base call, so the test is against the step that is really current, not the
    // index asked for.
    if (Finished() || _tutorialStep != ClickFightButtonStep) return;
    UI::UIButtonEnhanced* fight = FightButton();
    // A non-zero id means the button is already taken. Taking it twice would move the tutorial's
    // own handler into _heldFight, and OnDestroy would then restore it as if it belonged to the
    // button.
    if (fight == nullptr || _fightHandler != 0) return;
    fight->ActivateBehaviour(false);
    // The press plays the tutorial's match, never the mode's own quick play.
    for (auto& entry : fight->onClick.TakeAll()) _heldFight.push_back(std::move(entry));
    // The handler holds an object reference instead of a bare this, and does nothing if the script
    // is gone when the press comes.
    const Platform::ObjectRef<QuickplayLoseScript> self(this);
    _fightHandler = fight->onClick.Subscribe([self] {
        if (QuickplayLoseScript* script = self.Get()) script->OnFightButton();
    });
}

void QuickplayLoseScript::OnFightButton() {
    UI::UIButtonEnhanced* fight = FightButton();
    // One press: a second one while the match loads plays no second match.
    if (_fightHandler == 0 || _tutorialStep != ClickFightButtonStep) return;
    if (fight != nullptr) fight->onClick.Unsubscribe(_fightHandler);
    // Zero is what makes a further press return early, and it tells OnDestroy that there is
    // nothing left to unsubscribe.
    _fightHandler = 0;
    // The arrow and the lifted objects go back before PlayGame, while the scene they came from is
    // still there. The step is hidden but not advanced; that waits for OnEndGame.
    TutorialUtil::SetDisableGenericObjectAndReparent(GenericArrow.Get(), _genericArrowOldParent.Get(), Platform::Vector3(0.0f, 0.0f, 0.0f));
    ReturnLiftedObjects();
    HideCurrentStep();
    Multiplayer::MultiplayerGameplayUtil::PlayGame(Multiplayer::GameType::TUTORIAL_QUICKPLAY);
}

void QuickplayLoseScript::OnEnterState(CVUIPanelType state) {
    if (state == CVUIPanelType::Multiplayer_DefaultState) {
        // Looked up on entering this state, not in Awake, and kept because OnEndGame reaches the
        // end-battle button through it. If none is found, the arrow stays where it is.
        _referencesFirstFight = Platform::Object::FindObjectOfType<MultiplayerFirstFightTutorialReferences>();
        MultiplayerFirstFightTutorialReferences* fight = _referencesFirstFight.Get();
        if (fight == nullptr) return;
        if (UI::UIButtonEnhanced* back = fight->BackButton.Get()) back->DisableBehaviour(false, {});
        if (UI::UIButtonEnhanced* play = fight->ChooseFightButton.Get()) {
            TutorialUtil::SetGenericArrowToTarget(GenericArrow.Get(), play->GetGameObject(), Platform::Vector3(0.0f, 200.0f, 0.0f),
                                                  Platform::Vector3(0.0f, 225.0f, 0.0f), 0.0f);
        }
        return;
    }
    // The flag keeps a second entry into the gameplay state from registering OnEndGame twice,
    // which would run it twice for one battle.
    if (state == CVUIPanelType::Multiplayer_GameplayState && !_listeningToEndGame) {
        Multiplayer::MultiplayerConditionManager::OnEndGame().Register(EndEvent(this, &QuickplayLoseScript::OnEndGame));
        _listeningToEndGame = true;
    }
}

void QuickplayLoseScript::OnEndGame(bool) {
    // Unregistering first makes this a single response per registration. The callback is built
    // anew from the same object and method, which is how it is matched to the registered one.
    if (_listeningToEndGame) Multiplayer::MultiplayerConditionManager::OnEndGame().Unregister(EndEvent(this, &QuickplayLoseScript::OnEndGame));
    _listeningToEndGame = false;
    if (MultiplayerFirstFightTutorialReferences* fight = _referencesFirstFight.Get()) {
        if (UI::UIButtonEnhanced* end = fight->EndBattleButton.Get()) end->ActivateBehaviour(false);
    }
    // Won or lost, the tutorial goes on in the battle's scene.
    if (_tutorialStep == ClickFightButtonStep) CustomShowStep(_tutorialStep + 1, 0.2f);
}

void QuickplayLoseScript::StopListening() {
    // Unregisters from the machine remembered in Awake instead of asking for the current instance,
    // which could be another one by now. The flags are cleared, so a repeated call does nothing.
    if (UI::CVUIStateMachine* machine = _machine.Get(); machine != nullptr && _listeningToStates) {
        machine->OnEnterStateEnd.Unregister(StateEvent(this, &QuickplayLoseScript::OnEnterState));
    }
    _listeningToStates = false;
    _machine.Reset();
    if (_listeningToEndGame) Multiplayer::MultiplayerConditionManager::OnEndGame().Unregister(EndEvent(this, &QuickplayLoseScript::OnEndGame));
    _listeningToEndGame = false;
}

void QuickplayLoseScript::OnDestroy() {
    StopListening();
    // The tutorial's handler comes off before the held ones return, so the button ends up with
    // just its own actions. This must precede the reset of _homePanel, through which FightButton
    // finds the button. If the home went away with its scene, the held handlers are simply dropped
    // by the clear below.
    if (UI::UIButtonEnhanced* fight = FightButton()) {
        if (_fightHandler != 0) fight->onClick.Unsubscribe(_fightHandler);
        fight->onClick.Restore(std::move(_heldFight));
    }
    _heldFight.clear();
    _fightHandler = 0;
    _homePanel.Reset();
    InterfaceTutorialScript::OnDestroy();
    // Comes last, so the next tutorial is chosen after this one has let go of the button and its
    // events. A script destroyed before finishing chooses nothing.
    if (_finished && PlayAnotherTutorial) ModeTutorialEnd::ChooseNext();
}

void QuickplayLoseScript::FinishTutorial() {
    CVAnalytics::CustomEvent(GeneralEventName, "Completed", AnalyticsTutorialName, CVAnalyticsEventType::Design, true);
    CVAnalytics::CustomEvent(_analyticsSpecificEventName, "Completed", 1.0f, CVAnalyticsEventType::Design, true);
    // _finished is set inside the callback given to Record, not here, and OnDestroy relies on it
    // to decide whether another tutorial follows. The callback captures nothing and casts the
    // script it receives, which is valid because Record is given this object.
    ModeTutorialEnd::Record(*this, POCO::Multiplayer::Tutorial::LoseFight, true, "MultiplayerQuickplayLoseTutorialScript: no player to record the quick-play lose tutorial for",
                            [](InterfaceTutorialScript& script) { static_cast<QuickplayLoseScript&>(script)._finished = true; });
}

void QuickplayLoseScript::RemapReferences(const Platform::CloneMap& map) {
    // After cloning, the arrow and the anchor must point at the copy's own objects. The home, the
    // state machine and the arrow's old parent need no mapping here, as Awake looks them up.
    InterfaceTutorialScript::RemapReferences(map);
    GenericArrow = map.Map(GenericArrow);
    RightCenterAnchor = map.Map(RightCenterAnchor);
}

}  // namespace Corvane::Tutorials
