// The dynamic skill tutorial inside a ball level: every unit stands paused from its creation to its
// finish (or its going), the skill button named by the level's holder is lifted at its step, the
// ball's arrow shows at the second step and hides at the third, and the finish leaves only its local
// mark.

#include <gtest/gtest.h>

#include "level/flow/scene/SoccerBallServices.h"
#include "level/presentation/effects/ArrowGizmo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/MeleeUnitSettings.h"
#include "support/TestMeleeUnit.h"
#include "support/UnitLevelFixture.h"
#include "tutorial/TutorialScriptFixture.h"
#include "tutorial/lair/DynamicSkillTutorialReferences.h"
#include "tutorial/lair/DynamicSkillTutorialScript.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/UnitRegister.h"
#include "units/npc/encounters/soccer/BallController.h"
#include "units/npc/encounters/soccer/BallUnit.h"

namespace {

using Corvane::Gameplay::Unit::EntityStatus;
using Corvane::Gameplay::Unit::StatusUtil;
using Corvane::Gameplay::Unit::Teams;
using Corvane::Gameplay::Unit::UnitRegister;
using Corvane::Gameplay::Unit::Encounters::BallController;
using Corvane::Gameplay::Unit::Encounters::BallUnit;
using Corvane::Tutorials::DynamicSkillTutorialReferences;
using Corvane::Tutorials::DynamicSkillTutorialScript;
using Platform::GameObject;

// Sets up a ball level with one registered hero, a ball carrying a hidden arrow, and a skill
// button sitting in a bar. The references component names the button, and the script turns that
// name into the object it lifts to its highlight panel. The tests walk the three steps and watch
// the hero's paused status, the button's parent, the arrow's active state and the stored mark.
// What the script changes in the scene must be undone both when it finishes and when it is
// destroyed early.
class DynamicSkillTutorialScriptTest : public TestSupport::TutorialScriptFixture<TestSupport::UnitLevelFixture> {
protected:
    void SetUp() override {
        TutorialScriptFixture::SetUp();
        // The stored preferences outlive a test, so they are wiped for the mark to read as 0 until
        // a script finishes.
        Platform::PlayerPrefs::DeleteAll();
        // The ball services go in before the controller is set up, and TearDown takes the two away
        // in the opposite order.
        Corvane::Level::SoccerBallServices::Install();
        BallController::Setup();
        BallUnit* ball = GameObject::Create("Ball")->AddComponent<BallUnit>();
        arrow = GameObject::Create("BallArrow");
        arrow->GetTransform().SetParent(&ball->GetGameObject()->GetTransform());
        arrow->AddComponent<Corvane::Gameplay::Gizmos::ArrowGizmo>();
        // Starts hidden, so that seeing it active at step 1 can be put down to the script.
        arrow->SetActive(false);
        BallController::Instance()->AddEntity(*ball);
        hero = TestSupport::MakeMeleeUnit({.Name = "Hero", .Team = Teams::HeroesTeam, .Position = {0, 0, 0}, .Health = 100, .Damage = 5});
        // The hero stands for the level's units in the pause checks, so it has to be in the
        // register before a script is made.
        UnitRegister::RegisterEntity(hero->Components.Unit);
        GameObject* bar = GameObject::Create("SkillBar");
        skillButton = GameObject::Create("KickSkillItem");
        // The button needs a parent of its own, because the tests check that it leaves the bar for
        // the highlight panel and later returns to it.
        skillButton->GetTransform().SetParent(&bar->GetTransform());
        references = GameObject::Create("DynamicSkillTutorialReferences")->AddComponent<DynamicSkillTutorialReferences>();
        references->SkillItemIndex = 0;
        // The link to the button is its object's name, so this text must equal the name given at
        // creation. The index 0 above makes step 0 the one that lifts it.
        references->SkillButtonName = "KickSkillItem";
        // Pointing elsewhere: the arrow keeps to steps 1 and 2 whatever it says.
        references->BallArrowItemIndex = 2;
        // Runs one frame, so the new objects are settled before a test makes its script.
        Step();
    }
    void TearDown() override {
        BallController::Release();
        Corvane::Level::SoccerBallServices::Uninstall();
        TutorialScriptFixture::TearDown();
    }
    DynamicSkillTutorialScript* MakeScript() { return TutorialScriptFixture::MakeScript<DynamicSkillTutorialScript>("DynamicSkillTutorial", 3); }
    bool HeroPaused() const { return StatusUtil::HasStatus(hero->Components.Status, EntityStatus::Paused); }

