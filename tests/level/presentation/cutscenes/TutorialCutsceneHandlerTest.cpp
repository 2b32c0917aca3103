/*
 * Plays cutscenes through the tutorial's handler and watches two records: the stages it reports
 * and the calls it makes on the recording services. A cutscene goes from Preparing through a state
 * switch to Started, and then frame time carries it to Finished, with the boss paused for the
 * whole stretch. The fixture readies the health bars, the tutorial controller and the boss before
 * it creates the handler. The last test leaves playback aside and creates the handler from a scene
 * template.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "level/presentation/PresentationTemplateTypes.h"
#include "level/presentation/cutscenes/InitialTutorialCutsceneHandler.h"
#include "level/presentation/hud/HealthBarController.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/cutscene/CutsceneSequence.h"
#include "support/PresentationFixture.h"
#include "support/RecordingCutsceneServices.h"
#include "support/TestBoss.h"
#include "units/boss/controllers/BossController.h"
#include "units/boss/controllers/InitialTutorialBossController.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/EntityStatus.h"

using namespace Corvane::Gameplay;
using Cutscenes::CutsceneEntry;
using Cutscenes::CutsceneStage;
using Cutscenes::InitialTutorialCutsceneHandler;
using UI::InGame::HealthBar::HealthBarController;

namespace {

class TutorialCutsceneHandlerTest : public TestSupport::PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        Platform::GameObject* bars = Platform::GameObject::Create("HealthBarsParent");
        bars->AddComponent<Platform::UI::Panel>();
        HealthBarController::Setup(bars, 4.0f);
        Unit::Controllers::InitialTutorialBossController::Setup();
        boss = TestSupport::MakeTestBoss({.Controller = Unit::Bosses::BossController::Player, .SetUp = false}, {});
        Unit::Controllers::BossController::Instance()->AddEntity(*boss);
        Frames(2);
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // with a boss the tutorial controller does not recognise as the player's.
        ASSERT_EQ(Unit::Controllers::InitialTutorialBossController::PlayerControlledBoss(), boss);
        handler = Platform::GameObject::Create("CutsceneHandler")->AddComponent<InitialTutorialCutsceneHandler>();
        // The address is registered so that events land in the fixture's own log, where the tests
        // read them.
        handler->onCutsceneEvent.Register(&stages);
    }
    void TearDown() override {
        // Released in the reverse order of SetUp: the tutorial controller first, then the health
        // bars it was set up after.
        Unit::Controllers::InitialTutorialBossController::Release();
        HealthBarController::Release();
        PresentationFixture::TearDown();
    }
    // Entries are played by their position, so the first one added is the one PlayCutscene(0)
    // starts. The returned reference points into the handler's list, and adding another entry may
    // invalidate it.
    CutsceneEntry& AddCutscene(float duration) {
        Platform::GameObject* go = Platform::GameObject::Create("cutscene");
        go->SetActive(false);
        auto* sequence = go->AddComponent<Platform::CutsceneSequence>();
        sequence->Duration = duration;
        CutsceneEntry entry;
        entry.Sequence = sequence;
        handler->Cutscenes.push_back(entry);
        return handler->Cutscenes.back();
    }
    // Reads the status on the boss itself, which keeps a pause of the boss distinct from a "pause"
    // call in the service log.
    bool BossPaused() const { return Unit::StatusUtil::HasStatus(boss->StatusComponent, Unit::EntityStatus::Paused); }
    struct StageLog {
        std::vector<CutsceneStage> seen;
        void operator()(CutsceneStage s) { seen.push_back(s); }
    };

    TestSupport::RecordingCutsceneServices services;
    Unit::Bosses::Boss* boss = nullptr;
    InitialTutorialCutsceneHandler* handler = nullptr;
    StageLog stages;
};

TEST_F(TutorialCutsceneHandlerTest, ACutscenePausesTheTutorialBossAndSwitchesTheTutorialsOwnStateThenRestores) {
    AddCutscene(1.0f);
    // Holds the switch open until BeginSwitch, so the moment between asking for it and getting it
    // can be examined.
    services.switchesAtOnce = false;
    ASSERT_TRUE(handler->PlayCutscene(0));
    EXPECT_TRUE(BossPaused()) << "the tutorial boss stops before the switch is asked for";
    EXPECT_EQ(services.calls, (std::vector<std::string>{"tutorial empty state"})) << "not the level's state, not the level's pause";
    EXPECT_EQ(stages.seen, (std::vector<CutsceneStage>{CutsceneStage::Preparing}));
    services.BeginSwitch();
    EXPECT_EQ(services.calls, (std::vector<std::string>{"tutorial empty state", "tutorial stop listening", "skip label"}));
    EXPECT_EQ(stages.seen.back(), CutsceneStage::Started);
    // The extra 0.1 s over the 1.0 s duration leaves room for frame steps.
    Run(1.1f);
    EXPECT_EQ(stages.seen.back(), CutsceneStage::Finished);
    EXPECT_FALSE(BossPaused());
    // Goes through the whole log, including calls made while finishing. Whole strings are
    // compared, so "tutorial empty state" does not count as "empty state".
    for (const std::string& call : services.calls) {
        EXPECT_NE(call, "pause");
        EXPECT_NE(call, "unpause");
        EXPECT_NE(call, "empty state");
    }
}

TEST_F(TutorialCutsceneHandlerTest, ARefusedSwitchStillPlaysTheCutsceneAndUnpausesAtItsEnd) {
    AddCutscene(0.5f);
    services.refuseSwitch = true;
    ASSERT_TRUE(handler->PlayCutscene(0));
    // Started is reported without any BeginSwitch: a refusal does not leave the handler waiting.
    EXPECT_EQ(stages.seen.back(), CutsceneStage::Started);
    EXPECT_TRUE(BossPaused());
    Run(0.6f);
    EXPECT_EQ(stages.seen.back(), CutsceneStage::Finished);
    EXPECT_FALSE(BossPaused());
}

TEST_F(TutorialCutsceneHandlerTest, ATemplateNamingTheTutorialCutscenePlayerLoads) {
    // The template names its component by type, so the types are registered before the text is
    // parsed.
    UI::InGame::HealthBar::PresentationTemplateTypes::Register();
    auto parsed = Platform::SceneTemplate::Parse(
        nlohmann::json::parse(R"({"objects": [{"name": "Cutscenes", "components": [{"type": "InitialTutorialCutsceneHandler"}]}]})"),
        "tutorial/Cutscenes");
    ASSERT_TRUE(parsed) << parsed.Error;
    // A successful parse shows only that the text was accepted. Instantiating it shows that the
    // component is really created.
    EXPECT_NE(parsed.Asset->Instantiate()->GetComponent<InitialTutorialCutsceneHandler>(), nullptr);
}

}  // namespace
