// The mailbox tutorial over a plain hub and mailbox: what its creation lifts, the button step heard as
// the exit of the button's screen, the tutorial's row found as the mailbox opens, the selection of
// that message only, the finish that records the tutorial before the message is collected, and a
// script that goes while its lists or its request still run.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/records/base/MessagePackSerializer.h"
#include "net/records/base/ReturnPackage.h"
#include "net/records/rewards/RewardInfo.h"
#include "net/service/PlayerService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "social/mail/MailBoxItem.h"
#include "social/mail/MailBoxPanel.h"
#include "support/ServicePipelineFixture.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/lair/MailboxTutorialReferences.h"
#include "tutorial/lair/MailboxTutorialScript.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"
#include "ui/UIButtonEnhanced.h"

namespace {

using Assets::Scripts::Service::PlayerService;
using Corvane::Players::PlayerHandler;
using Corvane::Social::MailBoxItem;
using Corvane::Tutorials::InterfaceTutorialScriptItem;
using Corvane::Tutorials::MailboxTutorialReferences;
using Corvane::Tutorials::TutorialManager;
using Corvane::UI::CVUIPanelType;
using Platform::GameObject;
using MailboxScript = Corvane::Tutorials::MailboxTutorialScript;

// Makes a named object already parented, used for the buttons, the message rows and the highlight
// panel. The tests compare these names through Lifted.
GameObject* MailboxChild(GameObject* parent, const char* name) {
    GameObject* object = GameObject::Create(name);
    object->GetTransform().SetParent(&parent->GetTransform());
    return object;
}

// Builds the hub, the mailbox with three rows, the state machine and the holder that names them,
// then lets each test drive the script by raising the events a player's actions would raise. Steps
// run 0 greeting, 1 mailbox button, 2 message, 3 collect. Requests go to the fixture's fake
// transport, whose sent list shows what was asked of the server and in which order.
class MailboxTutorialScriptTest : public TestSupport::ServicePipelineFixture {
protected:
    void SetUp() override {
        ServicePipelineFixture::SetUp();
        // The static pointer refers to a member of this fixture, so it must be cleared in TearDown
        // before the fixture goes.
        TutorialManager::Current = &manager;
        handler = GameObject::Create("PlayerHandler")->AddComponent<PlayerHandler>();
        handler->Player->Id = "me";
        PlayerHandler::SetInstance(handler);
        machine = GameObject::Create("StateMachine")->AddComponent<Corvane::UI::CVUIStateMachine>();
        Corvane::UI::CVUIStateMachine::SetInstance(machine);
        GameObject* hub = GameObject::Create("LairSocial");
        // The button sits under a state of type LairSocial, and that is the type whose exit passes
        // the button step.
        hub->AddComponent<Corvane::UI::CVUIState>()->Type = CVUIPanelType::LairSocial;
        GameObject* button = MailboxChild(hub, "MailBoxButton");
        GameObject* screen = GameObject::Create("LairMailBox");
        mailbox = screen->AddComponent<Corvane::Social::MailBoxPanel>();
        GameObject* collect = MailboxChild(screen, "CollectButton");
        mailbox->CollectButton = collect->AddComponent<Corvane::UI::UIButtonEnhanced>();
        // In the mailbox's order: a gift, then the tutorial's message twice.
        rows = {Row(screen, "Gift", 7, 0), Row(screen, "First500", 8, 500), Row(screen, "Second500", 9, 500)};
        holder = GameObject::Create("MailboxTutorialReferences")->AddComponent<MailboxTutorialReferences>();
        holder->MailboxPanel = screen;
        holder->MailboxButton = button;
        holder->MailboxCollectButton = collect;
    }
    void TearDown() override {
        // Released while it is still the current manager; the pointer is cleared after that.
        manager.Release();
        TutorialManager::Current = nullptr;
        PlayerHandler::SetInstance(nullptr);
        Corvane::UI::CVUIStateMachine::SetInstance(nullptr);
        ServicePipelineFixture::TearDown();
    }
    // Appends to the mailbox's items, so the order of calls is the order of the mailbox. The id
    // tells one message from another, while the pre id may repeat: ids 8 and 9 both carry 500.
    MailBoxItem* Row(GameObject* screen, const char* name, int id, int preId) {
        auto* item = MailboxChild(screen, name)->AddComponent<MailBoxItem>();
        item->Id = id;
        item->PreId = preId;
        mailbox->Items.emplace_back(item);
        return item;
    }

