// The battle's auras: who they touch and when, what their end takes away, handles to auras that
// ended, casters and units that go while an aura lives, and a second battle that meets none of them.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/loop/DeathManager.h"
#include "core/registry/Alias.h"
#include "platform/engine/Object.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/match/BattleContext.h"
#include "pvp/match/MultiplayerUnit.h"
#include "pvp/match/MultiplayerUnitController.h"
#include "pvp/skills/AreaObserver.h"
#include "pvp/skills/IdleNearbyHealing.h"
#include "support/BattleUnits.h"
#include "support/EngineFixture.h"
#include "support/NpcFakes.h"
#include "support/UnitLevel.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/skills/SkillUtil.h"
#include "units/core/world/WorldManager.h"

namespace {

using namespace Corvane;
using namespace Corvane::Multiplayer;
using Gameplay::Unit::Teams;

// Runs auras in a small battle and counts the effects they leave on the units around them. The
// fixture registers one archetype and a configuration; Begin then builds the battle and its
// managers, and Finish takes them down. A typical test spawns units near the origin, steps a few
// frames, starts an aura through HealAround and counts Hots on each unit after an exact number of
// frames. Those numbers rest on an aura checking its circle every 5 frames from its start. Flags
// add healing and protection to what a unit accepts, so that both kinds of aura can touch it.
constexpr std::uint32_t Flags = 1581059u | Gameplay::Unit::EntityContraint::CanBeHealed | Gameplay::Unit::EntityContraint::CanBeProtected;

class AreaObserverTest : public TestSupport::EngineFixture {
protected:
    // The archetypes and the configuration go into Alias before Begin, and Finish leaves them
    // there, so a test can run Finish and Begin again for a second battle without registering them
    // anew.
    void SetUp() override {
        EngineFixture::SetUp();
        auto archetypes = std::make_shared<ArchetypeCollectionAsset>();
        archetypes->Archetypes.push_back(TestSupport::BattleTank(1000, 10));
        Util::Alias::Set<ArchetypeCollectionAsset>(archetypes);
        Util::Alias::Set<MultiplayerConfiguration>(std::make_shared<MultiplayerConfiguration>());
        Begin();
    }
    void TearDown() override {
        Finish();
        Util::Alias::Release();
        EngineFixture::TearDown();
    }
    // Finish undoes these steps in reverse. A failed ASSERT returns from Begin alone; when that
    // happens inside SetUp, GoogleTest skips the test body but still runs TearDown, and so Finish,
    // with the later managers never set up.
    void Begin() {
        ASSERT_NE(BattleContext::Begin({}), nullptr);
        level = std::make_unique<TestSupport::UnitLevel>(40, 2);
        Gameplay::Tasks::DeathManager::Setup();
        Gameplay::Unit::ApplicableEffectManager::Setup();
        MultiplayerUnitController::Setup();
        AreaObserver::Setup();
    }
    // The engine is reset first, while the managers and the level still exist, so whatever goes in
    // the reset can still reach them. The battle context, which Begin made first, ends last.
    void Finish() {
        Platform::Engine::Reset();
        AreaObserver::Release();
        MultiplayerUnitController::Release();
        Gameplay::Unit::ApplicableEffectManager::Release();
        Gameplay::Tasks::DeathManager::Release();
        level.reset();
        BattleContext::End();
    }
    MultiplayerUnit* Unit(Teams team, Platform::Vector3 at, int id) { return TestSupport::SpawnBattleUnit(team, at, id, Flags); }
    static std::size_t Hots(MultiplayerUnit& unit) { return unit.BasicComponents.Effects.Hots.size(); }
    // Starts an aura centred on the caster's own transform, with its duration in seconds. The heal
    // is handed over as a shared pointer, so a later change to it reaches auras already running.
    // The returned handle may be dropped: the aura lives on without it.
    AreaHandle HealAround(MultiplayerUnit& caster, float radius, float duration, Teams team = Teams::PlayerTeam) {
        AreaApplierRequest request;
        request.Caster = &caster;
        request.CenterTransform = caster.GetTransform();
        request.Team = team;
        request.Radius = radius;
        request.Duration = duration;
        return HoTArea::Apply(request, heal);
    }

