// Tick-driven minion skills in a battle of their own: when the ticks of a cast come, what ends a
// cast between ticks, and a channel whose unit goes while a tick waits.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "core/loop/DeathManager.h"
#include "core/loop/GameLoopManager.h"
#include "core/loop/WaitForSecondsManager.h"
#include "core/registry/Alias.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/match/BattleContext.h"
#include "pvp/match/IBattleServices.h"
#include "pvp/match/MultiplayerGameplayPanel.h"
#include "pvp/match/MultiplayerUnit.h"
#include "pvp/match/MultiplayerUnitController.h"
#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "pvp/skills/TickableSkillBase.h"
#include "support/BattleUnits.h"
#include "support/EngineFixture.h"
#include "support/SkillBattle.h"
#include "support/UnitLevel.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/movement/FollowerManager.h"
#include "units/core/movement/MovementManager.h"
#include "units/core/skills/SkillCasterComponent.h"
#include "units/core/skills/SkillUtil.h"

namespace {

using namespace Corvane;
using namespace Corvane::Multiplayer;
using Gameplay::Unit::Teams;
namespace SkillsNs = Gameplay::Unit::Skills;

// A channel that notes the scene time of each tick; a test may take over what a tick does.
class ProbeChannel final : public TickableSkillBase {
public:
    // Borrowed from the test, which must keep the vector alive for as long as ticks can come; null
    // means that nothing is recorded.
    std::vector<float>* Ticks = nullptr;
    std::function<void(ProbeChannel&)> OnTick;
    ProbeChannel() = default;
    ProbeChannel(const ProbeChannel&) = default;
    // Ends the cast on the spot, even from inside a tick; the method below instead lets the tick
    // under way finish first.
    void End() { EndSkillCast(); }
    void StopAfterThisTick() { CancelTick(); }
    // Units without a model never arrive by walking: the test brings them there.
    void Arrive() { OnReachTarget(); }

protected:
    int TypeId() const override { return 9200; }
    // The time is recorded before the hook runs, so a hook that looks at the vector's size already
    // counts its own tick.
    void ApplyTick() override {
        if (Ticks != nullptr) Ticks->push_back(Platform::Time::time());
        if (OnTick) OnTick(*this);
    }
};

// Hands each unit its own channel built by Make, which a test must set before it spawns units.
// Ownership goes to the caller; Made keeps only raw pointers in order of creation, and these are
// valid no longer than the skills themselves.
struct ChannelAssets final : IMinionAssets {
    std::function<std::unique_ptr<ProbeChannel>()> Make;
    std::vector<ProbeChannel*> Made;
    const Platform::SceneTemplate* GetModel(int) override { return nullptr; }
    std::unique_ptr<SkillsNs::IUnitSkillComponent> GetSkill(std::string_view name) override {
        if (name != "Channel" || !Make) return nullptr;
        auto skill = Make();
        // Noted before the return, which moves the ownership out.
        Made.push_back(skill.get());
        return skill;
    }
};

// Builds a channel that is ready to cast, with one looping clip of a second. The cooldown of 30
// seconds outlasts every wait in these tests, the longest being 240 frames or 4 seconds, so a
// cooldown once started still shows at the end.
std::unique_ptr<ProbeChannel> Channel(std::vector<float>* ticks, float initialDelay, float interval, int quantity) {
    auto skill = std::make_unique<ProbeChannel>();
    skill->Ticks = ticks;
    skill->TickDefinition = {initialDelay, interval, quantity};
    SkillsNs::SkillAnimation loop;
    loop.AnimationName = loop.ClipName = "Channel";
    loop.ClipDuration = 1.0f;
    skill->BasicDefinition.Cast.Animations.push_back(loop);
    skill->BasicDefinition.Basic.Cooldown = 30.0f;
    skill->BasicDefinition.Basic.DefaultPriority = 5;
    skill->BasicDefinition.Basic.IsBasicAttack = true;
    // Caster() places the opponent 1.5 away, inside this range.
    skill->BasicDefinition.Attack.Range = 2.0f;
    return skill;
}

class TickableSkillTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The name must match the one GetSkill answers to, otherwise the units get no channel.
        battle = std::make_unique<TestSupport::SkillBattle>(&assets, "Channel");
        ASSERT_TRUE(battle->Running());
    }
    void TearDown() override {
        battle.reset();
        EngineFixture::TearDown();
    }
    // One unit set up with its channel; the test starts the cast itself.
    ProbeChannel& Caster() {
        // Spawned first so that its channel is Made[0]; the opponent's channel comes from the same
        // Make and would record into the same vector.
        mine = TestSupport::SpawnBattleUnit(Teams::PlayerTeam, {0, 0, 0}, 1);
        TestSupport::SpawnBattleUnit(Teams::HeroesTeam, {0, 0, 1.5f}, 2);
        Step(6);
        EXPECT_EQ(assets.Made.size(), 2u);
        return *assets.Made[0];
    }
    // The cast started and its caster arrived: the scene time the ticks count from.
    static float StartCast(ProbeChannel& skill) {
        skill.Cast();
        EXPECT_TRUE(skill.IsCasting());
        // Read before the arrival, because a channel without initial delay ticks inside that call.
        const float start = Platform::Time::time();
        skill.Arrive();
        return start;
    }

    ChannelAssets assets;
    std::unique_ptr<TestSupport::SkillBattle> battle;
    MultiplayerUnit* mine = nullptr;
};

