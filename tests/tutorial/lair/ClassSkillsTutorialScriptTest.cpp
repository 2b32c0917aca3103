// The class-skills tutorial over the lair and its skill tree: the lair's two switches it waits for,
// the two passive purchases and the active unlock that move it on, the learn button's arrow, the
// three choices made again on the server after the recorded finish, and a script that goes mid-run.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "items/bosses/BossInformation.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/base/ReturnPackage.h"
#include "net/service/PlayerService.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "player/platform/ClassSkillsPostTutorialEventTracker.h"
#include "screens/lair/ClassSkillsPanel.h"
#include "screens/lair/NavigationBarButton.h"
#include "support/ServicePipelineFixture.h"
#include "tutorial/TutorialScriptFixture.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/engine/TutorialUtil.h"
#include "tutorial/lair/ClassSkillsTutorialReferences.h"
#include "tutorial/lair/LairTutorialTemplateTypes.h"
#include "tutorial/lair/ClassSkillsTutorialScript.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"

namespace {

using Corvane::Players::PlayerHandler;
using Corvane::Tutorials::ClassSkillsTutorialReferences;
using Corvane::Tutorials::ClassSkillsTutorialScript;
using Corvane::Tutorials::InterfaceTutorialScriptItem;
using Corvane::Tutorials::TutorialManager;
using Corvane::UI::CVUIPanelType;
using Platform::GameObject;

class ClassSkillsTutorialScriptTest : public TestSupport::TutorialScriptFixture<TestSupport::ServicePipelineFixture> {
protected:
    void SetUp() override {
        TutorialScriptFixture::SetUp();
        handler = GameObject::Create("PlayerHandler")->AddComponent<PlayerHandler>();
        handler->Player->Id = "me";
        auto boss = std::make_shared<Corvane::Units::Items::BossInformation>();
        boss->Id = 42;
        handler->Player->Bosses.push_back(boss);
        handler->Player->SetCurrentBoss(boss);
        PlayerHandler::SetInstance(handler);
        GameObject* lair = GameObject::Create("Lair");
        lairState = lair->AddComponent<Corvane::UI::CVUIState>();
        GameObject* bossScreen = GameObject::Create("LairBoss");
        bossScreen->GetTransform().SetParent(&lair->GetTransform());
        bossState = bossScreen->AddComponent<Corvane::UI::CVUIState>();
        panel = GameObject::Create("LairBossClassSkills")->AddComponent<Corvane::Lair::ClassSkillsPanel>();
        auto* holder = GameObject::Create("ClassSkillsTutorialReferences")->AddComponent<ClassSkillsTutorialReferences>();
        holder->BossButton = {Button("BossButton", lair, lairState)};
        holder->BuyButton = Button("SkillUnlockButton", panel->GetGameObject(), nullptr);
        holder->ResetButton = Button("SkillResetButton", panel->GetGameObject(), nullptr);
        holder->PassiveSkills = {Button("SkillNode3", panel->GetGameObject(), nullptr), Button("SkillNode4", panel->GetGameObject(), nullptr)};
        holder->ActiveSkills = {Button("SkillNode0", panel->GetGameObject(), nullptr)};
        holder->BackButton = Button("HubButton", lair, lairState);
        references = holder;
    }
    void TearDown() override {
        PlayerHandler::SetInstance(nullptr);
        TutorialScriptFixture::TearDown();
    }

    // A lair button; one given a state switches it, as the lair's navigation bar buttons do.
    static GameObject* Button(const char* name, GameObject* parent, Corvane::UI::CVUIState* switches) {
        GameObject* button = GameObject::Create(name);
        button->GetTransform().SetParent(&parent->GetTransform());
        if (switches != nullptr) button->AddComponent<Corvane::Lair::NavigationBarButton>()->ParentState = switches;
        return button;
    }

