// The guild and guild raid tutorials over plain lair states: what their creation lifts, the guild
// step passed by any switch of the guild button's state, the back step by the next state that
// finishes entering with the arrow left under the back button, the raid step listening two levels
// above the guild screen, the finishes that set their flags before the tutorials close, scripts
// that go while their lists still run, and screens without the tutorials' holders.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/records/base/MessagePackSerializer.h"
#include "net/records/base/ReturnPackage.h"
#include "net/service/PlayerService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "screens/lair/NavigationBarButton.h"
#include "support/ServicePipelineFixture.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/lair/ClassSkillsTutorialReferences.h"
#include "tutorial/lair/GuildRaidTutorialReferences.h"
#include "tutorial/lair/GuildRaidTutorialScript.h"
#include "tutorial/lair/GuildTutorialReferences.h"
#include "tutorial/lair/GuildTutorialScript.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"

namespace {

using Corvane::Players::PlayerHandler;
using Corvane::Tutorials::GuildRaidTutorialScript;
using Corvane::Tutorials::GuildTutorialScript;
using Corvane::Tutorials::InterfaceTutorialScript;
using Corvane::Tutorials::InterfaceTutorialScriptItem;
using Corvane::Tutorials::TutorialManager;
using Corvane::UI::CVUIPanelType;
using Corvane::UI::CVUIState;
using Platform::GameObject;

GameObject* GuildChild(GameObject* parent, const char* name) {
    GameObject* object = GameObject::Create(name);
    object->GetTransform().SetParent(&parent->GetTransform());
    return object;
}

// Adds a state to an object and gives it the panel type it stands for.
CVUIState* State(GameObject* object, CVUIPanelType type) {
    auto* state = object->AddComponent<CVUIState>();
    state->Type = type;
    return state;
}

// Lays out a lair with its social and guild screens as plain states, plus the holders the two
// tutorials look up. Cases walk a script to a step, raise a state's or the state machine's event
// by hand, and then read the step, the requests sent or the handlers left on the list.
class GuildTutorialScriptsTest : public TestSupport::ServicePipelineFixture {
protected:
    void SetUp() override {
        ServicePipelineFixture::SetUp();
        TutorialManager::Current = &manager;
        handler = GameObject::Create("PlayerHandler")->AddComponent<PlayerHandler>();
        handler->Player->Id = "me";
        PlayerHandler::SetInstance(handler);
        machine = GameObject::Create("StateMachine")->AddComponent<Corvane::UI::CVUIStateMachine>();
        Corvane::UI::CVUIStateMachine::SetInstance(machine);
        GameObject* lair = GameObject::Create("Lair");
        lairState = State(lair, CVUIPanelType::Lair);
        GameObject* social = GuildChild(lair, "SocialButton");
        // The button's ParentState leads the guild step to the state it listens on. A case can
        // therefore pass that step by raising the lair state's event without pressing anything.
        social->AddComponent<Corvane::Lair::NavigationBarButton>()->ParentState = lairState;
        backButton = GuildChild(lair, "HubButton");
        GameObject::Create("GuildTutorialReferences")->AddComponent<Corvane::Tutorials::GuildTutorialReferences>()->GuildButton = social;
        // The guild tutorial draws on two holders: its own for the guild button and the class
        // skills one for the back button. Both must exist before its script is made.
        GameObject::Create("ClassSkillsTutorialReferences")->AddComponent<Corvane::Tutorials::ClassSkillsTutorialReferences>()->BackButton = backButton;
        // The guild screen under the social hub, under the lair's root.
        socialState = State(GuildChild(lair, "LairSocial"), CVUIPanelType::LairSocial);
        GameObject* guild = GuildChild(socialState->GetGameObject(), "LairSocialGuild");
        guildState = State(guild, CVUIPanelType::LairSocialGuild);
        auto* raid = GameObject::Create("GuildRaidTutorialReferences")->AddComponent<Corvane::Tutorials::GuildRaidTutorialReferences>();
        raid->RankingButton = GuildChild(guild, "GuildRankingButton");
        raid->DonationTicket = GuildChild(guild, "DonationTickets");
        raid->GuildRaidButton = GuildChild(guild, "GuildRaidButton");
    }
    void TearDown() override {
        // The manager lets go of its tutorial while it is still the current one. The static
        // pointers are then cleared, because they lead to members and objects of this case.
        manager.Release();
        TutorialManager::Current = nullptr;
        PlayerHandler::SetInstance(nullptr);
        Corvane::UI::CVUIStateMachine::SetInstance(nullptr);
        CVUIState::ResetStatics();
        ServicePipelineFixture::TearDown();
    }

