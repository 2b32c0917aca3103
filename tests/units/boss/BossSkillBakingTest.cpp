#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "support/TestBossSkill.h"
#include "units/boss/skills/BossSkillAssetJson.h"
#include "units/boss/skills/BossSkillBaking.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "support/HeldSkillClips.h"
#include "units/core/skills/ISkillClipSource.h"
#include "units/core/skills/SkillUtil.h"

namespace BossTests {
namespace {

using namespace Corvane::Gameplay::Unit;
using BossSkills::BasicBossSkillSettings;
using BossSkills::BossSkillBaking;

using TestSupport::HeldSkillClips;

// Records the bake's sound step.
class BakeRecorder final : public BossSkills::IBossSkillServices {
public:
    void AddSoundGroupToBeBaked(const std::string& soundGroup, const Bosses::BossType&) override { Steps.push_back("sound " + soundGroup); }
    std::vector<std::string> Steps;
};

Bosses::BossType DragonMage() {
    Bosses::BossType type;
    type.Race = Bosses::BossRace::Dragon;
    type.Class = Bosses::BossClass::Mage;
    type.Spec = Bosses::BossSpec::SpecOne;
    return type;
}

Platform::AnimationClip TwoEventClip() { return Platform::AnimationClip{"Cast", 1.5f, false, {{"OnSkillApply", 0.4f}, {"OnCanMove", 0.9f}}}; }

class BossSkillBakingTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Skills::ISkillClipSource::Current = &clips;
        BossSkills::IBossSkillServices::Install(&services);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        BossSkills::IBossSkillServices::Install(nullptr);
        Skills::ISkillClipSource::Current = nullptr;
    }
    static BasicBossSkillSettings CastSettings() {
        BasicBossSkillSettings settings;
        settings.HasAnimation = true;
        settings.AnimationName = "Cast";
        settings.HasGfx = true;
        settings.GfxName = "Slam";
        settings.GfxCast.Gfx = 7001;
        settings.GfxCastPoolCapacity = 3;
        settings.SoundGroup = "SG-Boss-Mage";
        return settings;
    }
    HeldSkillClips clips;
    BakeRecorder services;
};

TEST_F(BossSkillBakingTest, LoadsTheBossesClipByItsAssetNameFromItsAnimationBundle) {
    struct Case {
        bool generic;
        const char* asset;
    };
    for (const Case& c : {Case{false, "Dragon-Mage-ST@Cast"}, Case{true, "Dragon-Mage@Cast"}}) {
        clips.Asks.clear();
        BasicBossSkillSettings settings = CastSettings();
        settings.IsGenericAnimation = c.generic;
        BossSkillBaking::BakeBossBasicSkillSettings(settings, DragonMage());
        Step(1);
        ASSERT_EQ(clips.Asks.size(), 1u) << c.asset;
        EXPECT_EQ(clips.Asks[0].Bundle, "boss/dragonmage/ingame");
        EXPECT_EQ(clips.Asks[0].Asset, c.asset);
        clips.Deliver(0, TwoEventClip());
        Step(2);
    }
}

