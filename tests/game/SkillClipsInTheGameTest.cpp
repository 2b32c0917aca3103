// The skills' clips over the shipped bundles, through the game's clip source: a shipped skill's clip
// bakes its timeline, and a clip the bundle lacks ends on the asset manager's error path with the
// skill left without events. In the level, the player's boss bakes its skills from its animation
// bundle and casts none before its clip has arrived; a boss destroyed while its clips are on their way
// is never reached by them.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/assets/AssetBundleUtil.h"
#include "app/assets/CVAssetManager.h"
#include "game/BundleSkillClipSource.h"
#include "platform/assets/AssetBundleFetch.h"
#include "platform/log/LogSink.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tasks/TaskScheduler.h"
#include "core/pools/scene/ScenePool.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/Object.h"
#include "support/EngineFixture.h"
#include "support/SwampLevelFixture.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/BossSkillComponent.h"
#include "units/core/skills/ISkillClipSource.h"
#include "units/core/skills/SkillBakeLifetime.h"
#include "units/core/skills/SkillUtil.h"

namespace {

using Corvane::Assets::AssetBundleUtil;
using Corvane::Assets::CVAssetManager;
using namespace Corvane::Gameplay::Unit;

class SkillClipsInTheGameTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Platform::PlayerPrefs::SetStore(nullptr);
        Platform::AssetBundleFetch::Reset();
        Skills::ISkillClipSource::Current = &source;
        Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost, AssetBundleUtil::Init());
        Step(4);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Skills::ISkillClipSource::Current = nullptr;
        CVAssetManager::Release();
        Platform::PlayerPrefs::Release();
    }
    static Bosses::BossType SkeletonWarrior() {
        Bosses::BossType type;
        type.Race = Bosses::BossRace::Skeleton;
        type.Class = Bosses::BossClass::Warrior;
        type.Spec = Bosses::BossSpec::SpecOne;
        return type;
    }
    Corvane::Game::BundleSkillClipSource source;
    Skills::SkillBakeLifetime lifetime;
};

TEST_F(SkillClipsInTheGameTest, AShippedSkillsClipBakesItsTimelineAndAMissingOneEndsOnTheErrorPathWithNoEvents) {
    Skills::SkillAnimation shipped;
    Platform::TaskHandle bake = Skills::SkillUtil::BakeAnimation("Skill", shipped, SkeletonWarrior(), false, lifetime.Token());
    Step(20);
    EXPECT_FALSE(bake.IsRunning());
    ASSERT_TRUE(shipped.Events);
    ASSERT_EQ(shipped.Events->size(), 3u);
    EXPECT_EQ((*shipped.Events)[1].EventName, "OnSkillApply");
    EXPECT_EQ(shipped.AnimationName, "Skill");

    Skills::SkillAnimation missing;
    Platform::TaskHandle missingBake = Skills::SkillUtil::BakeAnimation("NoSuchAnimation", missing, SkeletonWarrior(), false, lifetime.Token());
    Step(20);
    EXPECT_FALSE(missingBake.IsRunning()) << "the bake ends, so that its skill is not held back for good";
    EXPECT_FALSE(missing.Events);
    EXPECT_TRUE(Platform::LogSink::Contains(
        "Could not load asset: Skeleton-Warrior-2H@NoSuchAnimation from the asset bundle: boss/skeletonwarrior/ingame"));
}

// Holds every clip the level asks for until the test hands it over, as a slow bundle load would.
class HeldClips final : public Skills::ISkillClipSource {
public:
    void LoadClip(const std::string& bundle, const std::string& assetName,
                  std::function<void(std::shared_ptr<const Platform::AnimationClip>)> onLoaded) override {
        Asks.push_back({bundle + "/" + assetName, std::move(onLoaded)});
    }
    // Every clip asked for so far, each of one event at 0.3 s.
    void DeliverAll() {
        std::vector<std::pair<std::string, std::function<void(std::shared_ptr<const Platform::AnimationClip>)>>> asks;
        asks.swap(Asks);
        for (auto& [name, onLoaded] : asks)
            onLoaded(std::make_shared<const Platform::AnimationClip>(Platform::AnimationClip{name, 1.0f, false, {{"OnSkillApply", 0.3f}}}));
    }
    std::vector<std::pair<std::string, std::function<void(std::shared_ptr<const Platform::AnimationClip>)>>> Asks;
};

class SkillBakesInTheLevelTest : public TestSupport::SwampLevelFixture {
protected:
    void TearDown() override {
        if (held) Skills::ISkillClipSource::Current = gameClips;
        SwampLevelFixture::TearDown();
    }
    // The level's clips held by the test instead of the game's bundle loads.
    void HoldTheClips() {
        gameClips = Skills::ISkillClipSource::Current;
        Skills::ISkillClipSource::Current = &clips;
        held = true;
    }
    // Enters the first level and steps until its boss has asked for its skills' clips.
    Bosses::Boss* EnterUntilTheClipsAreAsked() {
        Corvane::Level::LevelManager::CurrentLevel = &Swamp.Levels[0];
        EXPECT_TRUE(Platform::SceneManager::LoadScene(Corvane::Game::LevelScene::SceneName));
        for (int i = 0; i < 60 && clips.Asks.empty(); ++i) Step(1, Dt);
        // The boss being set up is the one whose skills bake; the scene holds another boss object.
        for (Bosses::Boss* boss : Platform::Object::FindObjectsOfType<Bosses::Boss>()) {
            for (const auto& skill : boss->OwnedSkills) {
                if (!dynamic_cast<BossSkills::BossSkillComponent&>(*skill).IsBaked()) return boss;
            }
        }
        return nullptr;
    }
    HeldClips clips;
    Skills::ISkillClipSource* gameClips = nullptr;
    bool held = false;
};