TEST_F(TickableSkillTest, TicksComeAtTheStartAndEveryIntervalOrOneIntervalLaterWithADelay) {
    struct Row {
        float initialDelay, interval;
        int quantity;
        std::vector<float> offsets;
    };
    // The second row separates the two values: with a delay of 0.5 and an interval of 2 the first
    // tick is expected at 2.0, not at 0.5 or 2.5.
    for (const Row& row : {Row{0.0f, 0.0f, 1, {0.0f}}, Row{0.5f, 2.0f, 1, {2.0f}}, Row{0.0f, 1.0f, 3, {0.0f, 1.0f, 2.0f}}}) {
        std::vector<float> ticks;
        // Drops the previous row's pointers, so that the count of two and Made[0] refer to the
        // units of this row.
        assets.Made.clear();
        assets.Make = [&] { return Channel(&ticks, row.initialDelay, row.interval, row.quantity); };
        ProbeChannel& skill = Caster();
        const float start = StartCast(skill);
        if (row.initialDelay <= 0.0f) {
            EXPECT_EQ(ticks.size(), 1u) << "the first tick runs as the cast starts";
        }
        // Half a second beyond the last tick at 60 frames a second: an offset of 2.0 gives 150
        // frames, enough for a surplus tick to show if the interval is short.
        Step(Platform::Mathf::FloatToInt((row.offsets.back() + 0.5f) * 60.0f));
        ASSERT_EQ(ticks.size(), row.offsets.size()) << "delay " << row.initialDelay << ", interval " << row.interval;
        // Spacing is measured from the first tick, within 0.05 seconds or three frames; the wait
        // before that first tick is checked separately below.
        for (std::size_t i = 0; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i] - ticks[0], row.offsets[i] - row.offsets[0], 0.05f);
        if (row.initialDelay > 0.0f) {
            EXPECT_NEAR(ticks[0] - start, row.offsets[0], 0.05f) << "the first wait is one interval";
        }
        EXPECT_FALSE(skill.IsCasting()) << "the cast ends right after its last tick";
        EXPECT_GT(skill.CurrentCooldown(), 0.0f);
        // Takes the skill with it, so neither is touched again; the next row spawns a fresh caster
        // with no cooldown running.
        Platform::Object::Destroy(mine->GetGameObject());
        Step(2);
    }
}

TEST_F(TickableSkillTest, AChannelWithoutAnimationsStillRunsItsTicksAndCoolsDown) {
    std::vector<float> ticks;
    assets.Make = [&] {
        auto skill = Channel(&ticks, 0.0f, 0.5f, 3);
        skill->BasicDefinition.Cast.Animations.clear();
        return skill;
    };
    ProbeChannel& skill = Caster();
    StartCast(skill);
    EXPECT_EQ(ticks.size(), 1u) << "the first tick runs as the cast starts";
    // No frame has been stepped since the cast, so nearly all of the 30 seconds must remain: the
    // cooldown starts with the cast, not at its end.
    EXPECT_GT(skill.CurrentCooldown(), 29.0f);
    // 1.5 seconds, past the ticks at 0, 0.5 and 1.0.
    Step(90);
    EXPECT_EQ(ticks.size(), 3u);
    EXPECT_FALSE(skill.IsCasting()) << "the cast ends right after its last tick";
}