TEST_F(BossSkillBakingTest, BakesTheClipsEventsThenTheEffectThenQueuesTheSoundGroup) {
    BasicBossSkillSettings settings = CastSettings();
    settings.IsGenericGfx = true;
    settings.SpecIndependentGfx = true;
    Platform::TaskHandle bake = BossSkillBaking::BakeBossBasicSkillSettings(settings, DragonMage());
    Step(3);
    // Until the clip arrives the skill has no events, and the later steps wait.
    EXPECT_TRUE(bake.IsRunning());
    EXPECT_FALSE(settings.Animation.Events);
    EXPECT_TRUE(services.Steps.empty());
    ASSERT_EQ(clips.Asks.size(), 1u);
    clips.Deliver(0, TwoEventClip());
    Step(2);
    // The effect's load follows the events; the sound waits for the effect.
    ASSERT_EQ(clips.GfxAsks.size(), 1u);
    EXPECT_EQ(clips.GfxAsks[0].Folder, "boss/any");
    EXPECT_EQ(clips.GfxAsks[0].Asset, "GFX-Generic-Any-Slam");
    EXPECT_EQ(clips.GfxAsks[0].GfxId, 7001);
    EXPECT_EQ(clips.GfxAsks[0].Capacity, 3);
    EXPECT_TRUE(bake.IsRunning());
    EXPECT_TRUE(services.Steps.empty());
    clips.DeliverGfx(0, true);
    Step(2);
    EXPECT_FALSE(bake.IsRunning());
    EXPECT_EQ(services.Steps, (std::vector<std::string>{"sound SG-Boss-Mage"}));
    EXPECT_EQ(settings.Animation.AnimationName, "Cast");
    EXPECT_FLOAT_EQ(settings.Animation.ClipDuration, 1.5f);
    ASSERT_TRUE(settings.Animation.Events);
    const auto& events = *settings.Animation.Events;
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].EventName, "OnStartAnimation");
    EXPECT_FLOAT_EQ(events[0].AnimationTime, 0.0f);
    EXPECT_EQ(events[1].EventName, "OnSkillApply");
    EXPECT_FLOAT_EQ(events[1].AnimationTime, 0.4f);
    EXPECT_EQ(events[2].EventName, "OnCanMove");
    EXPECT_FLOAT_EQ(events[2].AnimationTime, 0.9f);
}

// Released, the settings keep nothing the bake made or the skill played: no timeline, no animation, no
// cast effect key (nor its flags) and no sound group; what the content authored for choosing the skill
// stays.
TEST_F(BossSkillBakingTest, ReleasedSettingsKeepNoTimelineAnimationCastEffectOrSoundGroup) {
    BasicBossSkillSettings settings = CastSettings();
    settings.GfxCast.SetAsChild = true;
    settings.Cooldown = 12.0f;
    Platform::TaskHandle bake = BossSkillBaking::BakeBossBasicSkillSettings(settings, DragonMage());
    Step(3);
    clips.Deliver(0, TwoEventClip());
    Step(2);
    clips.DeliverGfx(0, true);
    Step(2);
    ASSERT_FALSE(bake.IsRunning());
    ASSERT_TRUE(settings.Animation.Events);
    settings.Release();
    EXPECT_FALSE(settings.Animation.Events);
    EXPECT_EQ(settings.Animation.AnimationName, "");
    EXPECT_FLOAT_EQ(settings.Animation.ClipDuration, 0.0f);
    EXPECT_EQ(settings.GfxCast.Gfx, 0);
    EXPECT_FALSE(settings.GfxCast.SetAsChild);
    EXPECT_EQ(settings.SoundGroup, "");
    EXPECT_FLOAT_EQ(settings.Cooldown, 12.0f);
}

// The effect of a Mage of the first specialisation (code ST) is the class's own "GFX-Mage-ST-<suffix>"
// of "boss/mage", "Any" in place of the code when every specialisation shares it; the starter of its own bakes no generic
// one. A load that fails still ends the bake.
// A change kept for a fault: docs/status.md "Changed behaviours", the row "the cast effect's bake of a boss skill".
TEST_F(BossSkillBakingTest, AnEffectIsLoadedByTheClassAndSpecOfItsBossAndTheBakeWaitsForIt) {
    BasicBossSkillSettings settings = CastSettings();
    settings.HasAnimation = false;
    Platform::TaskHandle bake = BossSkillBaking::BakeBossBasicSkillSettings(settings, DragonMage());
    Step(2);
    ASSERT_EQ(clips.GfxAsks.size(), 1u);
    EXPECT_EQ(clips.GfxAsks[0].Folder, "boss/mage");
    EXPECT_EQ(clips.GfxAsks[0].Asset, "GFX-Mage-ST-Slam");
    EXPECT_TRUE(bake.IsRunning());
    clips.DeliverGfx(0, false);
    Step(2);
    EXPECT_FALSE(bake.IsRunning());
    EXPECT_EQ(services.Steps, (std::vector<std::string>{"sound SG-Boss-Mage"}));

    BasicBossSkillSettings own;
    Skills::SkillUtil::BakeGfx("Slam", 7002, 2, DragonMage(), true, own.BakeLifetime.Token());
    Step(1);
    ASSERT_EQ(clips.GfxAsks.size(), 2u);
    EXPECT_EQ(clips.GfxAsks[1].Folder, "boss/mage");
    EXPECT_EQ(clips.GfxAsks[1].Asset, "GFX-Mage-Any-Slam");
    EXPECT_EQ(clips.GfxAsks[1].GfxId, 7002);
    EXPECT_EQ(clips.GfxAsks[1].Capacity, 2);
}

