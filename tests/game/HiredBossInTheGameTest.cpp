// A hired boss in the game's own level scene: the level waits for it before it starts, it fights the
// level's heroes beside the player's boss, and the display tracks it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/assets/CVAssetManager.h"
#include "game/LevelPlayReport.h"
#include "items/bosses/HiredBossInformation.h"
#include "level/presentation/hud/HealthBarController.h"
#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "level/flow/conditions/LevelConditionTrackerHandler.h"
#include "level/presentation/followers/UIFollowTargetEnhanced.h"
#include "platform/ui/Sprite.h"
#include "support/GameLevelScene.h"
#include "support/LevelPlayFixture.h"
#include "units/boss/controllers/AIBossController.h"

namespace {

using namespace Corvane;
using Game::LevelPlayReport;
using Game::LevelPlaySnapshot;
using Gameplay::Unit::Controllers::AIBossController;

class HiredBossInTheGameTest : public TestSupport::LevelPlayFixture {
protected:
    static int Casts;
    static void CountCast(Gameplay::Unit::Components::ISkillCasterComponent*, Gameplay::Unit::Skills::ISkillComponent*) { ++Casts; }
};

int HiredBossInTheGameTest::Casts = 0;

TEST_F(HiredBossInTheGameTest, AHiredBossComesIntoTheFirstLevelBeforeItStartsAndFightsItsHeroes) {
    // The bars' bundle, as the boot opens it, and closed again whatever the test's end.
    struct BarsBundle {
        BarsBundle() { Corvane::Assets::CVAssetManager::HealthBarsBundle = Platform::AssetBundle::Open(Corvane::Assets::CVAssetManager::HealthBarsBundleName); }
        ~BarsBundle() { Corvane::Assets::CVAssetManager::HealthBarsBundle.reset(); }
    } bars;
    ASSERT_NE(Corvane::Assets::CVAssetManager::HealthBarsBundle, nullptr);
    Hire();
    Casts = 0;
    Level::LevelManager::CurrentLevel = &swamp.Levels[0];
    ASSERT_TRUE(Platform::SceneManager::LoadScene(Game::LevelScene::SceneName));
    Gameplay::Unit::Bosses::Boss* hired = nullptr;
    for (int i = 0; i < Platform::Mathf::FloatToInt(10.0f / RunnerDt) && hired == nullptr; ++i) {
        Step(1, RunnerDt);
        if (AIBossController::Instance() != nullptr) hired = AIBossController::GetBoss(handler->BossForHireId);
        // The level waits for the hired boss: no condition starts before it is in.
        if (hired == nullptr) {
            EXPECT_FALSE(LevelPlayReport::Current().Started);
        }
    }
    ASSERT_NE(hired, nullptr) << "the hired boss never reached the AI boss controller";
    EXPECT_NE(hired, Gameplay::Unit::Controllers::BossController::PlayerControlledBoss());
    EXPECT_EQ(hired->UnitComponent.GetTeam(), Gameplay::Unit::Controllers::BossController::PlayerControlledBoss()->UnitComponent.GetTeam());
    hired->SkillCasterComponent.OnCastSkill().Register(&HiredBossInTheGameTest::CountCast);
    // Its bar kind is none the level bakes for its own units: the controller pools one for it.
    Step(2, RunnerDt);
    EXPECT_NE(Gameplay::UI::InGame::HealthBar::HealthBarController::EntityBarOf(&hired->AliveComponent), nullptr);
    EXPECT_FALSE(Platform::LogSink::Contains("no health bar widget"));

    const int budget = static_cast<int>(MaxLevelSeconds / RunnerDt);
    int frames = 0;
    for (; frames < budget && !LevelPlayReport::Current().Ended; ++frames) Step(1, RunnerDt);
    ASSERT_LT(frames, budget) << "the level did not end";
    const LevelPlaySnapshot won = LevelPlayReport::Current();
    EXPECT_TRUE(won.Victory);
    EXPECT_GT(Casts, 0) << "the hired boss cast nothing at the heroes";
    if (auto* still = AIBossController::GetBoss(handler->BossForHireId)) {
        still->SkillCasterComponent.OnCastSkill().Unregister(&HiredBossInTheGameTest::CountCast);
    }
    ExpectTheNextLoadReleasesTheLevel();
}

// On the game's level display, the hired boss, an AI boss, is tracked at the screen's edge by the
// tracker of its race and class, which the unit configuration names and the display carries.
TEST_F(HiredBossInTheGameTest, TheHiredBossIsTrackedByItsRaceAndClasssTrackerOnTheLevelsDisplay) {
    TestSupport::UseTheGamesLevelScene();
    if (HasFatalFailure()) return;
    Hire();
    Level::LevelManager::CurrentLevel = &swamp.Levels[0];
    ASSERT_TRUE(Platform::SceneManager::LoadScene(Game::LevelScene::SceneName));
    Gameplay::Unit::Bosses::Boss* hired = nullptr;
    for (int i = 0; i < Platform::Mathf::FloatToInt(10.0f / RunnerDt) && (hired == nullptr || hired->Follower == 0); ++i) {
        Step(1, RunnerDt);
        if (AIBossController::Instance() != nullptr) hired = AIBossController::GetBoss(handler->BossForHireId);
    }
    ASSERT_NE(hired, nullptr) << "the hired boss never reached the AI boss controller";
    EXPECT_NE(hired->Follower, 0) << "the AI boss asked for its tracker and got none";
    auto* trackers = Gameplay::Level::LevelConditionTrackerHandler::Instance();
    ASSERT_NE(trackers, nullptr) << "the display has no tracker handler";
    const Followers::UIFollowTargetEnhanced* tracker = nullptr;
    for (const auto& live : trackers->LiveFollowers()) {
        if (live.Get() != nullptr && live->Target.Get() == hired->GetTransform()->GetGameObject()) tracker = live.Get();
    }
    ASSERT_NE(tracker, nullptr) << "no tracker follows the hired boss";
    ASSERT_NE(tracker->Content.Get(), nullptr);
    auto* icon = tracker->Content->GetComponent<Platform::UI::Sprite>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->SpriteName, "TrackerWarriorDragon");
    ExpectTheNextLoadReleasesTheLevel();
}

}  // namespace
