// The top bar's level-up show: when the bar's queue reaches the level gained, the boss the player
// controls in a level cheers, with the "LevelUp" sound and the pooled level-up effect at its feet and
// at its scale. Outside a level, or without the effect, the bar keeps its timing and plays nothing.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/registry/Alias.h"
#include "game/CompositionRoot.h"
#include "items/bosses/BossInformation.h"
#include "items/config/PlayerAndBossConfigurationAsset.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/Object.h"
#include "player/model/Player.h"
#include "screens/lair/InformationBarHandler.h"
#include "screens/lair/LairFixture.h"
#include "screens/lair/LairPlayer.h"
#include "support/PresentationFixture.h"
#include "support/SceneDefaultEffectPool.h"
#include "support/TestBoss.h"
#include "ui/IUIContent.h"
#include "units/boss/controllers/BossController.h"

namespace {

using namespace Corvane;
using Gameplay::Gfx::GfxUtil;
using Gameplay::Unit::Controllers::BossController;
using Lair::InformationBarHandler;
using Platform::GameObject;
using Platform::Vector3;

constexpr int LevelUpEffectId = 4711;

class LevelUpCelebrationTest : public TestSupport::PresentationFixture {
protected:
    void SetUp() override {
        // The presentation fixture installs the whole game; what it installs must not outlive these
        // tests for the screens' tests that follow, which install their own parts.
        wasInstalled = Game::CompositionRoot::IsInstalled();
        PresentationFixture::SetUp();
        UI::UIContent::Install(&texts);
        config = std::make_shared<Configuration::PlayerAndBossConfigurationAsset>();
        LairTests::FillExperienceLevels(*config, 120);
        Util::Alias::Set<Configuration::PlayerAndBossConfigurationAsset>(config);
        boss = std::make_shared<Units::Items::BossInformation>();
        boss->Id = 5;
        boss->Name = "Grim";
        boss->UnitType.Race = Units::UnitRace::Skeleton;
        boss->UnitType.Class = Units::UnitClassNew::Warrior;
        player.Bosses = {boss};
        player.SetCurrentBoss(boss);
        Lair::LairPlayer::Override = &player;
        effect = EffectTemplate("LevelUpGfx", LevelUpEffectId);
        RegisterScenePool(effect, 2);
        menu.table = SceneEffectPools();
        GfxUtil::SetDefaultPool(&menu);
        BossController::Setup();
    }
    void TearDown() override {
        BossController::Release();
        GfxUtil::UnsetDefaultPool();
        PresentationFixture::TearDown();
        Lair::LairPlayer::Override = nullptr;
        Util::Alias::Set<Configuration::PlayerAndBossConfigurationAsset>(nullptr);
        UI::UIContent::Install(nullptr);
        if (!wasInstalled) Game::CompositionRoot::Uninstall();
    }
    // The boss the player controls in the level, at (3, 0, 4) and of scale 1.5.
    TestSupport::TestBoss* LevelBoss() {
        auto* body = TestSupport::MakeTestBoss(
            {.Controller = Gameplay::Unit::Bosses::BossController::Player, .Position = Vector3(3, 0, 4), .Scale = 1.5f,
             .SetUp = false},
            {});
        body->GetGameObject()->GetTransform().SetLocalScale(Vector3(1.5f, 1.5f, 1.5f));
        BossController::Instance()->AddEntity(*body);
        Frames(2);
        body->AnimationComponent.Animator = body->GetGameObject()->GetComponent<Platform::Animator>();
        body->AnimationComponent.Animator->RecordJournal = true;  // the test boss's animator records nothing by default
        return body;
    }
    InformationBarHandler* Bar(bool withEffect) {
        auto* bar = GameObject::Create("Bar")->AddComponent<InformationBarHandler>();
        if (withEffect) bar->LevelUpGFX = effect;
        Frame();
        return bar;
    }
    static int Cheers(const TestSupport::TestBoss& body) {
        int cheers = 0;
        for (const auto& call : body.AnimationComponent.Animator->Journal()) {
            if (call.Op == Platform::AnimatorCall::Kind::CrossFade && call.Name == "Cheer" && call.Value == 0.2f) ++cheers;
        }
        return cheers;
    }
    // Level-up effects taken from the pool and placed at the boss with its scale (a played effect
    // keeps its place after it goes back to the pool).
    static int EffectsAt(const Vector3& position) {
        int found = 0;
        for (auto* handler : Platform::Object::FindObjectsOfType<Gameplay::Gfx::PoolableGFXHandler>()) {
            const Platform::Transform& t = handler->GetGameObject()->GetTransform();
            if (handler->UniqueId() == LevelUpEffectId && t.Position() == position &&
                t.LocalScale() == Vector3(1.5f, 1.5f, 1.5f)) {
                ++found;
            }
        }
        return found;
    }