// The shipped Dragon Warrior bakes every skill from "boss/dragonwarrior/ingame" (logged once), its
// basic attack's sound group queued, the warrior's footsteps and hurt sounds made by it.
TEST_F(SkillBakesInTheLevelTest, TheLevelsBossBakesItsSkillsFromItsAnimationBundleAndQueuesTheirSoundGroup) {
    Bosses::Boss* boss = EnterUntilTheFirstHero(Swamp.Levels[0]);
    ASSERT_NE(boss, nullptr);
    ASSERT_FALSE(boss->OwnedSkills.empty());
    for (const auto& skill : boss->OwnedSkills) {
        auto* bossSkill = dynamic_cast<BossSkills::BossSkillComponent*>(skill.get());
        ASSERT_NE(bossSkill, nullptr);
        const BossSkills::BasicBossSkillSettings& settings = bossSkill->Settings();
        if (!settings.HasAnimation) continue;
        ASSERT_TRUE(settings.Animation.Events) << settings.AnimationName << " has its timeline before the boss is in play";
        EXPECT_EQ(settings.Animation.AnimationName, settings.AnimationName);
        EXPECT_EQ((*settings.Animation.Events)[0].EventName, "OnStartAnimation");
    }
    std::size_t lines = 0;
    for (const auto& entry : Platform::LogSink::Entries())
        lines += entry.Message == "Boss skills: Dragon-Warrior baked its skills from the clips of boss/dragonwarrior/ingame" ? 1 : 0;
    EXPECT_EQ(lines, 1u);
    using Corvane::Gameplay::Pool::Scene::ScenePool;
    ASSERT_TRUE(ScenePool::SoundGroups);
    EXPECT_TRUE(ScenePool::SoundGroups->Contains(9001)) << "SG-Boss-Warrior, named by the warrior's basic attack";
    EXPECT_TRUE(Platform::Audio::AudioManager::HasSoundGroup("Boss-Warrior-Footstep"));
    EXPECT_TRUE(Platform::Audio::AudioManager::HasSoundGroup("Boss-Warrior-Take-Damage"));
}

// A level whose clips are late: its boss is in play, but casts none of its skills until their clips
// have arrived (each would fire none of its effects), then each has its timeline and is available.
TEST_F(SkillBakesInTheLevelTest, TheBossCastsNoSkillUntilItsClipHasArrived) {
    HoldTheClips();
    Bosses::Boss* boss = EnterUntilTheClipsAreAsked();
    ASSERT_NE(boss, nullptr);
    ASSERT_FALSE(clips.Asks.empty());
    for (int i = 0; i < 60 && Corvane::Gameplay::Unit::Controllers::BossController::PlayerControlledBoss() == nullptr; ++i) Step(1, Dt);
    ASSERT_EQ(Corvane::Gameplay::Unit::Controllers::BossController::PlayerControlledBoss(), boss);
    std::size_t withAnimation = 0;
    for (const auto& skill : boss->OwnedSkills) {
        auto& bossSkill = dynamic_cast<BossSkills::BossSkillComponent&>(*skill);
        if (!bossSkill.Settings().HasAnimation) continue;
        ++withAnimation;
        EXPECT_FALSE(bossSkill.IsAvailable()) << bossSkill.Settings().AnimationName << " waits for its clip";
    }
    ASSERT_GT(withAnimation, 0u);
    clips.DeliverAll();
    Step(2, Dt);
    for (const auto& skill : boss->OwnedSkills) {
        auto& bossSkill = dynamic_cast<BossSkills::BossSkillComponent&>(*skill);
        const auto& settings = bossSkill.Settings();
        if (!settings.HasAnimation) continue;
        EXPECT_TRUE(bossSkill.IsBaked()) << settings.AnimationName;
        ASSERT_TRUE(settings.Animation.Events) << settings.AnimationName;
        ASSERT_EQ(settings.Animation.Events->size(), 2u) << "the start event and the held clip's one";
        EXPECT_FLOAT_EQ((*settings.Animation.Events)[1].AnimationTime, 0.3f);
    }
}

// The boss destroyed while its skills' clips are on their way: the clips arriving afterwards write
// nothing (AddressSanitizer would catch a write to the freed skills), its bake's log line never comes,
// and the level goes on and is released without it.
TEST_F(SkillBakesInTheLevelTest, ABossDestroyedWhileItsClipsAreOnTheirWayIsNeverReachedByThem) {
    HoldTheClips();
    Bosses::Boss* boss = EnterUntilTheClipsAreAsked();
    ASSERT_NE(boss, nullptr);
    ASSERT_FALSE(clips.Asks.empty());
    const Platform::ObjectRef<Bosses::Boss> gone(boss);
    Platform::Object::Destroy(boss->GetGameObject());
    Step(2, Dt);
    ASSERT_EQ(gone.Get(), nullptr);
    clips.DeliverAll();
    Step(10, Dt);
    EXPECT_EQ(Corvane::Gameplay::Unit::Controllers::BossController::PlayerControlledBoss(), nullptr) << "gone from the level";
    EXPECT_FALSE(Platform::LogSink::Contains("baked its skills")) << "a boss gone before its skills baked says nothing of them";
    EXPECT_TRUE(Platform::SceneManager::LoadScene("Empty"));
    Step(2);
    EXPECT_EQ(Corvane::Game::LevelSceneLoader::HasLevelContent(), false);
}

}  // namespace