    // GoogleTest makes a new fixture object for each test, so a test that rewrites or resets this
    // heal does not disturb the next one.
    std::shared_ptr<Gameplay::Unit::HoTEffect> heal =
        std::make_shared<Gameplay::Unit::HoTEffect>(Gameplay::Unit::HoTEffect{Gameplay::Unit::ApplicableEffectTrigger::OnCast, 1.0f, 5.0f, 60.0f, 1.0f, {}});
    std::unique_ptr<TestSupport::UnitLevel> level;
};

TEST_F(AreaObserverTest, AnAllyAuraTouchesAnAllyInsideAtItsNextCheckNotItsCasterAndLetsGoOfOneThatLeaves) {
    MultiplayerUnit* caster = Unit(Teams::PlayerTeam, {0, 0, 0}, 1);
    MultiplayerUnit* ally = Unit(Teams::PlayerTeam, {2, 0, 0}, 2);
    // The enemy is as near as the ally, 2 against a radius of 3, so only its team can keep the
    // effect off it.
    MultiplayerUnit* enemy = Unit(Teams::HeroesTeam, {0, 0, 2}, 3);
    Step(6);
    AreaHandle aura = HealAround(*caster, 3.0f, 30.0f);
    ASSERT_NE(aura.Get(), nullptr);
    Step(4);
    EXPECT_EQ(Hots(*ally), 0u) << "nothing before the first check, 5 frames on";
    Step(1);
    EXPECT_EQ(Hots(*ally), 1u);
    EXPECT_EQ(Hots(*caster), 0u) << "an ally aura leaves its caster out";
    EXPECT_EQ(Hots(*enemy), 0u);
    // Two more checks pass, at frames 10 and 15 of the aura, with the ally still inside.
    Step(10);
    EXPECT_EQ(Hots(*ally), 1u) << "one effect per aura and unit";
    // The grid sees a move at the unit's next refresh (every 10 frames, at a drawn phase), and the
    // aura at its next check after that.
    constexpr int SeenAndChecked = static_cast<int>(Gameplay::Unit::World::WorldManager::UpdateInfoFrameInterval) + 5;
    // With the grid's interval of 10 the wait is 10 + 5 = 15 frames, enough for the latest
    // possible refresh and the check that follows it.
    ally->GetTransform()->SetPosition({9, 0, 0});
    Step(SeenAndChecked);
    EXPECT_EQ(Hots(*ally), 0u) << "taken off at the check after the grid saw it leave";
    ally->GetTransform()->SetPosition({1, 0, 0});
    Step(SeenAndChecked);
    EXPECT_EQ(Hots(*ally), 1u) << "back inside: a new effect";
}

TEST_F(AreaObserverTest, AnAuraEndsAtTheFirstCheckAfterItsTimeAndItsHandleIsThenStale) {
    MultiplayerUnit* caster = Unit(Teams::PlayerTeam, {0, 0, 0}, 1);
    MultiplayerUnit* ally = Unit(Teams::PlayerTeam, {2, 0, 0}, 2);
    Step(6);
    AreaHandle aura = HealAround(*caster, 3.0f, 1.0f);
    Step(10);
    ASSERT_EQ(Hots(*ally), 1u);
    // Checked every 5 frames: 59 frames on, its second has not been checked yet; the check 60 frames
    // on finds it ended.
    Step(49);
    ASSERT_NE(aura.Get(), nullptr) << "alive until the check at its end";
    EXPECT_EQ(Hots(*ally), 1u);
    // 10 + 49 + 1 = 60 frames make the aura's one second. The check before this one was at frame
    // 55, when it still had time left.
    Step(1);
    EXPECT_EQ(aura.Get(), nullptr);
    EXPECT_EQ(Hots(*ally), 0u) << "its end takes its effect away";
    EXPECT_EQ(AreaObserver::Instance()->LiveAreaCount(), 0);
    // The ended aura's object serves the next one; the old handle must not reach it.
    AreaHandle next = HealAround(*caster, 3.0f, 30.0f);
    // A handle has to tell one use of a pooled object from the next, since the object itself may
    // be the same for both auras.
    AreaObserver::Instance()->RemoveArea(aura);
    EXPECT_NE(next.Get(), nullptr) << "a stale handle removes nothing";
    Step(5);
    EXPECT_EQ(Hots(*ally), 1u);
}

TEST_F(AreaObserverTest, ARunningHealTicksTheHealItsSkillRewroteAndItsSettingsOutliveTheSkillsHold) {
    MultiplayerUnit* caster = Unit(Teams::PlayerTeam, {0, 0, 0}, 1);
    MultiplayerUnit* ally = Unit(Teams::PlayerTeam, {2, 0, 0}, 2);
    Step(6);
    auto& health = ally->BasicComponents.Alive.Health;
    // Lowered to a tenth, so that the gains measured below start far under the health the unit
    // spawned with.
    health.CurrentValue = health.CurrentValue / 10.0f;
    HealAround(*caster, 3.0f, 30.0f);
    Step(5);
    ASSERT_EQ(Hots(*ally), 1u);
    // The gain of each tick, in order, while the instance put on the unit before the rewrite runs.
    std::vector<float> gains;
    // Steps one frame at a time so that each rise in health is recorded as a tick of its own; over
    // a longer step two ticks would merge into one gain. A frame without a rise adds nothing.
    auto watchTicks = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            const float before = health.CurrentValue;
            Step(1);
            if (health.CurrentValue > before) gains.push_back(health.CurrentValue - before);
        }
    };
    // The windows are 70, 60 and 60 frames, and each is expected to add exactly one gain. With a
    // tick about every 60 frames, the extra 10 in the first window keep the ticks away from the
    // windows' edges.
    watchTicks(70);
    ASSERT_EQ(gains.size(), 1u);
    // The heal goes from 5 to 20, which gives the factor of 4 checked below. The write goes
    // through the pointer that the aura shares.
    heal->Heal = 20.0f;
    watchTicks(60);
    ASSERT_EQ(gains.size(), 2u);
    EXPECT_FLOAT_EQ(gains[1], 4.0f * gains[0]) << "the instance read the skill's new heal at its tick";
    EXPECT_EQ(Hots(*ally), 1u) << "no new instance: the running one changed";
    // The test lets go of its settings; the running instance still holds them.
    heal.reset();
    // The fixture's heal is null from here on, so HealAround cannot be used again in this test.
    watchTicks(60);
    ASSERT_EQ(gains.size(), 3u);
    EXPECT_FLOAT_EQ(gains[2], gains[1]);
}

