// The bosses at a won level's end: the player's boss cheers half a second after the victory screen
// opens (its trigger and the victory effect at its feet, at its scale), not on an endless level, and
// the hired boss is stopped and stands at its placeholder of the victory camera, also when no
// player's boss is left.

#include <gtest/gtest.h>

#include <memory>

#include "level/flow/Level.h"
#include "level/flow/scene/GameplaySceneConfig.h"
#include "level/flow/scene/LevelManager.h"
#include "level/presentation/cameras/CameraFollow.h"
#include "level/presentation/effects/GfxStaticIds.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Object.h"
#include "player/handler/PlayerHandler.h"
#include "screens/map/results/EndGamePanelVictory.h"
#include "support/PresentationFixture.h"
#include "support/SceneDefaultEffectPool.h"
#include "support/TestBoss.h"
#include "units/boss/controllers/AIBossController.h"
#include "units/boss/controllers/BossController.h"

namespace {

using Corvane::GUI::Panels::EndGamePanelVictory;
using Corvane::Gameplay::Gfx::GfxUtil;
using Corvane::Gameplay::Unit::Controllers::AIBossController;
using Corvane::Gameplay::Unit::Controllers::BossController;
using Corvane::Level::LevelManager;
using Platform::GameObject;
using Platform::Vector3;

class VictoryBossTest : public TestSupport::PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        handler = GameObject::Create("PlayerHandler")->AddComponent<Corvane::Players::PlayerHandler>();
        Corvane::Players::PlayerHandler::SetInstance(handler);
        cheer = RegisterScenePool(EffectTemplate("Cheer", Corvane::Gameplay::Gfx::GfxStaticIds::EndLevelVictory), 2);
        menu.table = SceneEffectPools();
        GfxUtil::SetDefaultPool(&menu);
        LevelManager::CurrentLevel = &level;
        Corvane::Level::GameplaySceneConfig::Success() = true;
        BossController::Setup();
        AIBossController::Setup();
    }
    void TearDown() override {
        AIBossController::Release();
        BossController::Release();
        Corvane::Level::GameplaySceneConfig::Success() = false;
        LevelManager::CurrentLevel = nullptr;
        GfxUtil::UnsetDefaultPool();
        Corvane::Players::PlayerHandler::SetInstance(nullptr);
        PresentationFixture::TearDown();
    }
    TestSupport::TestBoss* PlayerBoss() {
        auto* boss = TestSupport::MakeTestBoss({.Controller = Corvane::Gameplay::Unit::Bosses::BossController::Player,
                                                .Position = Vector3(3, 0, 4), .Scale = 1.5f, .SetUp = false},
                                               {});
        boss->GetGameObject()->GetTransform().SetLocalScale(Vector3(1.5f, 1.5f, 1.5f));
        BossController::Instance()->AddEntity(*boss);
        Frames(2);
        boss->AnimationComponent.Animator = boss->GetGameObject()->GetComponent<Platform::Animator>();
        // The test boss keeps no journal of its animator by default; the cheer is read from it.
        boss->AnimationComponent.Animator->RecordJournal = true;
        return boss;
    }
    bool Cheered(const TestSupport::TestBoss& boss) const {
        const float cheerHash = static_cast<float>(Platform::Animator::StringToHash("Cheer"));
        for (const auto& call : boss.AnimationComponent.Animator->Journal()) {
            if (call.Op == Platform::AnimatorCall::Kind::SetTrigger && call.Value == cheerHash) return true;
        }
        return false;
    }
    // Victory effects taken from the pool and placed at `position` with the boss's scale (a played
    // effect keeps its place after it goes back to the pool).
    static int CheersAt(const Vector3& position) {
        int found = 0;
        for (auto* effect : Platform::Object::FindObjectsOfType<Corvane::Gameplay::Gfx::PoolableGFXHandler>()) {
            const Platform::Transform& t = effect->GetGameObject()->GetTransform();
            if (effect->UniqueId() == Corvane::Gameplay::Gfx::GfxStaticIds::EndLevelVictory && t.Position() == position &&
                t.LocalScale() == Vector3(1.5f, 1.5f, 1.5f)) {
                ++found;
            }
        }
        return found;
    }
    // The hired boss, of a smaller scale, away from where the victory places it.
    TestSupport::TestBoss* HiredBoss() {
        auto* hired = TestSupport::MakeTestBoss({.Name = "Hired", .Position = Vector3(-5, 0, 9), .SetUp = false}, {});
        hired->GetGameObject()->GetTransform().SetLocalScale(Vector3(0.8f, 0.8f, 0.8f));
        AIBossController::Instance()->AddEntity(*hired);
        Frames(3);
        handler->BossForHireId = hired->Id();
        return hired;
    }
    // The camera follower whose victory view holds the hired boss's spot at (10, 0, 20).
    GameObject* VictoryCameraWithHireSpot() {
        auto* camera = GameObject::Create("CameraFollow")->AddComponent<Corvane::Gameplay::Cameras::CameraFollow>();
        GameObject* spot = GameObject::Create("BossForHireSpot");
        spot->GetTransform().SetPosition(Vector3(10, 0, 20));
        camera->EndGameBossForHirePos = &spot->GetTransform();
        Frames(1);
        return spot;
    }
    EndGamePanelVictory* OpenedPanel() {
        auto* panel = GameObject::Create("Victory")->AddComponent<EndGamePanelVictory>();
        // The outcome the level hands its result screen when it ends.
        panel->SetOutcome(Corvane::Level::LevelManager::Outcome());
        panel->FinishOpeningPanel();
        return panel;
    }

    Corvane::Players::PlayerHandler* handler = nullptr;
    Corvane::Level::Level level;
    EffectPool* cheer = nullptr;
    TestSupport::SceneDefaultEffectPool menu;
};