TEST_F(TickableSkillTest, AChannelsDescriptionRowShowsItsDamageAndTheDurationOfItsTicks) {
    ProbeChannel channel;
    channel.Name = "Volley";
    channel.InitialCooldown = 2.0f;
    // Three ticks one second apart make a duration of 3.0, quantity times interval, although the
    // last tick of such a cast falls at 2.0.
    channel.TickDefinition = {0.0f, 1.0f, 3};
    channel.BasicDefinition.Basic.Cooldown = 8.0f;
    channel.BasicDefinition.Attack.Damage = 0.6f;
    MultiplayerActiveSkillGameData row;
    channel.FillActiveSkillGameData(row);
    EXPECT_EQ(row.SkillName, "Volley");
    EXPECT_FLOAT_EQ(row.Cooldown, 8.0f);
    EXPECT_FLOAT_EQ(row.InitialCooldown, 2.0f);
    EXPECT_FLOAT_EQ(row.Multiplier, 0.6f);
    // Stops here on a wrong size, since the lines below index both entries.
    ASSERT_EQ(row.ActiveSkillAditionalInformation.size(), 2u);
    EXPECT_EQ(row.ActiveSkillAditionalInformation[0].informationType, SkillExtraInformation::DMGPERCENTAGE);
    EXPECT_FLOAT_EQ(row.ActiveSkillAditionalInformation[0].value, 0.6f);
    EXPECT_EQ(row.ActiveSkillAditionalInformation[1].informationType, SkillExtraInformation::DURATION);
    EXPECT_FLOAT_EQ(row.ActiveSkillAditionalInformation[1].value, 3.0f) << "three ticks a second apart";
}

TEST_F(TickableSkillTest, EndingTheCastBetweenTicksCancelsThePendingTickAndKeepsTheCooldown) {
    std::vector<float> ticks;
    assets.Make = [&] { return Channel(&ticks, 0.0f, 1.0f, 3); };
    ProbeChannel& skill = Caster();
    StartCast(skill);
    ASSERT_EQ(ticks.size(), 1u);
    // Taken after the first tick, so the timer for the second is included; comparing with this
    // count leaves other timers out of the matter.
    const int pending = Gameplay::Tasks::WaitForSecondsManager::PendingCount();
    skill.CancelCast();
    Step(1);
    EXPECT_EQ(Gameplay::Tasks::WaitForSecondsManager::PendingCount(), pending - 1) << "its pending tick was cancelled";
    // Over three seconds, past the times 1.0 and 2.0 at which the remaining ticks would have come.
    Step(200);
    EXPECT_EQ(ticks.size(), 1u);
    EXPECT_GT(skill.CurrentCooldown(), 0.0f);
}

TEST_F(TickableSkillTest, ATickThatEndsItsCastSchedulesNoTickIntoTheNextCast) {
    std::vector<float> ticks;
    assets.Make = [&] {
        auto skill = Channel(&ticks, 0.0f, 1.0f, 3);
        // Runs inside the first tick, with two still to come, so the skill must notice after the
        // tick that its cast is over before it sets a timer.
        skill->OnTick = [](ProbeChannel& s) { s.End(); };
        return skill;
    };
    ProbeChannel& skill = Caster();
    StartCast(skill);
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_FALSE(skill.IsCasting());
    EXPECT_EQ(Gameplay::Tasks::WaitForSecondsManager::PendingCount(), 0) << "no timer left behind";
}

TEST_F(TickableSkillTest, CancelTickEndsTheCastRightAfterTheTickUnderWay) {
    std::vector<float> ticks;
    assets.Make = [&] {
        auto skill = Channel(&ticks, 0.0f, 0.5f, 5);
        skill->OnTick = [&ticks](ProbeChannel& s) {
            // The size includes the tick under way, so this stops the channel during its second
            // tick, at 0.5 seconds.
            if (ticks.size() == 2) s.StopAfterThisTick();
        };
        return skill;
    };
    ProbeChannel& skill = Caster();
    StartCast(skill);
    // Four seconds, while all five ticks would be done by 2.0, so a count of two can only come
    // from the stop.
    Step(240);
    EXPECT_EQ(ticks.size(), 2u);
    EXPECT_FALSE(skill.IsCasting());
}

TEST_F(TickableSkillTest, AUnitDestroyedWhileItsNextTickWaitsIsNotReachedByTheTimer) {
    std::vector<float> ticks;
    assets.Make = [&] { return Channel(&ticks, 0.0f, 1.0f, 3); };
    ProbeChannel& skill = Caster();
    StartCast(skill);
    ASSERT_EQ(ticks.size(), 1u);
    // From here the skill reference must not be used; the checks rely on the test's own vector and
    // the timer count, which do not depend on the unit.
    Platform::Object::Destroy(mine->GetGameObject());
    Step(200);
    EXPECT_EQ(ticks.size(), 1u);
    EXPECT_EQ(Gameplay::Tasks::WaitForSecondsManager::PendingCount(), 0);
}

}  // namespace
