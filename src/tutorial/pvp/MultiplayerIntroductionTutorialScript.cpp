/*
 * Runs the introduction from its first step to its record, driven by outside events: a press on
 * the lair's button, the entry into the gameplay state and the end of the match. Awake finds the
 * lair's references, ShowStep arms the button at its step, and the press starts the match and
 * registers OnFightStart, which in turn registers OnEndGame to move the steps on. FinishTutorial
 * sends the record to the service and closes the script in its answer. Each subscription has a
 * flag or id beside it, so the Stop methods can run repeatedly, and OnDestroy calls them.
 */
#include "tutorial/pvp/MultiplayerIntroductionTutorialScript.h"

#include <string>

#include "net/records/pvp/Tutorial.h"
#include "net/service/PlayerService.h"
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
#include "tutorial/engine/TutorialManager.h"
#include "ui/CVUISceneStateButton.h"
#include "ui/CVUIStateMachine.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Tutorials {

namespace {
using Analytics::CVAnalytics;
using Analytics::CVAnalyticsEventType;
using UI::CVUIPanelType;
using StateEvent = Corvane::Gameplay::Callbacks::Action<CVUIPanelType>;
using EndEvent = Corvane::Gameplay::Callbacks::Action<bool>;
}  // namespace

void MultiplayerIntroductionTutorialScript::Awake() {
    InterfaceTutorialScript::Awake();
    // The match's scene replaces the lair's while the tutorial waits for its end.
    Platform::Object::DontDestroyOnLoad(GetGameObject());
    // Without the references the script returns before any analytics event is sent, and
    // ListenToButton later finds no button to arm.
    auto* references = Platform::Object::FindObjectOfType<MultiplayerIntroductionTutorialReferences>();
    if (references == nullptr) {
        Platform::Debug::LogError(std::string(MissingReferences));
        return;
    }
    _references = references;
    // The button's parent is lifted rather than the button itself, so whatever shares that parent
    // rises with it. The index is tested against 0 before the cast, since a negative step would
    // turn into a huge unsigned number.
    Platform::GameObject* button = references->MultiplayerButton.Get();
    Platform::Transform* parent = button != nullptr ? button->GetTransform().Parent() : nullptr;
    if (parent != nullptr && TutorialButton >= 0 && static_cast<std::size_t>(TutorialButton) < Items.size()) {
        Items[static_cast<std::size_t>(TutorialButton)].ObjectsToReparent.emplace_back(parent->GetGameObject());
    }
    _tutorialStepTime = _tutorialTotalTime = Platform::Time::time();
    _analyticsSpecificEventName = std::string(SpecificEventPrefix) + AnalyticsTutorialName;
    CVAnalytics::CustomEvent(GeneralEventName, "Started", AnalyticsTutorialName, CVAnalyticsEventType::Design, true);
    CVAnalytics::CustomEvent(_analyticsSpecificEventName, "Started", 1.0f, CVAnalyticsEventType::Design, true);
}

// The base shows the step first and may end the tutorial doing so, which is why Finished is asked
// before the button is armed. A step of -1 means none has been shown yet, so the time set in Awake
// stays.
void MultiplayerIntroductionTutorialScript::ShowStep(int index, float cooldown) {
    if (_tutorialStep != -1) _tutorialStepTime = Platform::Time::time();
    InterfaceTutorialScript::ShowStep(index, cooldown);
    if (Finished() || index != TutorialButton) return;
    ListenToButton();
}

void MultiplayerIntroductionTutorialScript::ListenToButton() {
    MultiplayerIntroductionTutorialReferences* references = _references.Get();
    Platform::GameObject* object = references != nullptr ? references->MultiplayerButton.Get() : nullptr;
    auto* button = object != nullptr ? object->GetComponent<UI::UIButtonEnhanced>() : nullptr;
    if (button == nullptr) {
        Platform::Debug::LogError("MultiplayerIntroductionTutorialScript: the lair's mode button is missing; its step cannot be completed");
        return;
    }
    // Dropping an earlier subscription first keeps a step shown twice from leaving two handlers on
    // the button, of which only the last id would be remembered.
    StopListeningToButton();
    button->ActivateBehaviour(false);
    // Only a component found switched on is remembered, so giving it back cannot switch on one
    // that was already off.
    if (auto* opens = object->GetComponent<UI::CVUISceneStateButton>(); opens != nullptr && opens->Enabled()) {
        opens->SetEnabled(false);
        _heldStateButton = opens;
    }
    _button = button;
    Platform::ObjectRef<MultiplayerIntroductionTutorialScript> self(this);
    // The script is held weakly, as the button may outlive it. The returned id doubles as the mark
    // that the button is armed, with 0 standing for no subscription.
    _buttonHandler = button->onClick.Subscribe([self] {
        if (auto* script = self.Get()) script->FocusOnMultiplayerButton();
    });
}

void MultiplayerIntroductionTutorialScript::StopListeningToButton() {
    if (UI::UIButtonEnhanced* button = _button.Get(); button != nullptr && _buttonHandler != 0) button->onClick.Unsubscribe(_buttonHandler);
    _buttonHandler = 0;
    _button.Reset();
    if (UI::CVUISceneStateButton* opens = _heldStateButton.Get()) opens->SetEnabled(true);
    _heldStateButton.Reset();
}

