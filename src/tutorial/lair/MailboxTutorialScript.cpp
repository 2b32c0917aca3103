/*
 * Moves the mailbox tutorial along by listening to the screen state machine and the mailbox panel:
 * leaving the hub's screen completes a step, and so does selecting the tutorial's message. Awake
 * resolves the references, ShowStep registers the handlers a step needs, and a handler takes
 * itself off once it has done its work. Three flags record which handlers are on, so showing a
 * step again registers nothing twice. Finishing goes through the player service, whose callback
 * marks the player, ends the tutorial and collects the message.
 */
#include "tutorial/lair/MailboxTutorialScript.h"

#include <string>

#include "net/service/PlayerService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "tutorial/engine/TutorialStepReport.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"

namespace Corvane::Tutorials {

namespace {

using UI::CVUIPanelType;
using MailboxScript = MailboxTutorialScript;
using StateEvent = Corvane::Gameplay::Callbacks::Action<CVUIPanelType>;
using NoArgument = Corvane::Gameplay::Callbacks::Action<>;
using IdEvent = Corvane::Gameplay::Callbacks::Action<int>;

// Shared by all instances, so the missing references are logged once per run, however often the
// script wakes.
bool& MissingMailboxReferencesLogged() {
    static bool logged = false;
    return logged;
}

// The screen a button stands on: the nearest state above it.
UI::CVUIState* ScreenOf(Platform::GameObject* button) {
    // The walk starts at the parent, so a state on the button itself is not considered; a null
    // button gives null.
    for (Platform::Transform* t = button != nullptr ? button->GetTransform().Parent() : nullptr; t != nullptr; t = t->Parent()) {
        if (auto* state = t->GetGameObject()->GetComponent<UI::CVUIState>()) return state;
    }
    return nullptr;
}

}  // namespace

void MailboxTutorialScript::Awake() {
    InterfaceTutorialScript::Awake();
    auto* references = Platform::Object::FindObjectOfType<MailboxTutorialReferences>();
    if (references == nullptr) {
        if (!MissingMailboxReferencesLogged()) Platform::Debug::LogError(std::string(MissingReferences));
        MissingMailboxReferencesLogged() = true;
        // Its steps would wait on screens it cannot name: it ends at its first step, unrecorded.
        _withoutReferences = true;
        // Returning here leaves _references null and skips the Started report as well.
        return;
    }
    _references = references;
    Append(MailboxButtonTutorialStepIndex, references->MailboxButton.Get());
    Append(CollectMessageTutorialStepIndex, references->MailboxCollectButton.Get());
    if (Platform::GameObject* panel = references->MailboxPanel.Get()) _mailboxPanel = panel->GetComponent<Social::MailBoxPanel>();
    // The hub is whichever screen holds the mailbox button; OnLairHubStateExit compares against
    // this type, so moving the button to another screen needs no change here.
    if (const UI::CVUIState* screen = ScreenOf(references->MailboxButton.Get())) _hubState = screen->Type;
    _tutorialStepTime = _tutorialTotalTime = Platform::Time::time();
    TutorialStepReport::Started(VersionId);
}

void MailboxTutorialScript::ShowStep(int index, float cooldown) {
    if (EndedWithoutReferences(index)) return;
    InterfaceTutorialScript::ShowStep(index, cooldown);
    // Checked after the base call, which may itself have ended the tutorial; handlers registered
    // then would outlive their use.
    if (Finished() || _references.Get() == nullptr) return;
    Social::MailBoxPanel* mailbox = _mailboxPanel.Get();
    // Both rows are tried: a template may give the two steps one index.
    if (index == MailboxButtonTutorialStepIndex) {
        UI::CVUIStateMachine* machine = UI::CVUIStateMachine::Instance();
        if (machine != nullptr && !_onHubExit) {
            machine->OnExitStateStart.Register(StateEvent(this, &MailboxScript::OnLairHubStateExit));
            // Kept so that the handler is later removed from the same machine it was registered
            // on, without asking Instance() again.
            _machine = machine;
            _onHubExit = true;
        }
        if (mailbox != nullptr && !_onPanelOpened) {
            mailbox->OnOpenPanelFinish.Register(NoArgument(this, &MailboxScript::MailboxPanelOpened));
            _onPanelOpened = true;
        }
    }
    if (index == SelectMessageTutorialStepIndex) {
        // The mailbox may have opened before its handler was on: the row is looked for again.
        if (_mailboxItem.Get() == nullptr) FindTheMessage();
        if (mailbox != nullptr && !_onMessageSelected) {
            mailbox->OnMessageSelected.Register(IdEvent(this, &MailboxScript::OnMessageSelected));
            _onMessageSelected = true;
        }
    }
}

// Exits of other screens are ignored and leave the handler on. Unregistering builds a new
// StateEvent, so it relies on callbacks matching by object and method.
void MailboxTutorialScript::OnLairHubStateExit(CVUIPanelType stateType) {
    if (stateType != _hubState) return;
    if (UI::CVUIStateMachine* machine = _machine.Get()) machine->OnExitStateStart.Unregister(StateEvent(this, &MailboxScript::OnLairHubStateExit));
    _onHubExit = false;
    CompleteStep(0.2f);
}

// Runs for one opening only. If the message has no row yet, _mailboxItem stays null and the select
// step searches again when it is shown.
void MailboxTutorialScript::MailboxPanelOpened() {
    if (Social::MailBoxPanel* mailbox = _mailboxPanel.Get()) mailbox->OnOpenPanelFinish.Unregister(NoArgument(this, &MailboxScript::MailboxPanelOpened));
    _onPanelOpened = false;
    FindTheMessage();
}

void MailboxTutorialScript::FindTheMessage() {
    Social::MailBoxPanel* mailbox = _mailboxPanel.Get();
    if (mailbox == nullptr) return;
    for (const auto& ref : mailbox->Items) {
        Social::MailBoxItem* item = ref.Get();
        // Rows are matched by PreId, while a selection is later compared with the row's Id. The
        // first match wins.
        if (item == nullptr || item->PreId != MessageId) continue;
        _mailboxItem = item;
        LiftIntoStep(SelectMessageTutorialStepIndex, item->GetGameObject());
        return;
    }
}

void MailboxTutorialScript::OnMessageSelected(int id) {
    // Without the tutorial's message any message stands for it: the step would wait for ever.
    const Social::MailBoxItem* item = _mailboxItem.Get();
    // With the tutorial's row at Id 7, selecting 9 is ignored and the handler stays on; with no
    // row found, 9 is accepted.
    if (item != nullptr && id != item->Id) return;
    if (GetCurrentStep() != SelectMessageTutorialStepIndex) return;
    if (Social::MailBoxPanel* mailbox = _mailboxPanel.Get()) mailbox->OnMessageSelected.Unregister(IdEvent(this, &MailboxScript::OnMessageSelected));
    _onMessageSelected = false;
    CompleteStep(0.2f);
}

// Can be called repeatedly: FinishTutorial and OnDestroy both do so, and the cleared flags make
// the second call do nothing.
void MailboxTutorialScript::StopListening() {
    if (UI::CVUIStateMachine* machine = _machine.Get(); machine != nullptr && _onHubExit) {
        machine->OnExitStateStart.Unregister(StateEvent(this, &MailboxScript::OnLairHubStateExit));
    }
    if (Social::MailBoxPanel* mailbox = _mailboxPanel.Get()) {
        if (_onPanelOpened) mailbox->OnOpenPanelFinish.Unregister(NoArgument(this, &MailboxScript::MailboxPanelOpened));
        if (_onMessageSelected) mailbox->OnMessageSelected.Unregister(IdEvent(this, &MailboxScript::OnMessageSelected));
    }
    _onHubExit = _onPanelOpened = _onMessageSelected = false;
}

void MailboxTutorialScript::OnDestroy() {
    StopListening();
    InterfaceTutorialScript::OnDestroy();
}

void MailboxTutorialScript::FinishTutorial() {
    StopListening();
    TutorialStepReport::Finished(VersionId);
    auto* service = Assets::Scripts::Service::PlayerService::Instance();
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    // Without a service or player the tutorial still ends, but nothing is recorded and the message
    // is not collected.
    if (service == nullptr || player == nullptr) {
        Platform::Debug::LogError("MailboxTutorialScript: no player to record the mailbox tutorial for");
        FinishCurrentTutorial();
        return;
    }
    // The callback may run after the script or panel is destroyed, so it holds references and
    // checks each by itself: the player is marked even if the script has gone.
    Platform::ObjectRef<MailboxScript> self(this);
    Platform::ObjectRef<Social::MailBoxPanel> mailbox = _mailboxPanel;
    service->FinishMailTutorial(player->Id, [self, mailbox] {
        if (Players::Player* current = Players::PlayerHandler::CurrentPlayer()) current->FinishedMailTutorial = true;
        if (MailboxScript* script = self.Get()) script->FinishCurrentTutorial();
        // The message is collected on the server only now; the mailbox ignores a second collect.
        if (Social::MailBoxPanel* panel = mailbox.Get()) panel->CollectItem();
    });
}

}  // namespace Corvane::Tutorials