    GameObject* arrow = nullptr;
    GameObject* skillButton = nullptr;
    TestSupport::TestMeleeUnit* hero = nullptr;
    DynamicSkillTutorialReferences* references = nullptr;
};

TEST_F(DynamicSkillTutorialScriptTest, TheUnitsStayPausedWhileTheSkillButtonAndTheBallsArrowShowUntilTheFinish) {
    DynamicSkillTutorialScript* script = MakeScript();
    EXPECT_TRUE(HeroPaused()) << "paused from the creation";
    To(script, 0);
    ASSERT_EQ(script->GetCurrentStep(), 0);
    // By step 0 the script has filled both references itself: the button found by name, and the
    // arrow found under the ball, which SetUp never assigned here.
    EXPECT_EQ(references->SkillButtonReference.Get(), skillButton);
    EXPECT_EQ(references->BallArrowReference.Get(), arrow);
    EXPECT_EQ(skillButton->GetTransform().Parent(), &script->HighlightPanel->GetTransform());
    EXPECT_FALSE(arrow->ActiveSelf());
    struct Row {
        int step;
        bool arrowShown;
    };
    // The pause is checked at each step as well as the arrow, since a change of step must not let
    // the units go.
    for (const Row& row : {Row{1, true}, Row{2, false}}) {
        SCOPED_TRACE(row.step);
        To(script, row.step);
        ASSERT_EQ(script->GetCurrentStep(), row.step);
        EXPECT_EQ(arrow->ActiveSelf(), row.arrowShown);
        EXPECT_TRUE(HeroPaused());
    }
    EXPECT_EQ(Platform::PlayerPrefs::GetInt("WORLDCUP_TUTORIAL", 0), 0);
    // The finish may destroy the script, which would leave the plain pointer dangling. The
    // reference reads as null in that case, so the check below accepts either a destroyed script
    // or one that reports itself finished.
    const Platform::ObjectRef<DynamicSkillTutorialScript> kept(script);
    script->NextStep(0.2f);
    Wait(1.0f);
    ASSERT_TRUE(kept.Get() == nullptr || kept->Finished());
    EXPECT_FALSE(HeroPaused());
    EXPECT_EQ(Platform::PlayerPrefs::GetInt("WORLDCUP_TUTORIAL", 0), 1);
}

TEST_F(DynamicSkillTutorialScriptTest, AScriptGoneUnfinishedLeavesNoUnitPaused) {
    DynamicSkillTutorialScript* script = MakeScript();
    To(script, 1);
    ASSERT_TRUE(HeroPaused());
    // The script is dropped at step 1, with the button lifted and the hero paused, so its going
    // has both to undo. The wait lets the destruction take effect before the checks.
    Platform::Object::Destroy(script->GetGameObject());
    Wait(0.1f);
    EXPECT_FALSE(HeroPaused());
    EXPECT_EQ(skillButton->GetTransform().Parent(), &GameObject::Find("SkillBar")->GetTransform()) << "the button goes back to its bar";
    // The mark belongs to the finish, so a tutorial broken off midway leaves the device without
    // it.
    EXPECT_EQ(Platform::PlayerPrefs::GetInt("WORLDCUP_TUTORIAL", 0), 0);
}

TEST_F(DynamicSkillTutorialScriptTest, WithoutItsReferencesTheScriptLogsAndLiftsNothing) {
    Platform::Object::DestroyImmediate(references->GetGameObject());
    DynamicSkillTutorialScript* script = MakeScript();
    // Goes on to the step that would lift the button, so the check covers a running script and not
    // just its creation.
    To(script, 0);
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error,
                                            "Dynamic Skill Tutorial References were not found! They should already be on the scene!"));
    for (const auto& item : script->Items) EXPECT_TRUE(item.ObjectsToReparent.empty());
}

}  // namespace