    // The shipped template's order: greeting, mailbox button, message, collect.
    MailboxScript* MakeScript() {
        // The root is inactive while the script is added and filled in, and is activated last, so
        // what the script does on activation finds its four items, its highlight panel and its
        // step indices in place.
        GameObject* root = GameObject::Create("MailboxTutorial");
        GameObject* highlight = MailboxChild(root, "Highlight");
        root->SetActive(false);
        auto* script = root->AddComponent<MailboxScript>();
        script->Items = std::vector<InterfaceTutorialScriptItem>(4);
        script->HighlightPanel = highlight;
        script->MailboxButtonTutorialStepIndex = 1;
        script->SelectMessageTutorialStepIndex = 2;
        script->CollectMessageTutorialStepIndex = 3;
        root->SetActive(true);
        return script;
    }
    // Turns seconds into whole frames, rounding up, so a part of a frame still counts as one.
    static void Wait(float seconds) { TestSupport::EngineFixture::Step(Platform::Mathf::CeilToInt(seconds / DefaultDt)); }
    // Starts the tutorial if no step is current yet, then sends it on one step at a time. For step
    // 1 on a new script that is one RunTutorial and one NextStep. A script already at or past the
    // step is left as it is. The step must be one the script can reach, since the loop ends only
    // there.
    static void To(MailboxScript* script, int step) {
        if (script->GetCurrentStep() < 0) {
            script->RunTutorial();
            Wait(script->InitialTutorialDelay + 1.0f);
        }
        while (script->GetCurrentStep() < step) {
            script->NextStep(0.2f);
            Wait(1.0f);
        }
    }
    // The mailbox button pressed: its screen exits and the mailbox opens.
    void PressTheMailboxButton() {
        // The exit comes first and moves the script to the message step; the opening that follows
        // is when the script looks for its message.
        machine->OnExitStateStart.Call(CVUIPanelType::LairSocial);
        mailbox->OnOpenPanelFinish.Call();
        Wait(1.0f);
    }
    // Reads the names in a step's list of objects to reparent, which is what the script means to
    // lift, not where the objects are now. An object that no longer exists shows as "(gone)". The
    // step must be a valid index, 0 to 3.
    static std::vector<std::string> Lifted(const MailboxScript* script, int step) {
        std::vector<std::string> names;
        for (const auto& object : script->Items[static_cast<std::size_t>(step)].ObjectsToReparent) names.push_back(object ? object->Name() : "(gone)");
        return names;
    }
    // The addresses in the order they were sent, so a test can check both how many requests went
    // out and which came first.
    std::vector<std::string> SentUrls() const {
        std::vector<std::string> urls;
        for (const auto& request : transport->Sent()) urls.push_back(request->Data().Url);
        return urls;
    }

