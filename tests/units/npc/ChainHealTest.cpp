/*
 * Checks a heal that jumps from ally to ally, from the first choice of target to what is left of a
 * chain after its cast, a cancel or the healer's destruction. The allies are placed and hurt
 * first, and the healer starts with its skill on a huge cooldown. A test sets that cooldown to
 * zero when the chain may begin. Results are read from the allies' health and from the line ends
 * the level's presentation records, one pair for each ray.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/loop/WaitForSecondsManager.h"
#include "core/util/CVRandom.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "support/EngineFixture.h"
#include "support/NpcLevel.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/npc/archetypes/MeleeBasicUnit.h"
#include "units/npc/controllers/BasicUnitController.h"
#include "units/npc/skills/RangedRayChainHealComponent.h"

namespace {

using namespace Corvane::Gameplay;
using namespace Corvane::Gameplay::Unit;
using namespace Corvane::Gameplay::Unit::Npc;
using Platform::Vector3;
using TestSupport::MakeNpcMeleeUnit;
using TestSupport::MakeNpcUnit;
using TestSupport::OneSkillUnit;
using TestSupport::Timeline;
using Healer = OneSkillUnit<RangedRayChainHealComponent>;

class ChainHealTest : public TestSupport::EngineFixture {
protected:
    static constexpr float Dt = 0.01f;

    void SetUp() override {
        EngineFixture::SetUp();
        Wrappers::CVRandom::GlobalRandom().SetSeed(9);
        level = std::make_unique<TestSupport::NpcLevel>();
        // An inactive object that serves as the template of the heal's ray.
        ray = Platform::GameObject::Create("Mend");
        ray->SetActive(false);
    }
    void TearDown() override {
        // Units end while the level they live in still exists.
        Platform::Engine::Reset();
        level.reset();
        EngineFixture::TearDown();
    }

    // An idle ally of the healer, hurt to the health, its change window passed by the caller.
    MeleeBasicUnit* Ally(const char* name, Vector3 at, float health) {
        MeleeBasicUnit* ally = MakeNpcMeleeUnit({.Name = name, .Team = Teams::HeroesTeam, .Position = at, .Health = 100});
        ally->Attacks.front().SetCurrentCooldown(1e6f);
        ally->BasicComponents.Alive.RequestHealThreshold = 0.9f;
        BasicUnitController::Instance()->AddEntity(*ally);
        // Health is lowered after the unit has joined the controller. This counts as a fresh
        // change, so tests that depend on need alone wait 520 frames before the chain starts.
        AttributeUtil::SetAttributeCurrentValue(ally->BasicComponents.Attributes, AttributeType::Health, health);
        return ally;
    }

    // The clip length sets how long the cast lasts, with the first heal at 0.2 s into it. A short
    // clip therefore ends the cast in the middle of a chain.
    Healer* MakeHealer(TicksSkillDefinitionWrapper ticks, float clip = 3.0f) {
        auto* unit = MakeNpcUnit<Healer>({.Name = "Healer", .Range = 6}, [&](Healer& u) {
            auto& d = u.Held.Definition;
            d.Basic = {Skills::SkillCastPositionChooserType::AnyPosition, 30.0f, 5, false};
            d.Healing.Gfx.Gfx = Platform::ObjectRef<Platform::GameObject>(ray);
            // Reach of a jump, apart from the unit's own range of 6. The allies in these tests
            // stand at most 2 apart, so each can be reached from any other.
            d.Healing.Range = 3.0f;
            d.Healing.Amount = 40.0f;
            d.Ticks = ticks;
            d.Cast.Animation.AnimationName = "Attack";
            d.Cast.Animation.ClipDuration = clip;
            d.Cast.Animation.Events = Timeline({{"OnSkillApply", 0.2f}});
            // The healer must not cast before a test is ready; the test lowers this itself.
            u.Held.SetCurrentCooldown(1e6f);
        });
        BasicUnitController::Instance()->AddEntity(*unit);
        return unit;
    }

    static float Health(NpcUnit& unit) { return unit.BasicComponents.Alive.Health.CurrentValue; }

    std::unique_ptr<TestSupport::NpcLevel> level;
    Platform::GameObject* ray = nullptr;
};

TEST_F(ChainHealTest, TheHealJumpsToTheNeediestAllyNearTheLastOneEachRayStartingThere) {
    // With 40 per heal the healths of A, B and C run 20, 45, 70, then 60, 45, 70, then 60, 85, 70,
    // then 100, 85, 70. The lowest is healed each time except in the last step, where C at 70 is
    // the lowest again and takes the fourth heal.
    MeleeBasicUnit* a = Ally("A", {2, 0, 0}, 20);
    MeleeBasicUnit* b = Ally("B", {3, 0, 0}, 45);
    MeleeBasicUnit* c = Ally("C", {4, 0, 0}, 70);
    Healer* healer = MakeHealer({0.0f, 4, 0.5f});
    auto& chain = healer->Held;
    EXPECT_EQ(chain.UniqueComponentTypeId(), 270);
    Step(520, Dt);  // past the allies' first change window: only their need counts
    chain.SetCurrentCooldown(0.0f);
    std::vector<std::string> healed;
    std::vector<float> before = {Health(*a), Health(*b), Health(*c)};
    // Compares health frame by frame, since the end values alone would not show the order. It
    // stops at the fourth heal or after 4 s.
    for (int f = 0; f < 400 && healed.size() < 4; ++f) {
        Step(1, Dt);
        const std::vector<float> now = {Health(*a), Health(*b), Health(*c)};
        for (std::size_t i = 0; i < now.size(); ++i) {
            if (now[i] > before[i]) healed.push_back(std::string(1, static_cast<char>('A' + i)));
        }
        before = now;
    }
    // A (20) first; healed to 60 it still needs more than B (45); B healed to 85; then A (60) before C (70).
    EXPECT_EQ(healed, (std::vector<std::string>{"A", "B", "A", "C"}));
    EXPECT_FLOAT_EQ(Health(*a), 100.0f);
    EXPECT_FLOAT_EQ(Health(*b), 85.0f);
    ASSERT_EQ(level->Presentation.LineEnds.size(), 4u);
    EXPECT_EQ(level->Presentation.LineEnds[0].first, healer->GetTransform()) << "the first ray leaves the healer";
    EXPECT_EQ(level->Presentation.LineEnds[1].first, a->GetTransform()) << "each next one the ally healed before";
    EXPECT_EQ(level->Presentation.LineEnds[2].first, b->GetTransform());
    EXPECT_EQ(level->Presentation.LineEnds[3].first, a->GetTransform());
    EXPECT_EQ(level->Presentation.LineEnds[3].second, c->GetTransform());
}

TEST_F(ChainHealTest, TheCastsEndLetsTheScheduledJumpRunAndNoFurther) {
    MeleeBasicUnit* a = Ally("A", {2, 0, 0}, 20);
    MeleeBasicUnit* b = Ally("B", {3, 0, 0}, 30);
    Healer* healer = MakeHealer({0.0f, 10, 0.5f}, 0.5f);  // the cast ends 0.3 s after the first heal
    Step(520, Dt);
    healer->Held.SetCurrentCooldown(0.0f);
    // 2 s leave room for further jumps, so a chain that ignored the end of its cast would show
    // more than two rays.
    Step(200, Dt);
    EXPECT_FALSE(healer->Held.IsChaining());
    EXPECT_EQ(level->Presentation.LineEnds.size(), 2u) << "the first heal, then the one already scheduled";
    // The sum starts at 20 + 30 and gains two heals of 40, whichever ally got them.
    EXPECT_FLOAT_EQ(Health(*a) + Health(*b), 50.0f + 80.0f);
}

TEST_F(ChainHealTest, AForcedTargetAtFullHealthIsNeverChosen) {
    Ally("Hurt", {2, 0, 0}, 20);
    MeleeBasicUnit* whole = Ally("Whole", {3, 0, 0}, 100);
    Healer* healer = MakeHealer({0.0f, 3, 0.5f});
    auto& caster = healer->BasicComponents.SkillCaster;
    healer->Held.SetCurrentCooldown(0.0f);
    EXPECT_EQ(healer->Held.CalculatePriority(caster).Priority, 5.0f);
    EXPECT_FLOAT_EQ(healer->Held.EffectiveRange(), 6.0f);
    // The hurt ally is still in reach, but a forced target is not swapped for another: the skill
    // withdraws instead.
    CombatUtil::SetForcedTarget(healer->BasicComponents.Combatant, whole);
    EXPECT_EQ(healer->Held.CalculatePriority(caster).Priority, -3.4028235e38f);
    // Calling Cast directly bypasses the choice by priority, so the refusal has to come from the
    // skill itself.
    healer->Held.Cast();
    EXPECT_FALSE(healer->Held.IsCasting());
}

TEST_F(ChainHealTest, AHealerDestroyedMidChainOrStartingANewChainIsNeverReachedByTheOldJump) {
    MeleeBasicUnit* a = Ally("A", {2, 0, 0}, 20);
    Ally("B", {3, 0, 0}, 30);
    Healer* healer = MakeHealer({0.0f, 10, 1.0f}, 5.0f);
    Step(520, Dt);
    healer->Held.SetCurrentCooldown(0.0f);
    // IsChaining turns true once the first heal has left a jump waiting, which is the state this
    // test needs.
    for (int f = 0; f < 200 && !healer->Held.IsChaining(); ++f) Step(1, Dt);
    ASSERT_TRUE(healer->Held.IsChaining());
    // A new chain cancels the jump the old one scheduled.
    healer->Held.CancelCast();
    healer->Held.SetCurrentCooldown(0.0f);
    healer->Held.Cast();
    ASSERT_TRUE(healer->Held.IsCasting());
    // Checked before any frame runs: the new cast has not applied yet, so a true here would be the
    // old chain's jump.
    EXPECT_FALSE(healer->Held.IsChaining());
    for (int f = 0; f < 200 && !healer->Held.IsChaining(); ++f) Step(1, Dt);
    ASSERT_TRUE(healer->Held.IsChaining());
    Platform::Object::Destroy(healer->GetGameObject());
    // Read after the destruction and before the next frame, so any later rise would come from the
    // orphaned jump.
    const float health = Health(*a);
    Step(300, Dt);
    EXPECT_FLOAT_EQ(Health(*a), health);
    // Counts timers of the whole manager, so neither the cancelled chain nor the destroyed healer
    // may leave one behind.
    EXPECT_EQ(Tasks::WaitForSecondsManager::PendingCount(), 0);
}

}  // namespace
