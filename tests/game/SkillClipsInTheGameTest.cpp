// The skills' clips over the shipped bundles, through the game's clip source: a shipped skill's clip
// bakes its timeline, and a clip the bundle lacks ends on the asset manager's error path with the
// skill left without events.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/assets/AssetBundleUtil.h"
#include "app/assets/CVAssetManager.h"
#include "game/BundleSkillClipSource.h"
#include "platform/assets/AssetBundleFetch.h"
#include "platform/log/LogSink.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tasks/TaskScheduler.h"
#include "support/EngineFixture.h"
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
    Skills::SkillUtil::BakeAnimation("NoSuchAnimation", missing, SkeletonWarrior(), false, lifetime.Token());
    Step(20);
    EXPECT_FALSE(missing.Events);
    EXPECT_TRUE(Platform::LogSink::Contains(
        "Could not load asset: Skeleton-Warrior-2H@NoSuchAnimation from the asset bundle: boss/skeletonwarrior/ingame"));
}

}  // namespace