TEST_F(AreaObserverTest, TwoAurasOnOneUnitEachTakeBackOnlyTheirOwn) {
    MultiplayerUnit* first = Unit(Teams::PlayerTeam, {0, 0, 0}, 1);
    MultiplayerUnit* second = Unit(Teams::PlayerTeam, {0, 0, 2}, 2);
    // The ally is about 1.4 from each caster, so it lies in both circles of radius 3 and holds one
    // effect from each aura.
    MultiplayerUnit* ally = Unit(Teams::PlayerTeam, {1, 0, 1}, 3);
    Step(6);
    AreaHandle a = HealAround(*first, 3.0f, 30.0f);
    AreaHandle b = HealAround(*second, 3.0f, 30.0f);
    Step(5);
    ASSERT_EQ(Hots(*ally), 2u);
    // The effect has to come off within this call: no frame is stepped before the next check.
    AreaObserver::Instance()->RemoveArea(a);
    EXPECT_EQ(Hots(*ally), 1u);
    EXPECT_NE(b.Get(), nullptr);

    // Protection: the later protector holds the unit; the earlier aura's end leaves it protected.
    Gameplay::Unit::ProtectorEffect guard{30.0f};
    AreaApplierRequest request;
    request.Caster = first;
    request.CenterTransform = first->GetTransform();
    request.Team = Teams::PlayerTeam;
    request.Radius = 3.0f;
    request.Duration = 30.0f;
    AreaHandle pa = ProtectorArea::Apply(request, guard);
    // These frames let the first aura protect the ally before the second one starts, which makes
    // the second the later protector.
    Step(5);
    request.Caster = second;
    request.CenterTransform = second->GetTransform();
    ProtectorArea::Apply(request, guard);
    Step(5);
    // A reference to the unit's optional and not a copy, so the checks after RemoveArea read its
    // state anew.
    auto& protector = ally->BasicComponents.Effects.CurrentProtector;
    ASSERT_TRUE(protector.has_value());
    EXPECT_EQ(protector->Protector, &second->BasicComponents.Alive);
    AreaObserver::Instance()->RemoveArea(pa);
    ASSERT_TRUE(protector.has_value()) << "the first aura's end keeps the second's protection";
    EXPECT_EQ(protector->Protector, &second->BasicComponents.Alive);
}

