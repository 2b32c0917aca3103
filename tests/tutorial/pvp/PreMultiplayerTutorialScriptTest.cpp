// The question before the mode's introduction: a no ends it unrecorded with the mock off, a yes
// records it and, when the template says so, has the tutorials chosen again once it is gone.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "net/records/base/MessagePackSerializer.h"
#include "net/records/base/ReturnPackage.h"
#include "net/records/pvp/MultiplayerData.h"
#include "net/records/pvp/Tutorial.h"
#include "net/service/PlayerService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/math/Mathf.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "support/ServicePipelineFixture.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/pvp/PreMultiplayerTutorialScript.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"

namespace {

using Assets::Scripts::Service::PlayerService;
using Corvane::Players::PlayerHandler;
using Corvane::Tutorials::InterfaceTutorialScriptItem;
using Corvane::Tutorials::PreMultiplayerTutorialScript;
using Corvane::Tutorials::TutorialManager;
using Corvane::UI::CVUIPanelType;
using Platform::GameObject;
using POCO::Multiplayer::Tutorial;

// The listener is a plain function without a fixture to write to, so the entered types are kept at
// namespace scope. They outlive each test, which is why SetUp clears them.
std::vector<CVUIPanelType> entered;
void Entered(CVUIPanelType type) { entered.push_back(type); }

class PreMultiplayerTutorialScriptTest : public TestSupport::ServicePipelineFixture {
protected:
    // Puts in place the globals the script works through: the tutorial manager, the player handler
    // and the state machine. The base set-up comes first and its tear-down last, so these exist
    // only while the service pipeline does.
    void SetUp() override {
        ServicePipelineFixture::SetUp();
        entered.clear();
        TutorialManager::Current = &manager;
        handler = GameObject::Create("PlayerHandler")->AddComponent<PlayerHandler>();
        handler->Player->Id = "me";
        PlayerHandler::SetInstance(handler);
        GameObject* machineObject = GameObject::Create("StateMachine");
        machineObject->SetActive(false);
        machine = machineObject->AddComponent<Corvane::UI::CVUIStateMachine>();
        Corvane::UI::CVUIStateMachine::SetInstance(machine);
        // With the lair as the current scene state, choosing tutorials again shows up as that
        // state being entered once more. The listener is registered after the state is set, so
        // only later entries are collected.
        auto* lair = GameObject::Create("LairSceneState")->AddComponent<Corvane::UI::CVUIState>();
        lair->Type = CVUIPanelType::LairSceneState;
        machine->SetCurrentSceneState(lair);
        machine->OnEnterStateStart.Register(&Entered);
    }
    // The manager is a member of the fixture and dies with it, so Current must be cleared here or
    // it would point at a destroyed object in the next test.
    void TearDown() override {
        manager.Release();
        TutorialManager::Current = nullptr;
        Corvane::UI::CVUIStateMachine::SetInstance(nullptr);
        PlayerHandler::SetInstance(nullptr);
        ServicePipelineFixture::TearDown();
    }

    // The fields are filled in while the root is inactive, so the script already has its items and
    // its PlayAnotherTutorial choice when it is activated.
    PreMultiplayerTutorialScript* MakeScript(bool playAnother) {
        GameObject* root = GameObject::Create("PreMultiplayerTutorial");
        root->SetActive(false);
        auto* script = root->AddComponent<PreMultiplayerTutorialScript>();
        script->Items = std::vector<InterfaceTutorialScriptItem>(2);
        script->ShowConfirmationPopup = 1;
        script->PlayAnotherTutorial = playAnother;
        root->SetActive(true);
        return script;
    }
    static void Wait(float seconds) { TestSupport::EngineFixture::Step(Platform::Mathf::CeilToInt(seconds / DefaultDt)); }
    // A player without multiplayer data, or with data but no tutorial list, counts as not having
    // recorded the tutorial.
    bool Recorded(Tutorial tutorial) const {
        const auto& data = handler->Player->MultiplayerData;
        if (!data || !data->Tutorials) return false;
        return std::find(data->Tutorials->begin(), data->Tutorials->end(), tutorial) != data->Tutorials->end();
    }
    void AnswerOk() { transport->Enqueue(Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{}))); }

    TutorialManager manager;
    PlayerHandler* handler = nullptr;
    Corvane::UI::CVUIStateMachine* machine = nullptr;
};

TEST_F(PreMultiplayerTutorialScriptTest, ANoEndsTheQuestionUnrecordedWithTheMockOff) {
    // The template asks for another tutorial here, so the empty list of entered states at the end
    // is due to the no and not to the template.
    PreMultiplayerTutorialScript* script = MakeScript(true);
    // The script is destroyed when its question closes, so the raw pointer must not be used after
    // the wait. The reference reads as null once the object is gone.
    Platform::ObjectRef<PreMultiplayerTutorialScript> ref(script);
    EXPECT_EQ(script->AnalyticsSpecificEventName(), "Mult - Tutorial - QuickplaySkip");
    // The mock has to be on before the answer, otherwise finding it off afterwards would prove
    // nothing.
    ASSERT_TRUE(PlayerService::Instance()->Mock());
    script->Answer(false, nullptr);
    EXPECT_FALSE(PlayerService::Instance()->Mock());
    Wait(1.0f);
    EXPECT_EQ(ref.Get(), nullptr) << "closed";
    EXPECT_EQ(transport->SentCount(), 0u);
    EXPECT_FALSE(Recorded(Tutorial::PreInitial));
    EXPECT_TRUE(entered.empty()) << "no tutorial is chosen after a no";
}

TEST_F(PreMultiplayerTutorialScriptTest, AYesRecordsTheQuestionAndChoosesAgainOnlyWhenTheTemplateAsks) {
    for (const bool playAnother : {true, false}) {
        SCOPED_TRACE(playAnother ? "plays another" : "plays none");
        entered.clear();
        // Both passes share one player and one transport. The record of the first pass is dropped
        // so that it cannot satisfy the second, and requests are counted from the number already
        // sent: the first pass looks at request 0, the second at request 1.
        handler->Player->MultiplayerData.reset();
        const std::size_t sent = transport->SentCount();
        PreMultiplayerTutorialScript* script = MakeScript(playAnother);
        Platform::ObjectRef<PreMultiplayerTutorialScript> ref(script);
        // Just one reply is queued, and before the press, since a yes is expected to send a single
        // request however often it is pressed.
        AnswerOk();
        script->Answer(true, nullptr);
        // A second press while the popup closes sends nothing more.
        script->Answer(true, nullptr);
        EXPECT_FALSE(PlayerService::Instance()->Mock()) << "the record reaches the server";
        Wait(1.0f);
        // An assertion that ends the test, because the next line indexes the request that must
        // have been sent.
        ASSERT_EQ(transport->SentCount(), sent + 1);
        EXPECT_EQ(transport->SentAt(sent).Data().Url, "http://game.test/api/multiplayer/finish_tutorial");
        EXPECT_TRUE(Recorded(Tutorial::PreInitial));
        EXPECT_EQ(ref.Get(), nullptr) << "closed";
        if (playAnother) {
            EXPECT_EQ(entered, std::vector<CVUIPanelType>{CVUIPanelType::LairSceneState});
        } else {
            EXPECT_TRUE(entered.empty());
        }
    }
}

}  // namespace