    LairTests::KeyTexts texts;
    Players::Player player;
    std::shared_ptr<Configuration::PlayerAndBossConfigurationAsset> config;
    std::shared_ptr<Units::Items::BossInformation> boss;
    Handler* effect = nullptr;
    TestSupport::SceneDefaultEffectPool menu;
    bool wasInstalled = false;
};

// A level gained with 50 experience left over: the bar fills at once and holds the full width for its
// 0.5 s and the 1.1 s wait, then shows the new level with the show, then the remainder.
TEST_F(LevelUpCelebrationTest, TheQueueReachingTheLevelPlaysTheShowOnTheLevelsBoss) {
    TestSupport::TestBoss* body = LevelBoss();
    ASSERT_EQ(BossController::PlayerControlledBoss(), body);
    auto* bar = Bar(true);
    boss->SetExperience(150);
    struct Row {
        float at;  // seconds after the level-up
        int width;
        const char* level;
        int shows;
    };
    const Row rows[] = {
        {0.1f, 1192, "GenericLvl1", 0},
        {0.5f, 1192, "GenericLvl1", 0},
        {1.5f, 1192, "GenericLvl1", 0},
        {1.7f, 618, "GenericLvl2", 1},
        {3.0f, 618, "GenericLvl2", 1},
    };
    float elapsed = 0.0f;
    for (const auto& row : rows) {
        Run(row.at - elapsed);
        elapsed = row.at;
        EXPECT_EQ(bar->ExperienceBarWidth, row.width) << "at " << row.at << " s";
        EXPECT_EQ(bar->LevelText, row.level) << "at " << row.at << " s";
        EXPECT_EQ(Platform::Audio::AudioManager::CountOf("LevelUp"), row.shows) << "at " << row.at << " s";
        EXPECT_EQ(Cheers(*body), row.shows) << "at " << row.at << " s";
        EXPECT_EQ(EffectsAt(Vector3(3, 0, 4)), row.shows) << "at " << row.at << " s";
    }
    EXPECT_EQ(bar->RunningBarTasks(), 0);
}

TEST_F(LevelUpCelebrationTest, WithoutTheLevelsBossOrTheEffectTheLevelShowsAndNothingPlays) {
    auto* bar = Bar(true);
    boss->SetExperience(150);
    Run(3.0f);
    EXPECT_EQ(bar->LevelText, "GenericLvl2") << "outside a level";
    EXPECT_EQ(Platform::Audio::AudioManager::CountOf("LevelUp"), 0);

    Platform::Object::Destroy(bar->GetGameObject());
    TestSupport::TestBoss* body = LevelBoss();
    auto* plain = Bar(false);
    boss->SetExperience(150);
    Run(3.0f);
    EXPECT_EQ(plain->LevelText, "GenericLvl3") << "without the effect";
    EXPECT_EQ(Platform::Audio::AudioManager::CountOf("LevelUp"), 0);
    EXPECT_EQ(Cheers(*body), 0);
    EXPECT_EQ(EffectsAt(Vector3(3, 0, 4)), 0);
}

// The level's boss gone while the bar waits to show the level: the show finds no boss and plays
// nothing; the bar gone meanwhile takes its queue task with it.
TEST_F(LevelUpCelebrationTest, ABossOrBarGoneBeforeTheLevelShowsIsNeverReached) {
    TestSupport::TestBoss* body = LevelBoss();
    auto* bar = Bar(true);
    boss->SetExperience(150);
    Run(0.5f);
    Platform::Object::Destroy(body->GetGameObject());
    Run(2.5f);
    EXPECT_EQ(bar->LevelText, "GenericLvl2");
    EXPECT_EQ(Platform::Audio::AudioManager::CountOf("LevelUp"), 0);

    TestSupport::TestBoss* second = LevelBoss();
    boss->SetExperience(150);
    Run(0.5f);
    Platform::Object::Destroy(bar->GetGameObject());
    Run(2.5f);
    EXPECT_EQ(Platform::Audio::AudioManager::CountOf("LevelUp"), 0);
    EXPECT_EQ(Cheers(*second), 0);
}

}  // namespace