    template <class S>
    S* MakeScript(int steps) {
        GameObject* root = GameObject::Create("Tutorial");
        GameObject* highlight = GuildChild(root, "Highlight");
        // The root is inactive while the script is added and its fields are set, and is activated
        // last, so whatever the script does on waking finds its items, highlight panel and arrow
        // in place.
        root->SetActive(false);
        auto* script = root->AddComponent<S>();
        script->Items = std::vector<InterfaceTutorialScriptItem>(static_cast<std::size_t>(steps));
        script->HighlightPanel = highlight;
        // Only the guild script has an arrow and a back button step, so these lines are compiled
        // for that type alone. Step 4 is the last of the five items its cases ask for, so passing
        // the back step also finishes the tutorial.
        if constexpr (std::is_same_v<S, GuildTutorialScript>) {
            GameObject* arrow = GuildChild(root, "GenericArrow");
            arrow->SetActive(false);
            script->GenericArrowTransform = arrow;
            script->BackButtonStep = 4;
        }
        root->SetActive(true);
        return script;
    }
    // Rounds up to whole frames, so a wait is not cut short by the division: with a frame of 0.02
    // seconds, 0.05 seconds would be 2.5 frames and run as 3.
    static void Wait(float seconds) { TestSupport::EngineFixture::Step(Platform::Mathf::CeilToInt(seconds / DefaultDt)); }
    // A negative current step means the tutorial has not been run yet, so it is started and given
    // its initial delay. After that it moves forward one step at a time, with a second for each
    // change to settle. It does not go back, and the loop ends only on reaching the step, so ask
    // for one below the item count.
    static void To(InterfaceTutorialScript* script, int step) {
        if (script->GetCurrentStep() < 0) {
            script->RunTutorial();
            Wait(script->InitialTutorialDelay + 1.0f);
        }
        while (script->GetCurrentStep() < step) {
            script->NextStep(0.2f);
            Wait(1.0f);
        }
    }
    static std::vector<std::string> Lifted(const InterfaceTutorialScript* script, int step) {
        std::vector<std::string> names;
        // An empty reference gives "(gone)", so a lost button shows up as a readable mismatch
        // instead of a null access.
        for (const auto& object : script->Items[static_cast<std::size_t>(step)].ObjectsToReparent) names.push_back(object ? object->Name() : "(gone)");
        return names;
    }
    void AnswerOk() {
        transport->Enqueue(Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{}), 30));
    }
    // The guild screen entered from the social hub, under the lair's root.
    void EnterTheGuildScreen() {
        // Entered from the outside in, social from lair and then guild from social. The raid step
        // climbs this chain, so a case must call this before walking the raid script to its last
        // step.
        socialState->EnterState(lairState);
        guildState->EnterState(socialState);
    }

    TutorialManager manager;
    PlayerHandler* handler = nullptr;
    Corvane::UI::CVUIStateMachine* machine = nullptr;
    CVUIState* lairState = nullptr;
    CVUIState* socialState = nullptr;
    CVUIState* guildState = nullptr;
    GameObject* backButton = nullptr;
};

