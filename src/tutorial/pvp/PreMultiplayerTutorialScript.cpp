/*
 * Asks the player one yes/no question and turns the answer into a recorded tutorial or a plain
 * close. ShowStep opens the popup and its callback hands the press to Answer; a yes leads on to
 * finishing, while a no calls UseMock(false, false) and ends with nothing recorded. FinishTutorial
 * sends the record and closes the tutorial from the reply. OnDestroy can then replay the current
 * scene's entry event so that another tutorial may be chosen.
 */
#include "tutorial/pvp/PreMultiplayerTutorialScript.h"

#include "app/localization/LocalizationUtil.h"
#include "net/records/pvp/Tutorial.h"
#include "net/service/PlayerService.h"
#include "platform/engine/Time.h"
#include "platform/log/LogSink.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "player/platform/CVAnalytics.h"
#include "tutorial/engine/TutorialManager.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/PopupHandler.h"

namespace Corvane::Tutorials {

namespace {
using Analytics::CVAnalytics;
using Analytics::CVAnalyticsEventType;
constexpr std::string_view GeneralEventName = "Mult - Tutorial General";
}  // namespace

void PreMultiplayerTutorialScript::Awake() {
    InterfaceTutorialScript::Awake();
    _tutorialStepTime = _tutorialTotalTime = Platform::Time::time();
    CVAnalytics::CustomEvent(GeneralEventName, "Started", ANALYTICS_TUTORIAL_NAME, CVAnalyticsEventType::Design, true);
    // The tutorial's name is part of this event's own name, "Mult - Tutorial - QuickplaySkip"; the
    // general event above carries it as an argument instead.
    CVAnalytics::CustomEvent(_analyticsSpecificEventName, "Started", 1.0f, CVAnalyticsEventType::Design, true);
}

void PreMultiplayerTutorialScript::ShowStep(int index, float cooldown) {
    // While _tutorialStep is still -1, the time taken in Awake stands as the step's start.
    if (_tutorialStep != -1) _tutorialStepTime = Platform::Time::time();
    InterfaceTutorialScript::ShowStep(index, cooldown);
    // Asked once: re-entering the step stacks no second question.
    if (Finished() || index != ShowConfirmationPopup || _confirmationPopup) return;
    UI::PopupHandler* popups = UI::PopupHandler::Instance();
    if (popups == nullptr) {
        Platform::Debug::LogError("PreMultiplayerTutorialScript: no popup handler to ask the question with");
        return;
    }
    using Localization::LocalizationUtil;
    Platform::ObjectRef<PreMultiplayerTutorialScript> self(this);
    popups->OpenConfirmPopup(
        [self](bool confirmed, UI::GenericConfirmationPopup* popup) {
            if (auto* script = self.Get()) {
                script->Answer(confirmed, popup);
            } else if (UI::PopupHandler* handler = UI::PopupHandler::Instance()) {
                // With the script gone the press records nothing, but the popup still has to be
                // closed.
                handler->ClosePopup(popup);
            }
        },
        LocalizationUtil::MainText("GenericConfirm"), LocalizationUtil::MainText("PreMultiplayerPopupDescription"), "GenericYes", "GenericNo", {},
        [self](UI::GenericConfirmationPopup* popup) {
            // Fills the handle that ShowStep's guard tests before asking.
            if (auto* script = self.Get()) script->_confirmationPopup = popup;
        });
}

void PreMultiplayerTutorialScript::Answer(bool confirmed, UI::GenericConfirmationPopup* popup) {
    // One answer: a second press while the popup closes records nothing twice.
    if (!_answered) {
        _answered = true;
        if (confirmed) {
            FinishTutorialInternal();
        } else {
            if (auto* service = Assets::Scripts::Service::PlayerService::Instance()) service->UseMock(false, false);
            FinishCurrentTutorial();
        }
    }
    // Outside the _answered check, so a repeated press still closes the popup it came from.
    if (UI::PopupHandler* handler = UI::PopupHandler::Instance()) handler->ClosePopup(popup);
}

void PreMultiplayerTutorialScript::FinishTutorial() {
    CVAnalytics::CustomEvent(GeneralEventName, "Completed", ANALYTICS_TUTORIAL_NAME, CVAnalyticsEventType::Design, true);
    CVAnalytics::CustomEvent(_analyticsSpecificEventName, "Completed", 1.0f, CVAnalyticsEventType::Design, true);
    _canPlayAnotherTutorial = true;
    auto* service = Assets::Scripts::Service::PlayerService::Instance();
    const Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    if (service == nullptr || player == nullptr) {
        Platform::Debug::LogError("PreMultiplayerTutorialScript: no player to record the question's answer for");
        // Nothing can be recorded here, so the flag drops again and OnDestroy replays no scene
        // entry; the tutorial itself still closes.
        _canPlayAnotherTutorial = false;
        FinishCurrentTutorial();
        return;
    }
    Platform::ObjectRef<PreMultiplayerTutorialScript> self(this);
    service->FinishMultiplayerTutorial(player->Id, POCO::Multiplayer::Tutorial::PreInitial, [self] {
        // Runs before the script is checked: the tutorial counts as played even if the script went
        // while the request was in flight.
        TutorialManager::RecordPlayed(POCO::Multiplayer::Tutorial::PreInitial);
        // The closing wait runs on the script: a task on another host would reach a script gone meanwhile.
        if (auto* script = self.Get()) script->FinishCurrentTutorial();
    }, nullptr);
}

void PreMultiplayerTutorialScript::OnDestroy() {
    InterfaceTutorialScript::OnDestroy();
    // Both flags are needed: a no leaves the first one false, and a template that leaves
    // PlayAnotherTutorial false stops here even after a yes.
    if (!_canPlayAnotherTutorial || !PlayAnotherTutorial) return;
    // The manager is free again (the base let it go): the current scene's entry chooses anew.
    UI::CVUIStateMachine* machine = UI::CVUIStateMachine::Instance();
    const UI::CVUIState* current = UI::CVUIStateMachine::CurrentSceneState();
    if (machine != nullptr && current != nullptr) machine->OnEnterStateStart.Call(current->Type);
}

}  // namespace Corvane::Tutorials