    TutorialManager manager;
    PlayerHandler* handler = nullptr;
    Corvane::UI::CVUIStateMachine* machine = nullptr;
    Corvane::Social::MailBoxPanel* mailbox = nullptr;
    // Kept in creation order: index 0 is the gift, 1 the tutorial's first message with id 8, 2 the
    // second with id 9.
    std::vector<MailBoxItem*> rows;
    MailboxTutorialReferences* holder = nullptr;
};

TEST_F(MailboxTutorialScriptTest, TheCreationLiftsTheButtonAndTheCollectButtonIntoTheirSteps) {
    MailboxScript* script = MakeScript();
    // MakeScript never passes the holder, so the script must have found it by itself.
    ASSERT_EQ(script->References(), holder);
    EXPECT_EQ(Lifted(script, 1), std::vector<std::string>{"MailBoxButton"});
    EXPECT_TRUE(Lifted(script, 2).empty()) << "the message comes as the mailbox opens";
    EXPECT_EQ(Lifted(script, 3), std::vector<std::string>{"CollectButton"});
}

TEST_F(MailboxTutorialScriptTest, WithoutItsHolderTheTutorialEndsAtItsFirstStepUnrecorded) {
    Platform::Object::Destroy(holder->GetGameObject());
    Step();
    MailboxScript* script = MakeScript();
    // The script is destroyed during the wait, so the test checks this reference, which then reads
    // null, and doesn't touch the raw pointer again.
    Platform::ObjectRef<MailboxScript> kept(script);
    script->RunTutorial();
    Wait(script->InitialTutorialDelay + 1.0f);
    EXPECT_EQ(kept.Get(), nullptr);
    EXPECT_FALSE(handler->Player->FinishedMailTutorial);
    EXPECT_TRUE(SentUrls().empty());
}

TEST_F(MailboxTutorialScriptTest, OnlyTheExitOfTheButtonsScreenPassesTheButtonStep) {
    MailboxScript* script = MakeScript();
    To(script, 1);
    Wait(0.5f);
    // LairBoss is not the state the button sits in, so its exit must neither pass the step nor
    // take the script off the list.
    machine->OnExitStateStart.Call(CVUIPanelType::LairBoss);
    Wait(1.0f);
    EXPECT_EQ(script->GetCurrentStep(), 1) << "another screen's exit keeps the step listening";
    machine->OnExitStateStart.Call(CVUIPanelType::LairSocial);
    Wait(1.0f);
    EXPECT_EQ(script->GetCurrentStep(), 2);
}

TEST_F(MailboxTutorialScriptTest, TheFirstRowOfTheTutorialsMessageIsLiftedAndOnlyItsSelectionAdvances) {
    MailboxScript* script = MakeScript();
    To(script, 1);
    Wait(0.5f);
    PressTheMailboxButton();
    ASSERT_EQ(script->GetCurrentStep(), 2);
    EXPECT_EQ(script->TutorialMessage(), rows[1]) << "the first of the two in the mailbox's order";
    EXPECT_EQ(Lifted(script, 2), std::vector<std::string>{"First500"});
    // Id 7 is the gift and id 9 the second message with the same pre id 500. Ignoring 9 shows that
    // the script compares the id of the one row it lifted, not the pre id.
    for (int other : {7, 9}) mailbox->OnMessageSelected.Call(other);
    Wait(1.0f);
    EXPECT_EQ(script->GetCurrentStep(), 2) << "other messages leave the step listening";
    mailbox->OnMessageSelected.Call(8);
    Wait(1.0f);
    EXPECT_EQ(script->GetCurrentStep(), 3);
}

TEST_F(MailboxTutorialScriptTest, TheMessageIsCollectedOnTheServerOnlyOnceTheFinishIsAnswered) {
    MailboxScript* script = MakeScript();
    To(script, 1);
    Wait(0.5f);
    PressTheMailboxButton();
    // The tutorial's message carries its gift, which the mailbox's collect asks the server for.
    auto gift = std::make_shared<POCO::RewardInfo>();
    gift->SoftCurrency = 100;
    rows[1]->Rewards = gift;
    rows[1]->ContainsRewards = true;
    // Goes through the mailbox's own selection instead of raising the event by hand, so the
    // mailbox also knows which message is selected when the collect comes.
    mailbox->OnItemSelected(rows[1]);
    Wait(1.0f);
    ASSERT_EQ(script->GetCurrentStep(), 3);
    // Queued before the collect, because the finish request goes out within it. The single frame
    // stepped below is too short for the answer to arrive, and the one second wait after it is
    // long enough.
    transport->Enqueue(Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{}), 30));
    script->OnMessageCollected();
    Step();
    // Stops the test unless exactly one request went out, since its address is read next. A
    // collect sent along with the finish would make two.
    ASSERT_EQ(SentUrls().size(), 1u) << "nothing is collected before the answer";
    EXPECT_NE(SentUrls()[0].find("api/player/finish_mail_tutorial"), std::string::npos) << SentUrls()[0];
    EXPECT_FALSE(handler->Player->FinishedMailTutorial);
    Wait(1.0f);
    EXPECT_TRUE(handler->Player->FinishedMailTutorial);
    ASSERT_EQ(SentUrls().size(), 2u);
    // The collect is second in the sent list, and it appeared only after the wait in which the
    // finish was answered and the flag set.
    EXPECT_NE(SentUrls()[1].find("api/player/collect_message"), std::string::npos) << SentUrls()[0] << " then " << SentUrls()[1];
}

TEST_F(MailboxTutorialScriptTest, AScriptGoneLeavesTheListsItWasOn) {
    MailboxScript* script = MakeScript();
    To(script, 1);
    Wait(0.5f);
    // At the button step the script is already on both lists, the exit's and the opening's. Each
    // count of 1 is the script alone, so a count of 0 later means it left.
    ASSERT_EQ(machine->OnExitStateStart.Count(), 1);
    ASSERT_EQ(mailbox->OnOpenPanelFinish.Count(), 1);
    Platform::Object::Destroy(script->GetGameObject());
    Step();
    EXPECT_EQ(machine->OnExitStateStart.Count(), 0);
    EXPECT_EQ(mailbox->OnOpenPanelFinish.Count(), 0);
    // Raised with the script gone: a handler left behind would be called for a destroyed object
    // here.
    machine->OnExitStateStart.Call(CVUIPanelType::LairSocial);
    mailbox->OnOpenPanelFinish.Call();

    // A second script covers the selection list, checked once the mailbox has opened and the
    // message step is current.
    MailboxScript* second = MakeScript();
    To(second, 1);
    Wait(0.5f);
    PressTheMailboxButton();
    ASSERT_EQ(mailbox->OnMessageSelected.Count(), 1);
    Platform::Object::Destroy(second->GetGameObject());
    Step();
    EXPECT_EQ(mailbox->OnMessageSelected.Count(), 0);
    // Id 8 is the message the script was waiting for, the one selection a handler left on the list
    // would have acted on.
    mailbox->OnMessageSelected.Call(8);
}

}  // namespace
