#pragma once

#include <string_view>

#include "platform/engine/ObjectRef.h"
#include "social/mail/MailBoxItem.h"
#include "social/mail/MailBoxPanel.h"
#include "tutorial/engine/InterfaceTutorialScript.h"
#include "tutorial/lair/MailboxTutorialReferences.h"
#include "ui/CVUIPanelType.h"

namespace Corvane::UI {
class CVUIStateMachine;
}

namespace Corvane::Tutorials {

// The mailbox tutorial: the mailbox opened from its lifted button, the tutorial's message (the
// server's, precompiled id 500) selected and its collect control pressed; the finish records the
// tutorial and then collects the message on the server.
class MailboxTutorialScript : public InterfaceTutorialScript {
public:
    static constexpr std::string_view VersionId = "Mailbox_v1";
    static constexpr std::string_view MissingReferences =
        "Mailbox Tutorial References were not found! They should already be on the scene!";
    static constexpr int MessageId = 500;

    // Authored by the template; none has a default.
    int MailboxButtonTutorialStepIndex = -1;
    int SelectMessageTutorialStepIndex = -1;
    int CollectMessageTutorialStepIndex = -1;

    void OnLairHubStateExit(UI::CVUIPanelType stateType);
    void MailboxPanelOpened();
    void OnMessageSelected(int id);
    // Bound by the template to the collect control of the collect step.
    void OnMessageCollected() { NextStep(0.2f); }

    MailboxTutorialReferences* References() const { return _references.Get(); }
    Social::MailBoxItem* TutorialMessage() const { return _mailboxItem.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowStep(int index, float cooldown) override;
    void FinishTutorial() override;

private:
    // The first row of the tutorial's message, in the mailbox's order; looked for again while none.
    void FindTheMessage();
    void StopListening();

    Platform::ObjectRef<MailboxTutorialReferences> _references;
    Platform::ObjectRef<Social::MailBoxPanel> _mailboxPanel;
    Platform::ObjectRef<Social::MailBoxItem> _mailboxItem;
    // The screen the mailbox button stands on: its exit is the button's press.
    UI::CVUIPanelType _hubState = UI::CVUIPanelType::LairHub;
    Platform::ObjectRef<UI::CVUIStateMachine> _machine;
    bool _onHubExit = false;
    bool _onPanelOpened = false;
    bool _onMessageSelected = false;
};

}  // namespace Corvane::Tutorials