    // The default indexes, a step each, and the tutorial's arrows.
    ClassSkillsTutorialScript* MakeScript() {
        return TutorialScriptFixture::MakeScript<ClassSkillsTutorialScript>("ClassSkillsTutorial", 17, [](ClassSkillsTutorialScript& script, GameObject& root) {
            script.UnlockButtonArrow = InactiveChild(root, "UnlockButtonArrow");
            script.PassiveHilightArrow = InactiveChild(root, "PassiveHilightArrow");
            script.ActiveSkillArrow = InactiveChild(root, "ActiveSkillArrow");
            script.GenericArrowTransform = InactiveChild(root, "GenericArrow");
        });
    }
    // The panel's events as the tree raises them after the mock's answers.
    void Buy(int skillId) {
        panel->OnSkillSelected.Call(skillId);
        panel->OnPassiveSkillUpgrade.Call(skillId);
        Wait(1.0f);
    }
    // Answers the request sent `index`-th, then lets the answer reach its callback.
    void AnswerSent(std::size_t index) {
        transport->Answer(index, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{})));
        for (int i = 0; i < 6; ++i) TestSupport::EngineFixture::Step();
    }
    std::vector<std::string> SentUrls() const {
        std::vector<std::string> urls;
        for (std::size_t i = 0; i < transport->SentCount(); ++i) urls.push_back(transport->SentAt(i).Data().Url);
        return urls;
    }
    bool Active(const char* name) const {
        const GameObject* object = GameObject::Find(name);
        return object != nullptr && object->ActiveSelf();
    }

    PlayerHandler* handler = nullptr;
    Corvane::UI::CVUIState* lairState = nullptr;
    Corvane::UI::CVUIState* bossState = nullptr;
    Corvane::Lair::ClassSkillsPanel* panel = nullptr;
    ClassSkillsTutorialReferences* references = nullptr;
};

// While the inventory is locked the boss screen opens on the skill tree: the step after the boss
// button is read, and a switch of the boss screen's own moves it no further.
TEST_F(ClassSkillsTutorialScriptTest, TheBossButtonAdvancesOnTheSwitchToTheBossScreenAndTheTreeIsThenRead) {
    ExpectTheBossButtonThenAReadingStep(MakeScript(), *lairState, *bossState, false);
}

// The back step is heard as the entry of whatever state the back press opens, not as one switch:
// the arrow points up at the lifted back button meanwhile.
TEST_F(ClassSkillsTutorialScriptTest, TheBackStepMovesOnAtWhicheverStateFinishesEnteringNext) {
    auto* machine = GameObject::Create("StateMachine")->AddComponent<Corvane::UI::CVUIStateMachine>();
    Corvane::UI::CVUIStateMachine::SetInstance(machine);
    ClassSkillsTutorialScript* script = MakeScript();
    To(script, 13);
    ASSERT_EQ(script->GetCurrentStep(), 13);
    EXPECT_EQ(GameObject::Find("HubButton")->GetTransform().Parent(), &script->HighlightPanel->GetTransform());
    EXPECT_TRUE(script->GenericArrowTransform->ActiveSelf());
    const int listening = machine->OnEnterStateEnd.Count();
    EXPECT_GE(listening, 1);
    machine->OnEnterStateEnd.Call(CVUIPanelType::LairQuests);
    Wait(1.0f);
    EXPECT_EQ(script->GetCurrentStep(), 14);
    EXPECT_EQ(machine->OnEnterStateEnd.Count(), listening - 1) << "heard once";
    Platform::Object::DestroyImmediate(script->GetGameObject());
    // A script gone on its back step leaves the machine's list: the entry that follows reaches nothing.
    ClassSkillsTutorialScript* gone = MakeScript();
    To(gone, 13);
    ASSERT_EQ(gone->GetCurrentStep(), 13);
    ASSERT_EQ(machine->OnEnterStateEnd.Count(), listening);
    Platform::Object::Destroy(gone->GetGameObject());
    Step();
    EXPECT_EQ(machine->OnEnterStateEnd.Count(), listening - 1);
    machine->OnEnterStateEnd.Call(CVUIPanelType::LairHub);
    Corvane::UI::CVUIStateMachine::SetInstance(nullptr);
}