TEST_F(VictoryBossTest, ThePlayersBossCheersHalfASecondAfterTheScreenOpensButNotOnAnEndlessLevel) {
    TestSupport::TestBoss* boss = PlayerBoss();
    ASSERT_EQ(BossController::PlayerControlledBoss(), boss);
    ASSERT_NE(cheer, nullptr);
    OpenedPanel();
    Run(0.45f);
    EXPECT_FALSE(Cheered(*boss));
    EXPECT_EQ(CheersAt(Vector3(3, 0, 4)), 0);
    Run(0.1f);
    EXPECT_EQ(CheersAt(Vector3(3, 0, 4)), 1);

    boss->AnimationComponent.Animator->ClearJournal();
    boss->GetGameObject()->GetTransform().SetPosition(Vector3(6, 0, 6));
    level.IsEndless = true;
    OpenedPanel();
    Run(1.0f);
    EXPECT_FALSE(Cheered(*boss));
    EXPECT_EQ(CheersAt(Vector3(6, 0, 6)), 0);
}

TEST_F(VictoryBossTest, TheCheerTriggerFiresAtHalfASecondOnlyForASucceededLevelThatIsNotEndless) {
    struct Case {
        const char* name;
        bool success;
        bool endless;
        bool cheers;
    };
    const Case cases[] = {
        {"a succeeded level", true, false, true},
        {"an endless level", true, true, false},
        {"a level that did not succeed", false, false, false},
        {"an endless level that did not succeed", false, true, false},
    };
    TestSupport::TestBoss* boss = PlayerBoss();
    for (const Case& c : cases) {
        boss->AnimationComponent.Animator->ClearJournal();
        Corvane::Level::GameplaySceneConfig::Success() = c.success;
        level.IsEndless = c.endless;
        GameObject* panel = OpenedPanel()->GetGameObject();
        Run(0.45f);
        EXPECT_FALSE(Cheered(*boss)) << c.name << ": before half a second";
        Run(0.1f);
        EXPECT_EQ(Cheered(*boss), c.cheers) << c.name;
        // Once: the trigger is set a single time however long the screen stays.
        Run(1.0f);
        int triggers = 0;
        for (const auto& call : boss->AnimationComponent.Animator->Journal()) {
            if (call.Op == Platform::AnimatorCall::Kind::SetTrigger) ++triggers;
        }
        EXPECT_EQ(triggers, c.cheers ? 1 : 0) << c.name;
        Platform::Object::Destroy(panel);
        Frames(1);
    }
}

TEST_F(VictoryBossTest, TheHiredBossStopsAndStandsAtItsPlaceholderOfTheVictoryCamera) {
    PlayerBoss();
    TestSupport::TestBoss* hired = HiredBoss();
    ASSERT_EQ(AIBossController::GetBoss(hired->Id()), hired);
    GameObject* spot = VictoryCameraWithHireSpot();

    EndGamePanelVictory* panel = OpenedPanel();
    panel->AdjustVictoryBossCamera(Corvane::UI::CVUIPanelType::GameplayVictoryState, Corvane::UI::CVUIPanelType::GameplaySuccessState);
    Platform::Transform& t = hired->GetGameObject()->GetTransform();
    EXPECT_EQ(t.Parent(), &spot->GetTransform());
    EXPECT_EQ(t.Position(), Vector3(10, 0, 20));
    EXPECT_EQ(t.LocalScale(), Vector3(0.8f, 0.8f, 0.8f));
    Frames(2);
    // Stopped: the hired boss does not walk off its spot afterwards.
    EXPECT_EQ(t.Position(), Vector3(10, 0, 20));
}

// A level won with no player's boss left standing: the screen skips the cheer, the victory effect and
// the camera's boss steps, and still places the hired boss.
TEST_F(VictoryBossTest, WithoutThePlayersBossTheScreenSkipsItsBossStepsAndStillPlacesTheHiredOne) {
    ASSERT_EQ(BossController::PlayerControlledBoss(), nullptr);
    TestSupport::TestBoss* hired = HiredBoss();
    VictoryCameraWithHireSpot();

    EndGamePanelVictory* panel = OpenedPanel();
    panel->AdjustVictoryBossCamera(Corvane::UI::CVUIPanelType::GameplayVictoryState, Corvane::UI::CVUIPanelType::GameplaySuccessState);
    Run(1.0f);
    int effects = 0;
    for (auto* effect : Platform::Object::FindObjectsOfType<Corvane::Gameplay::Gfx::PoolableGFXHandler>()) {
        effects += effect->UniqueId() == Corvane::Gameplay::Gfx::GfxStaticIds::EndLevelVictory && effect->GetGameObject()->ActiveSelf();
    }
    EXPECT_EQ(effects, 0);
    EXPECT_EQ(hired->GetGameObject()->GetTransform().Position(), Vector3(10, 0, 20));
}

}  // namespace