// A change kept for a fault: docs/status.md "Changed behaviours", the row "the cast effect's bake of a boss skill".
TEST_F(BossSkillBakingTest, ASkillDestroyedWhileItsEffectIsOnItsWayIsNeverReached) {
    auto settings = std::make_unique<BasicBossSkillSettings>(CastSettings());
    settings->HasAnimation = false;
    Platform::TaskHandle bake = BossSkillBaking::BakeBossBasicSkillSettings(*settings, DragonMage());
    Step(2);
    ASSERT_EQ(clips.GfxAsks.size(), 1u);
    settings.reset();
    Step(1);
    EXPECT_FALSE(bake.IsRunning());
    EXPECT_TRUE(clips.GfxAsks[0].Owner.expired()) << "the source is told its asker is gone";
    clips.DeliverGfx(0, true);
    Step(2);
    EXPECT_TRUE(services.Steps.empty());
}

TEST_F(BossSkillBakingTest, SettingsWithoutAnimationOrEffectStillQueueTheirSoundGroup) {
    BasicBossSkillSettings settings;
    settings.SoundGroup = "SG-Boss-Mage";
    Platform::TaskHandle bake = BossSkillBaking::BakeBossBasicSkillSettings(settings, DragonMage());
    Step(2);
    EXPECT_FALSE(bake.IsRunning());
    EXPECT_TRUE(clips.Asks.empty());
    EXPECT_EQ(services.Steps, (std::vector<std::string>{"sound SG-Boss-Mage"}));
}

TEST_F(BossSkillBakingTest, AClipThatNeverArrivesLeavesTheSkillWithoutEventsAndTheLaterStepsUndone) {
    BasicBossSkillSettings settings = CastSettings();
    Platform::TaskHandle bake = BossSkillBaking::BakeBossBasicSkillSettings(settings, DragonMage());
    Step(30);
    EXPECT_TRUE(bake.IsRunning());
    EXPECT_FALSE(settings.Animation.Events);
    EXPECT_TRUE(services.Steps.empty());
}

TEST_F(BossSkillBakingTest, ASkillDestroyedWhileItsClipIsOnItsWayIsNeverReached) {
    // Under the address sanitizer: the bake and the late clip write into no freed settings.
    auto settings = std::make_unique<BasicBossSkillSettings>(CastSettings());
    Platform::TaskHandle bake = BossSkillBaking::BakeBossBasicSkillSettings(*settings, DragonMage());
    Step(2);
    ASSERT_EQ(clips.Asks.size(), 1u);
    settings.reset();
    Step(1);
    EXPECT_FALSE(bake.IsRunning());
    clips.Deliver(0, TwoEventClip());
    Step(2);
    EXPECT_TRUE(services.Steps.empty());
}