// The play press opens the level before the tutorial ends: the opening must reach the server, which
// pays the level only when it saw it opened.
TEST_F(ClassSkillsTutorialScriptTest, ThePlayStepSwitchesTheMockOffBeforeThePressOpensTheLevel) {
    ClassSkillsTutorialScript* script = MakeScript();
    To(script, 15);
    EXPECT_TRUE(Assets::Scripts::Service::PlayerService::Instance()->Mock());
    To(script, 16);
    EXPECT_FALSE(Assets::Scripts::Service::PlayerService::Instance()->Mock());
    EXPECT_FALSE(script->Finished());
}

TEST_F(ClassSkillsTutorialScriptTest, TheSecondPassivePurchaseAdvancesAndTheLearnArrowShowsOnEachSelectionUntilTheUnlock) {
    ClassSkillsTutorialScript* script = MakeScript();
    To(script, 10);
    Buy(7);
    EXPECT_EQ(script->GetCurrentStep(), 10) << "one purchase does not advance";
    EXPECT_TRUE(Active("UnlockButtonArrow"));
    Buy(8);
    EXPECT_EQ(script->GetCurrentStep(), 11);
    EXPECT_FALSE(Active("UnlockButtonArrow"));
    panel->OnPassiveSkillUpgrade.Call(9);
    EXPECT_EQ(script->PassivePurchases(), 2) << "a later purchase is no longer counted";
    EXPECT_TRUE(Active("ActiveSkillArrow"));
    panel->OnSkillSelected.Call(3);
    Wait(1.0f);
    EXPECT_EQ(script->GetCurrentStep(), 12);
    EXPECT_TRUE(Active("UnlockButtonArrow")) << "the selection still points at the learn button";
    panel->OnActiveSkillUnlock.Call(3);
    Wait(1.0f);
    EXPECT_EQ(script->GetCurrentStep(), 13);
    EXPECT_FALSE(Active("UnlockButtonArrow"));
    EXPECT_FALSE(Active("ActiveSkillArrow"));
    EXPECT_EQ(script->ChosenSkills(), (std::array<int, 3>{7, 8, 3}));
    panel->OnSkillSelected.Call(4);
    EXPECT_FALSE(Active("UnlockButtonArrow")) << "the selection handler went with the unlock";
}