TEST_F(GuildTutorialScriptsTest, TheCreationsLiftTheirButtonsIntoTheirSteps) {
    auto* guild = MakeScript<GuildTutorialScript>(5);
    // Both scripts stand side by side and neither is run; the lists are compared as creation left
    // them.
    auto* raid = MakeScript<GuildRaidTutorialScript>(4);
    const struct {
        const char* name;
        const InterfaceTutorialScript* script;
        int step;
        std::vector<std::string> lifted;
    } cases[] = {
        {"guild: its button", guild, 1, {"SocialButton"}},
        {"guild: the back button", guild, 4, {"HubButton"}},
        {"raid: the ranking", raid, 1, {"GuildRankingButton"}},
        {"raid: the donation tickets", raid, 2, {"DonationTickets"}},
        {"raid: its button", raid, 3, {"GuildRaidButton"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Lifted(c.script, c.step), c.lifted);
    }
}

TEST_F(GuildTutorialScriptsTest, AnySwitchOfTheGuildButtonsStatePassesTheGuildStep) {
    auto* script = MakeScript<GuildTutorialScript>(5);
    To(script, 1);
    Wait(0.5f);
    // Neither the state left nor the one entered has anything to do with the guild. The step
    // passes all the same, which shows that it listens for the switch itself and does not look at
    // the panel types.
    lairState->OnSwitchingOutSubstateStart.Call(CVUIPanelType::LairHub, CVUIPanelType::LairBoss);
    Wait(1.0f);
    EXPECT_EQ(script->GetCurrentStep(), 2);
}

TEST_F(GuildTutorialScriptsTest, TheBackStepPassesOnTheNextEnteredStateAndLeavesTheArrowUnderTheBackButton) {
    auto* script = MakeScript<GuildTutorialScript>(5);
    To(script, 4);
    Platform::GameObject* arrow = script->GenericArrowTransform.Get();
    // The arrow was made inactive, so showing now means that the back step turned it on.
    ASSERT_TRUE(arrow->ActiveSelf()) << "the arrow shows the back button";
    machine->OnEnterStateEnd.Call(CVUIPanelType::LairBoss);
    // A short wait on purpose: the back step is the last one, and the arrow goes when the script
    // does, so it is read soon after the event.
    Wait(0.1f);
    EXPECT_FALSE(arrow->ActiveSelf());
    EXPECT_EQ(arrow->GetTransform().Parent()->GetGameObject(), backButton);
}

TEST_F(GuildTutorialScriptsTest, TheGuildFinishSetsTheFlagBeforeTheTutorialCloses) {
    auto* script = MakeScript<GuildTutorialScript>(5);
    To(script, 4);
    // Queued before the event, because entering the state passes the last step and sends the
    // finish request.
    AnswerOk();
    machine->OnEnterStateEnd.Call(CVUIPanelType::LairHub);
    Wait(0.5f);
    ASSERT_EQ(transport->Sent().size(), 1u);
    EXPECT_NE(transport->Sent()[0]->Data().Url.find("api/player/finish_guild_tutorial"), std::string::npos);
    EXPECT_TRUE(handler->Player->FinishedGuildTutorial);
}

TEST_F(GuildTutorialScriptsTest, TheRaidStepListensTwoLevelsAboveTheGuildScreen) {
    EnterTheGuildScreen();
    auto* script = MakeScript<GuildRaidTutorialScript>(4);
    To(script, 3);
    EXPECT_EQ(script->ListenedState(), lairState);
    // The social state lies between the guild screen and the state being listened to. A script
    // that climbed one level instead of two would take this switch as its own and finish too
    // early.
    socialState->OnSwitchingOutSubstateStart.Call(CVUIPanelType::LairSocialGuild, CVUIPanelType::LairSocial);
    Wait(1.0f);
    EXPECT_EQ(script->GetCurrentStep(), 3) << "the hub's own switches are not the raid's";
    AnswerOk();
    // The same kind of event one level higher is the one that counts: guild to social to lair
    // makes the two levels. Step 3 is the last of four, so this finishes the tutorial and sends
    // its request.
    lairState->OnSwitchingOutSubstateStart.Call(CVUIPanelType::LairSocial, CVUIPanelType::LairGuildRaidWorldMap);
    Wait(1.5f);
    ASSERT_EQ(transport->Sent().size(), 1u);
    EXPECT_NE(transport->Sent()[0]->Data().Url.find("api/player/finish_guild_raid_tutorial"), std::string::npos);
    EXPECT_TRUE(handler->Player->FinishedGuildRaidTutorial);
}

// A screen without the tutorial's holder: the holder's line is logged and the tutorial ends at its
// first step, unrecorded, for its steps would wait on controls it cannot name.
TEST_F(GuildTutorialScriptsTest, WithoutTheirHoldersBothTutorialsEndAtTheirFirstStepUnrecorded) {
    // The class skills holder stays, so the guild tutorial still has its back button; missing its
    // own holder alone is enough to end it.
    Platform::Object::Destroy(Platform::Object::FindObjectOfType<Corvane::Tutorials::GuildTutorialReferences>()->GetGameObject());
    Platform::Object::Destroy(Platform::Object::FindObjectOfType<Corvane::Tutorials::GuildRaidTutorialReferences>()->GetGameObject());
    Step();
    EnterTheGuildScreen();
    struct Case {
        const char* name;
        bool raid;
        // A pointer to member lets one loop read a different finished flag for each tutorial.
        bool Corvane::Players::Player::*flag;
    };
    const Case cases[] = {
        {"guild", false, &Corvane::Players::Player::FinishedGuildTutorial},
        {"guild raid", true, &Corvane::Players::Player::FinishedGuildRaidTutorial},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cast gives both branches of the conditional the same base type; the two script types
        // would not convert to each other.
        InterfaceTutorialScript* script = c.raid ? static_cast<InterfaceTutorialScript*>(MakeScript<GuildRaidTutorialScript>(4))
                                                 : MakeScript<GuildTutorialScript>(5);
        // Closing destroys the script during the wait below, so the outcome is read through a
        // reference that turns null and not through the plain pointer.
        const Platform::ObjectRef<InterfaceTutorialScript> kept(script);
        script->RunTutorial();
        Wait(script->InitialTutorialDelay + 1.0f);
        EXPECT_EQ(kept.Get(), nullptr) << "closed";
        EXPECT_FALSE((*handler->Player).*c.flag);
        EXPECT_TRUE(transport->Sent().empty());
        EXPECT_EQ(machine->OnEnterStateEnd.Count(), 0);
        // The manager is freed after each row so that the next tutorial starts without the closed
        // one in its way.
        manager.Release();
    }
}

TEST_F(GuildTutorialScriptsTest, ScriptsGoneLeaveTheirListsAndTheArrow) {
    auto* guild = MakeScript<GuildTutorialScript>(5);
    To(guild, 4);
    Platform::ObjectRef<GameObject> arrow(guild->GenericArrowTransform.Get());
    ASSERT_EQ(machine->OnEnterStateEnd.Count(), 1);
    // The arrow stands under the back button, not under the template.
    arrow->GetTransform().SetParent(&backButton->GetTransform());
    Platform::Object::Destroy(guild->GetGameObject());
    Step();
    EXPECT_EQ(machine->OnEnterStateEnd.Count(), 0);
    EXPECT_EQ(arrow.Get(), nullptr) << "no tutorial arrow is left under the lair's button";
    // With the list empty this reaches nothing; a handler left on it would run on a destroyed
    // script.
    machine->OnEnterStateEnd.Call(CVUIPanelType::LairHub);

    EnterTheGuildScreen();
    auto* raid = MakeScript<GuildRaidTutorialScript>(4);
    To(raid, 3);
    // One handler before the destruction and none after it shows that the raid script takes itself
    // off a list belonging to a state that lives on.
    ASSERT_EQ(lairState->OnSwitchingOutSubstateStart.Count(), 1);
    Platform::Object::Destroy(raid->GetGameObject());
    Step();
    EXPECT_EQ(lairState->OnSwitchingOutSubstateStart.Count(), 0);
    lairState->OnSwitchingOutSubstateStart.Call(CVUIPanelType::LairSocial, CVUIPanelType::LairGuildRaidWorldMap);
}

}  // namespace