void MultiplayerIntroductionTutorialScript::FocusOnMultiplayerButton() {
    // One press: a second one while the match loads plays no second match.
    if (_buttonHandler == 0 || GetCurrentStep() != TutorialButton) return;
    // Clearing the handler id here is what makes the guard above turn away the next press. The
    // following step is requested and hidden at once, so it does not cover the match: with
    // TutorialButton at 2 the press asks for step 3, and the match's end asks for step 4.
    StopListeningToButton();
    CustomShowStep(GetCurrentStep() + 1, 0.2f);
    HideCurrentStep();
    // Registered before PlayGame, so the entry into the match cannot slip past.
    if (UI::CVUIStateMachine* machine = UI::CVUIStateMachine::Instance(); machine != nullptr && !_listeningToFight) {
        machine->OnEnterStateEnd.Register(StateEvent(this, &MultiplayerIntroductionTutorialScript::OnFightStart));
        _machine = machine;
        _listeningToFight = true;
    }
    Multiplayer::MultiplayerGameplayUtil::PlayGame(Multiplayer::GameType::TUTORIAL_INITIAL);
}

// Called for each state entered while listening lasts, so it has to sort out repeats: a gameplay
// state entered twice registers the end listener once, and a lair reached after the fight began
// changes nothing here.
void MultiplayerIntroductionTutorialScript::OnFightStart(CVUIPanelType panel) {
    if (panel == CVUIPanelType::Multiplayer_GameplayState) {
        if (!_fightStarted) {
            _fightStarted = true;
            Multiplayer::MultiplayerConditionManager::OnEndGame().Register(EndEvent(this, &MultiplayerIntroductionTutorialScript::OnEndGame));
            _listeningToEndGame = true;
        }
        return;
    }
    // Back in a lair before the fight began: the match never came, and the script would wait for its
    // end for the rest of the run, holding every later tutorial back.
    const bool lair = panel == CVUIPanelType::LairSceneState || panel == CVUIPanelType::Multiplayer_LairSceneState;
    if (lair && !_fightStarted && !Finished()) {
        Platform::Debug::LogError("MultiplayerIntroductionTutorialScript: the introduction's match did not start; the introduction ends unrecorded");
        StopListeningToFight();
        if (TutorialManager* manager = TutorialManager::Current) manager->FinishTutorial(this);
    }
}

// The result is ignored, as a win and a loss lead to the same next step. The listener goes first,
// so a repeated signal cannot skip a step.
void MultiplayerIntroductionTutorialScript::OnEndGame(bool) {
    StopListeningToEndGame();
    CustomShowStep(GetCurrentStep() + 1, 0.2f);
}

// Unregisters from the machine kept at registration, not from whichever instance is current by
// then.
void MultiplayerIntroductionTutorialScript::StopListeningToFight() {
    if (UI::CVUIStateMachine* machine = _machine.Get(); machine != nullptr && _listeningToFight) {
        machine->OnEnterStateEnd.Unregister(StateEvent(this, &MultiplayerIntroductionTutorialScript::OnFightStart));
    }
    _listeningToFight = false;
    _machine.Reset();
}

void MultiplayerIntroductionTutorialScript::StopListeningToEndGame() {
    if (_listeningToEndGame) Multiplayer::MultiplayerConditionManager::OnEndGame().Unregister(EndEvent(this, &MultiplayerIntroductionTutorialScript::OnEndGame));
    _listeningToEndGame = false;
}

// The state and match listeners carry a plain pointer to the script, so they must be gone before
// it is, or a later signal would call into a destroyed object.
void MultiplayerIntroductionTutorialScript::OnDestroy() {
    StopListeningToButton();
    StopListeningToFight();
    StopListeningToEndGame();
    _references.Reset();
    InterfaceTutorialScript::OnDestroy();
}

void MultiplayerIntroductionTutorialScript::FinishTutorial() {
    CVAnalytics::CustomEvent(GeneralEventName, "Completed", AnalyticsTutorialName, CVAnalyticsEventType::Design, true);
    CVAnalytics::CustomEvent(_analyticsSpecificEventName, "Completed", 1.0f, CVAnalyticsEventType::Design, true);
    StopListeningToFight();
    StopListeningToEndGame();
    // With no service or no player nothing can be recorded, but the tutorial is closed all the
    // same.
    auto* service = Assets::Scripts::Service::PlayerService::Instance();
    const Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    if (service == nullptr || player == nullptr) {
        Platform::Debug::LogError("MultiplayerIntroductionTutorialScript: no player to record the introduction for");
        FinishCurrentTutorial();
        return;
    }
    Platform::ObjectRef<MultiplayerIntroductionTutorialScript> self(this);
    // The local record, the change of state and the closing wait for the service's answer. The
    // first two run even if the script has been destroyed meanwhile; only the last needs it, hence
    // the weak handle.
    service->FinishMultiplayerTutorial(player->Id, POCO::Multiplayer::Tutorial::Initial, [self] {
        TutorialManager::RecordPlayed(POCO::Multiplayer::Tutorial::Initial);
        if (UI::CVUIStateMachine* machine = UI::CVUIStateMachine::Instance()) machine->OpenState(CVUIPanelType::Multiplayer_LairSceneState);
        if (auto* script = self.Get()) script->FinishCurrentTutorial();
    }, nullptr);
}

}  // namespace Corvane::Tutorials