// The finish is recorded first; its answer makes the three choices again, one after the other's
// answer: the active unlock always between the two passive ones.
TEST_F(ClassSkillsTutorialScriptTest, TheChoicesAreMadeAgainOnTheServerAfterTheRecordedFinish) {
    struct Case {
        const char* Name;
        int first;
        int second;
        const char* last;
    };
    const Case cases[] = {{"one skill twice", 7, 7, "http://game.test/api/player/upgrade_passive_skill"},
                          {"two skills", 7, 8, "http://game.test/api/player/unlock_passive_skill"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        transport->Clear();
        handler->Player->FinishedClassSkillTutorial = false;
        ClassSkillsTutorialScript* script = MakeScript();
        To(script, 10);
        Buy(c.first);
        Buy(c.second);
        panel->OnSkillSelected.Call(3);
        Wait(1.0f);
        panel->OnActiveSkillUnlock.Call(3);
        Wait(1.0f);
        ASSERT_EQ(script->GetCurrentStep(), 13);
        // The closing steps, pressed past.
        To(script, 16);
        script->NextStep(0.2f);
        ASSERT_TRUE(script->Finished());
        ASSERT_EQ(SentUrls(), std::vector<std::string>{"http://game.test/api/player/finish_class_skill_tutorial"});
        AnswerSent(0);
        EXPECT_TRUE(handler->Player->FinishedClassSkillTutorial);
        ASSERT_EQ(SentUrls().size(), 2u) << "the first choice goes out with the recorded finish";
        // The template goes while the choices are still being sent: they go on without it.
        Platform::Object::DestroyImmediate(script->GetGameObject());
        AnswerSent(1);
        AnswerSent(2);
        EXPECT_EQ(SentUrls(), (std::vector<std::string>{"http://game.test/api/player/finish_class_skill_tutorial",
                                                       "http://game.test/api/player/unlock_passive_skill",
                                                       "http://game.test/api/player/unlock_active_skill", c.last}));
        EXPECT_FALSE(Assets::Scripts::Service::PlayerService::Instance()->Mock());
    }
}

TEST_F(ClassSkillsTutorialScriptTest, TheFinishLeavesTheSkillsTrackerOnThePostTutorialObjectPastTheTemplate) {
    ClassSkillsTutorialScript* script = MakeScript();
    ASSERT_EQ(GameObject::Find("PostTutorialEventTracker"), nullptr);
    To(script, 16);
    script->NextStep(0.2f);
    ASSERT_TRUE(script->Finished());
    Platform::Object::DestroyImmediate(script->GetGameObject());
    GameObject* tracker = GameObject::Find("PostTutorialEventTracker");
    ASSERT_NE(tracker, nullptr);
    EXPECT_NE(tracker->GetComponent<Corvane::Analytics::ClassSkillsPostTutorialEventTracker>(), nullptr);
    EXPECT_EQ(GameObject::Find("ClassSkillsPostTutorialEventTracker"), nullptr);
}

// The tracker is a template type of the lair tutorials as well: an object authored with it under its
// name carries one.
TEST_F(ClassSkillsTutorialScriptTest, ATemplateNamingTheSkillsTrackerCarriesOne) {
    Corvane::Tutorials::LairTutorialTemplateTypes::Register();
    const nlohmann::json document = {
        {"objects", nlohmann::json::array({{{"name", "AuthoredTracker"},
                                            {"components", nlohmann::json::array({{{"type", "ClassSkillsPostTutorialEventTracker"}}})}}})}};
    auto parsed = Platform::SceneTemplate::Parse(document, "AuthoredTracker");
    ASSERT_TRUE(parsed.Asset) << parsed.Error;
    GameObject* made = parsed.Asset->Instantiate();
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made->GetComponent<Corvane::Analytics::ClassSkillsPostTutorialEventTracker>(), nullptr);
    Platform::Object::DestroyImmediate(made);
}

TEST_F(ClassSkillsTutorialScriptTest, AScriptDestroyedMidRunLeavesNoHandlerNorArrowAndGivesItsWidgetsBack) {
    ClassSkillsTutorialScript* script = MakeScript();
    To(script, 10);
    GameObject* buy = GameObject::Find("SkillUnlockButton");
    ASSERT_EQ(buy->GetTransform().Parent(), &script->HighlightPanel->GetTransform());
    // The arrow left pointing at a lair button, as the closing steps leave it.
    Corvane::Tutorials::TutorialUtil::SetGenericArrowToTarget(script->GenericArrowTransform.Get(), GameObject::Find("HubButton"), {}, {}, 0);
    Platform::Object::Destroy(script->GetGameObject());
    Wait(0.1f);
    ASSERT_NE(GameObject::Find("SkillUnlockButton"), nullptr);
    EXPECT_EQ(buy->GetTransform().Parent(), &panel->GetGameObject()->GetTransform());
    EXPECT_EQ(GameObject::Find("GenericArrow"), nullptr);
    panel->OnSkillSelected.Call(3);
    panel->OnPassiveSkillUpgrade.Call(3);
    lairState->OnSwitchingOutSubstateStart.Call(CVUIPanelType::None, CVUIPanelType::LairBoss);
    EXPECT_FALSE(Assets::Scripts::Service::PlayerService::Instance()->Mock());
}

TEST_F(ClassSkillsTutorialScriptTest, WithoutItsReferencesTheScriptLogsAndLiftsNothing) {
    Platform::Object::DestroyImmediate(references->GetGameObject());
    ClassSkillsTutorialScript* script = MakeScript();
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error,
                                            "Class Skills Tutorial References were not found! They should already be on the scene!"));
    for (const auto& item : script->Items) EXPECT_TRUE(item.ObjectsToReparent.empty());
}

}  // namespace