TEST_F(AreaObserverTest, ACasterOrAUnitThatGoesWhileTheAuraLivesIsNeverReached) {
    MultiplayerUnit* caster = Unit(Teams::PlayerTeam, {0, 0, 0}, 1);
    MultiplayerUnit* ally = Unit(Teams::PlayerTeam, {2, 0, 0}, 2);
    MultiplayerUnit* other = Unit(Teams::PlayerTeam, {0, 0, 2}, 3);
    Step(6);
    AreaHandle aura = HealAround(*caster, 3.0f, 30.0f);
    Step(5);
    ASSERT_EQ(Hots(*ally), 1u);
    // A mere member of the circle goes first: over the next two checks the aura must pass it by
    // and live on.
    Platform::Object::Destroy(other->GetGameObject());
    Step(10);
    EXPECT_NE(aura.Get(), nullptr);
    // The aura is centred on the caster's transform, so it loses its caster and its centre
    // together. It must end and take the ally's effect with it.
    Platform::Object::Destroy(caster->GetGameObject());
    Step(10);
    EXPECT_EQ(aura.Get(), nullptr) << "a caster that went ends its aura";
    EXPECT_EQ(Hots(*ally), 0u);
}

TEST_F(AreaObserverTest, AProtectorAuraOfACasterWithoutHealthIsNoneAndKeepsItsPoolWhole) {
    const int free = AreaObserver::Instance()->ProtectorPool().FreeCount();
    Gameplay::Unit::ProtectorEffect guard{30.0f};
    // The request names no caster, so Apply has to give back an empty handle. The unchanged free
    // count shows that the refused call left no pooled object taken.
    AreaApplierRequest request;
    request.Radius = 3.0f;
    EXPECT_EQ(ProtectorArea::Apply(request, guard).Get(), nullptr);
    EXPECT_EQ(AreaObserver::Instance()->ProtectorPool().FreeCount(), free);
}

TEST_F(AreaObserverTest, AUnitsVisualStartsOnlyWithItsEffectAndStopsWhenItLeaves) {
    TestSupport::NpcPresentationRecorder presentation;
    MultiplayerUnit* caster = Unit(Teams::PlayerTeam, {0, 0, 0}, 1);
    MultiplayerUnit* healable = Unit(Teams::PlayerTeam, {2, 0, 0}, 2);
    // Spawned without this file's Flags, so it stands inside the circle but is expected to refuse
    // the heal.
    MultiplayerUnit* unhealable = TestSupport::SpawnBattleUnit(Teams::PlayerTeam, {0, 0, 2}, 3);
    Step(6);
    auto* glow = Platform::GameObject::Create("Glow");
    Gameplay::Unit::ReparentedGFX visual;
    visual.Gfx = Platform::ObjectRef<Platform::GameObject>(glow);
    AreaObserver& observer = *AreaObserver::Instance();
    // Goes to AddArea directly, since HealAround has no way to pass a visual. The pool hands out a
    // base type, and the cast holds only while that pool makes HoTArea objects. Caster and Effect
    // are filled in before AddArea puts the instance to work.
    auto* instance = static_cast<HoTArea*>(observer.HoTPool().UseInstance());
    instance->Caster = Platform::ObjectRef<Gameplay::Unit::Entity>(caster);
    instance->Effect = heal;
    AreaApplierRequest request;
    request.Caster = caster;
    request.CenterTransform = caster->GetTransform();
    request.Team = Teams::PlayerTeam;
    request.Radius = 3.0f;
    request.Duration = 30.0f;
    observer.AddArea(*instance, request, observer.HoTPool(), &visual);
    // 15 frames hold three checks, so the refused unit is tried more than once and the healed one
    // is met again while its effect runs.
    Step(15);
    EXPECT_EQ(Hots(*healable), 1u);
    EXPECT_EQ(Hots(*unhealable), 0u);
    EXPECT_EQ(presentation.Gfx.size(), 1u) << "one visual: the refused unit gets none, however often it is tried";
    healable->GetTransform()->SetPosition({9, 0, 0});
    Step(5);
    EXPECT_EQ(presentation.StoppedGfx.size(), 1u) << "its visual stops as it leaves";
}