// A skill cast before its timeline arrives would fire none of its effects: it is not available while
// the bake its settings hold runs, and is once the clip has been baked and its effect pooled.
TEST_F(BossSkillBakingTest, ASkillIsNotAvailableUntilTheBakeItsSettingsHoldHasEnded) {
    TestSupport::TestBossSkill skill(5101, 101, false, 1, 1.0f);
    skill.Settings() = CastSettings();
    EXPECT_TRUE(skill.IsAvailable()) << "settings never baked by a task";
    skill.Settings().BakeTask = BossSkillBaking::BakeBossBasicSkillSettings(skill.Settings(), DragonMage());
    Step(3);
    EXPECT_FALSE(skill.IsBaked());
    EXPECT_FALSE(skill.IsAvailable()) << "its clip is on its way";
    ASSERT_EQ(clips.Asks.size(), 1u);
    clips.Deliver(0, TwoEventClip());
    Step(2);
    EXPECT_FALSE(skill.IsAvailable()) << "its effect is on its way";
    ASSERT_EQ(clips.GfxAsks.size(), 1u);
    clips.DeliverGfx(0, true);
    Step(2);
    EXPECT_TRUE(skill.IsBaked());
    EXPECT_TRUE(skill.IsAvailable());
    ASSERT_TRUE(skill.Settings().Animation.Events);
}

TEST_F(BossSkillBakingTest, ACopiedSkillBakesOnItsOwnTokenSoTheOriginalsEndLeavesTheCopysBakeGoing) {
    auto original = std::make_unique<BasicBossSkillSettings>(CastSettings());
    BasicBossSkillSettings copy = *original;
    Platform::TaskHandle bake = BossSkillBaking::BakeBossBasicSkillSettings(copy, DragonMage());
    Step(1);
    original.reset();
    Step(1);
    EXPECT_TRUE(bake.IsRunning());
    ASSERT_EQ(clips.Asks.size(), 1u);
    clips.Deliver(0, TwoEventClip());
    Step(2);
    ASSERT_EQ(clips.GfxAsks.size(), 1u);
    clips.DeliverGfx(0, true);
    Step(2);
    EXPECT_FALSE(bake.IsRunning());
    ASSERT_TRUE(copy.Animation.Events);
    EXPECT_EQ(copy.Animation.Events->size(), 3u);
}

// The cast effect is a record of its own in the settings: its pool key and the two flags the content
// gives it, each kept as written and the others at their defaults.
TEST(BossSkillCastEffectTest, TheSettingsReadTheCastEffectsPoolKeyAndFlagsFromItsOwnRecord) {
    struct Case {
        const char* json;
        int gfx;
        bool setAsChild;
        bool castOnSelf;
    };
    const Case cases[] = {
        {R"({"Cooldown": 3.0})", 0, false, false},
        {R"({"GfxCast": {"Gfx": 7009}})", 7009, false, false},
        {R"({"GfxCast": {"Gfx": 4102, "SetAsChild": true}})", 4102, true, false},
        {R"({"GfxCast": {"Gfx": 5201, "SetAsChild": true, "CastOnSelf": true}})", 5201, true, true},
        {R"({"GfxCast": {"CastOnSelf": true}})", 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        BasicBossSkillSettings settings;
        BossSkills::BossSkillAssetJson::Read(nlohmann::json::parse(c.json), settings);
        EXPECT_EQ(settings.GfxCast.Gfx, c.gfx);
        EXPECT_EQ(settings.GfxCast.SetAsChild, c.setAsChild);
        EXPECT_EQ(settings.GfxCast.CastOnSelf, c.castOnSelf);
    }
}

TEST(BossSkillCastEffectTest, ACastEffectThatIsNotARecordOrHasAWrongFieldIsRefused) {
    for (const char* json : {R"({"GfxCast": 7009})", R"({"GfxCast": {"Gfx": "7009"}})", R"({"GfxCast": {"SetAsChild": 1}})"}) {
        SCOPED_TRACE(json);
        BasicBossSkillSettings settings;
        EXPECT_THROW(BossSkills::BossSkillAssetJson::Read(nlohmann::json::parse(json), settings), nlohmann::json::exception);
    }
}

}  // namespace
}  // namespace BossTests