TEST_F(AreaObserverTest, IdleHealingsAuraEndsWithTheSkillsRelease) {
    auto healing = std::make_unique<IdleNearbyHealing>();
    healing->Definition.Team = Teams::PlayerTeam;
    healing->Definition.Attack.Radius = 3.0f;
    // 30 seconds is far beyond the frames stepped here, so the aura cannot run out by itself and
    // only Release can end it.
    healing->AuraDuration = 30.0f;
    healing->HoTEffect = *heal;
    MultiplayerUnit* caster = Unit(Teams::PlayerTeam, {0, 0, 0}, 1);
    MultiplayerUnit* ally = Unit(Teams::PlayerTeam, {2, 0, 0}, 2);
    Step(6);
    // The skill is joined to its caster and baked before it is asked to cast. The caster is handed
    // a reference while the test keeps the ownership, so the skill has to outlive the unit.
    Gameplay::Unit::Skills::SkillUtil::AddDynamicSkillToCaster(caster->BasicComponents.SkillCaster, *healing);
    healing->Bake(nullptr);
    ASSERT_TRUE(healing->IsAvailable());
    healing->Cast();
    EXPECT_FALSE(healing->IsAvailable()) << "once per battle";
    Step(5);
    ASSERT_NE(healing->CurrentArea().Get(), nullptr);
    ASSERT_EQ(Hots(*ally), 1u);
    // The aura reads the skill's heal: it goes with the skill, though its caster still stands.
    healing->Release();
    // No frame has passed since Release: the aura and its effect must go within that call.
    EXPECT_EQ(AreaObserver::Instance()->LiveAreaCount(), 0);
    EXPECT_EQ(Hots(*ally), 0u);
    // Two check periods more, to show that nothing puts the effect back.
    Step(10);
    EXPECT_EQ(Hots(*ally), 0u);
    // The unit goes before the skill the test holds.
    Platform::Object::Destroy(caster->GetGameObject());
    // One frame runs with the unit destroyed and the skill still alive; healing is freed only at
    // the end of the test.
    Step(1);
}

TEST_F(AreaObserverTest, ASecondBattleMeetsNoneOfTheFirstsAuras) {
    MultiplayerUnit* caster = Unit(Teams::PlayerTeam, {0, 0, 0}, 1);
    Step(6);
    HealAround(*caster, 3.0f, 30.0f);
    ASSERT_EQ(AreaObserver::Instance()->LiveAreaCount(), 1);
    // The battle ends with the aura still live, neither removed nor out of time. The caster
    // belongs to that battle and is not used after this.
    Finish();
    EXPECT_EQ(AreaObserver::Instance(), nullptr) << "between battles there is no observer";
    Begin();
    ASSERT_NE(AreaObserver::Instance(), nullptr);
    EXPECT_EQ(AreaObserver::Instance()->LiveAreaCount(), 0);
    // This battle has no units, so these two check periods only show that nothing left from the
    // first one is run or touched.
    Step(10);
}

}  // namespace
