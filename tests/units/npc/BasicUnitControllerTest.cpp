#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/loop/DeathManager.h"
#include "core/loop/GameLoopManager.h"
#include "core/util/CVRandom.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "support/EngineFixture.h"
#include "support/FakeSkill.h"
#include "support/NpcLevel.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/StopOption.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/world/WorldManager.h"
#include "units/npc/archetypes/MeleeBasicUnit.h"
#include "units/npc/controllers/BasicUnitController.h"

namespace {

using namespace Corvane::Gameplay;
using namespace Corvane::Gameplay::Unit;
using Npc::BasicUnitController;
using TestSupport::MakeNpcMeleeUnit;

// A unit whose only skill counts the choices made for it: every due slot casts it once.
class SlotProbeUnit final : public Npc::NpcUnit {
public:
    TestSupport::FakeSkill Probe{EntityComponentIds::MeleeBasicAttackComponent, false, 1, 0.0f};

protected:
    void AddSkills(std::vector<IEntityComponent*>& skills) override { skills.push_back(&Probe); }
};

SlotProbeUnit* MakeProbe(Teams team = Teams::HeroesTeam) {
    auto* go = Platform::GameObject::Create("Probe");
    go->SetActive(false);
    auto* unit = go->AddComponent<SlotProbeUnit>();
    unit->BasicComponents.Unit.Team = team;
    unit->BasicComponents.Alive.Health = {100.0f, 100.0f};
    unit->SetFlags(EntityContraint::CanTakeDamage | EntityContraint::CanDie);
    go->SetActive(true);
    return unit;
}

class BasicUnitControllerTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        level = std::make_unique<TestSupport::NpcLevel>();
    }
    void TearDown() override {
        Platform::Engine::Reset();
        level.reset();
        EngineFixture::TearDown();
    }
    static BasicUnitController& Controller() { return *BasicUnitController::Instance(); }
    static bool Holds(const IEntity& unit) { return BasicUnitController::FindWrapper(unit) != nullptr; }

    std::unique_ptr<TestSupport::NpcLevel> level;
};

TEST_F(BasicUnitControllerTest, TheFirstSlotFallsZeroToTenFramesAfterTheTakeInThenEveryThirtyFrames) {
    struct Case {
        int Seed;
        bool BlockedOnSecondSlot;
    };
    const Case cases[] = {{1, false}, {2, false}, {5, false}, {11, false}, {3, true}, {8, true}};
    for (const Case& c : cases) {
        SlotProbeUnit* unit = MakeProbe();
        Wrappers::CVRandom::GlobalRandom().SetSeed(c.Seed);
        const int draw = Wrappers::CVRandom(c.Seed).RangeI(10);
        const std::uint32_t takenIn = GameLoop::GameLoopManager::FrameCount();
        Controller().AddEntity(*unit);
        std::vector<std::uint32_t> castFrames;
        int lastCasts = 0;
        for (int f = 0; f < 100; ++f) {
            const std::uint32_t next = GameLoop::GameLoopManager::FrameCount() + 1;
            const bool secondSlot = next == takenIn + static_cast<std::uint32_t>(draw) + 30;
            if (c.BlockedOnSecondSlot && secondSlot) {
                StatusUtil::AddStatus(unit->BasicComponents.Status, EntityStatus::Paused);
            } else {
                StatusUtil::RemoveStatus(unit->BasicComponents.Status, EntityStatus::Paused);
            }
            Step();
            if (unit->Probe.Casts != lastCasts) castFrames.push_back(GameLoop::GameLoopManager::FrameCount() - takenIn);
            lastCasts = unit->Probe.Casts;
        }
        std::vector<std::uint32_t> expected;
        for (std::uint32_t slot = static_cast<std::uint32_t>(draw); slot <= 100; slot += 30) {
            if (slot == 0) continue;  // the frame of the take-in has been walked already
            if (c.BlockedOnSecondSlot && slot == static_cast<std::uint32_t>(draw) + 30) continue;
            expected.push_back(slot);
        }
        if (draw == 0) expected.insert(expected.begin(), 1);
        EXPECT_EQ(castFrames, expected) << "seed " << c.Seed << ", draw " << draw << (c.BlockedOnSecondSlot ? ", paused on the second slot" : "");
        Controller().ReleaseEntity(*unit);
    }
}

TEST_F(BasicUnitControllerTest, ADeadUnitLiesSixSecondsAsACorpseAndLeavesTheController) {
    auto* unit = MakeNpcMeleeUnit({.Name = "Hero", .Team = Teams::HeroesTeam, .Health = 50});
    Controller().AddEntity(*unit);
    ASSERT_TRUE(Holds(*unit));
    UnitRegister::RegisterEntity(unit->BasicComponents.Unit);

    AttributeUtil::SetAttributeCurrentValue(unit->BasicComponents.Attributes, AttributeType::Health, 0.0f);
    EXPECT_TRUE(AliveUtil::IsDead(*unit)) << "health of exactly 0 is death";
    EXPECT_FALSE(UnitRegister::Entities().Contains(unit->Id()));
    EXPECT_EQ(level->Presentation.FadedHealthBars, std::vector<int>{unit->Id()});
    EXPECT_EQ(Tasks::DeathManager::CorpseCount(), 1u);

    Step(5 * 60);
    EXPECT_TRUE(Holds(*unit)) << "still a corpse after 5 s";
    Step(62);
    EXPECT_FALSE(Holds(*unit));
    EXPECT_EQ(unit->EntityController(), nullptr);
    EXPECT_FALSE(unit->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(AliveUtil::IsDead(*unit)) << "the status is back to its original";
}

TEST_F(BasicUnitControllerTest, HealthAboveZeroNeverKills) {
    auto* unit = MakeNpcMeleeUnit({.Name = "Hero", .Health = 50});
    Controller().AddEntity(*unit);
    AttributeUtil::SetAttributeCurrentValue(unit->BasicComponents.Attributes, AttributeType::Health, 0.001f);
    EXPECT_FALSE(AliveUtil::IsDead(*unit));
    EXPECT_EQ(Tasks::DeathManager::CorpseCount(), 0u);
}

TEST_F(BasicUnitControllerTest, EveryHitPlaysTheUnitsSoundOrTakeHit) {
    auto* plain = MakeNpcMeleeUnit({.Name = "Plain"});
    auto* named = MakeNpcMeleeUnit({.Name = "Named"});
    named->BasicComponents.Alive.TakeDamageSound = "Ouch";
    Controller().AddEntity(*plain);
    Controller().AddEntity(*named);
    plain->BasicComponents.Alive.OnTakeDamage.Call(&plain->BasicComponents.Alive, nullptr, DamageResult{});
    named->BasicComponents.Alive.OnTakeDamage.Call(&named->BasicComponents.Alive, nullptr, DamageResult{});
    plain->BasicComponents.Alive.OnTakeDamage.Call(&plain->BasicComponents.Alive, nullptr, DamageResult{});
    EXPECT_EQ(level->Presentation.Sounds, (std::vector<std::string>{"TakeHit", "Ouch", "TakeHit"}));
}

TEST_F(BasicUnitControllerTest, AnInactiveUnitTakenInIsActivatedAndPutOnTheGrid) {
    auto* unit = MakeNpcMeleeUnit({.Name = "Hero"});
    unit->GetGameObject()->SetActive(false);
    Controller().AddEntity(*unit);
    EXPECT_TRUE(unit->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(World::WorldManager::AllEntities()->Contains(unit->BasicComponents.World.Id));
    EXPECT_EQ(unit->EntityController(), &Controller());
}

TEST_F(BasicUnitControllerTest, AddEntityKeepsLevelTeamAndLootChance) {
    auto* unit = MakeNpcMeleeUnit({.Name = "Hero", .Team = Teams::PlayerTeam, .Level = 7});
    unit->BasicComponents.Unit.LootChance = 0.25f;
    Controller().AddEntity(*unit);
    EXPECT_EQ(unit->BasicComponents.Unit.Level, 7);
    EXPECT_EQ(unit->BasicComponents.Unit.Team, Teams::PlayerTeam);
    EXPECT_EQ(unit->BasicComponents.Unit.LootChance, 0.25f);
}

TEST_F(BasicUnitControllerTest, ReleaseDeactivatesEveryHeldUnit) {
    auto* a = MakeNpcMeleeUnit({.Name = "A"});
    auto* b = MakeNpcMeleeUnit({.Name = "B"});
    Controller().AddEntity(*a);
    Controller().AddEntity(*b);
    BasicUnitController::Release();
    EXPECT_FALSE(a->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(b->GetGameObject()->ActiveSelf());
    EXPECT_EQ(a->EntityController(), nullptr);
    BasicUnitController::Setup();
}

// ---- mends ----

TEST_F(BasicUnitControllerTest, CallsAboutAUnitItDoesNotHoldAreIgnored) {
    auto* held = MakeNpcMeleeUnit({.Name = "Held"});
    auto* other = MakeNpcMeleeUnit({.Name = "Other"});
    Controller().AddEntity(*held);
    Controller().Stop(*other, StopOption::All);
    Controller().RemoveEntity(*other);
    Controller().StopControlling(*other);
    Controller().ReleaseEntity(*other);
    EXPECT_TRUE(other->GetGameObject()->ActiveSelf()) << "a unit it does not hold is not deactivated";
    EXPECT_TRUE(Holds(*held));
    EXPECT_EQ(BasicUnitController::BasicUnitsById()->Count(), 1);
}

TEST_F(BasicUnitControllerTest, AUnitTakenInTwiceHasOneRecordAndOneSetOfHandlers) {
    auto* unit = MakeNpcMeleeUnit({.Name = "Hero"});
    Controller().AddEntity(*unit);
    Controller().AddEntity(*unit);
    EXPECT_EQ(BasicUnitController::BasicUnitsById()->Count(), 1);
    unit->BasicComponents.Alive.OnTakeDamage.Call(&unit->BasicComponents.Alive, nullptr, DamageResult{});
    EXPECT_EQ(level->Presentation.Sounds.size(), 1u) << "the hit handler is registered once";
    AttributeUtil::SetAttributeCurrentValue(unit->BasicComponents.Attributes, AttributeType::Health, 0.0f);
    EXPECT_EQ(Tasks::DeathManager::CorpseCount(), 1u) << "one death, one corpse";
    EXPECT_EQ(level->Presentation.FadedHealthBars.size(), 1u);
}

TEST_F(BasicUnitControllerTest, StopControllingTakesTheHandlersOffTheUnit) {
    auto* unit = MakeNpcMeleeUnit({.Name = "Hero"});
    Controller().AddEntity(*unit);
    Controller().StopControlling(*unit);
    EXPECT_EQ(unit->EntityController(), nullptr);
    unit->BasicComponents.Alive.OnTakeDamage.Call(&unit->BasicComponents.Alive, nullptr, DamageResult{});
    AttributeUtil::SetAttributeCurrentValue(unit->BasicComponents.Attributes, AttributeType::Health, 0.0f);
    EXPECT_TRUE(level->Presentation.Sounds.empty());
    EXPECT_FALSE(AliveUtil::IsDead(*unit)) << "the controller it left does not run its death";
    EXPECT_EQ(Tasks::DeathManager::CorpseCount(), 0u);
}

TEST_F(BasicUnitControllerTest, ReleasingALivingUnitTakesItOffTheGridAndTheRegister) {
    auto* unit = MakeNpcMeleeUnit({.Name = "Hero"});
    Controller().AddEntity(*unit);
    UnitRegister::RegisterEntity(unit->BasicComponents.Unit);
    ASSERT_EQ(UnitRegister::EnemiesCurrentCount(), 1);
    Controller().ReleaseEntity(*unit);
    EXPECT_FALSE(World::WorldManager::AllEntities()->Contains(unit->BasicComponents.World.Id));
    EXPECT_FALSE(UnitRegister::Entities().Contains(unit->Id()));
    EXPECT_EQ(UnitRegister::EnemiesCurrentCount(), 0);
}

// The walk looks a few units ahead of its turn (their records, parts, attribute records and skills):
// units that a cast releases and destroys just behind the caster in the walk are never reached,
// neither then nor later, and the others play on.
TEST_F(BasicUnitControllerTest, UnitsDestroyedByACastJustAheadInTheWalkAreNotReached) {
    constexpr int count = 24;
    std::vector<SlotProbeUnit*> units;
    for (int i = 0; i < count; ++i) {
        units.push_back(MakeProbe());
        Controller().AddEntity(*units.back());
    }
    bool done = false;
    std::vector<SlotProbeUnit*> gone;
    for (int i = 0; i < count; ++i) {
        units[static_cast<std::size_t>(i)]->Probe.OnCast = [&, i] {
            if (done) return;
            done = true;
            // Those close behind in the walk, where its look-ahead reaches.
            for (int j = i + 1; j < std::min(count, i + 13); ++j) gone.push_back(units[static_cast<std::size_t>(j)]);
            for (SlotProbeUnit* u : gone) {
                Controller().ReleaseEntity(*u);
                Platform::Object::DestroyImmediate(u->GetGameObject());
            }
        };
    }
    Step(12);
    ASSERT_TRUE(done);
    std::vector<SlotProbeUnit*> left;
    for (SlotProbeUnit* u : units) {
        if (std::find(gone.begin(), gone.end(), u) == gone.end()) left.push_back(u);
    }
    std::vector<int> castsBefore;
    for (SlotProbeUnit* u : left) castsBefore.push_back(u->Probe.Casts);
    Step(40);
    for (std::size_t i = 0; i < left.size(); ++i) {
        EXPECT_TRUE(Holds(*left[i]));
        EXPECT_GT(left[i]->Probe.Casts, castsBefore[i]) << "a unit left in play chooses again";
    }
}

TEST_F(BasicUnitControllerTest, ACorpseEndingAfterTheControllersReleaseIsIgnored) {
    auto* unit = MakeNpcMeleeUnit({.Name = "Hero"});
    auto* survivor = MakeNpcMeleeUnit({.Name = "Survivor"});
    Controller().AddEntity(*unit);
    AttributeUtil::SetAttributeCurrentValue(unit->BasicComponents.Attributes, AttributeType::Health, 0.0f);
    BasicUnitController::Release();
    BasicUnitController::Setup();
    Controller().AddEntity(*survivor);
    // The corpse service still holds the body (it is only deactivated); its end must reach nothing.
    unit->GetGameObject()->SetActive(true);
    Step(7 * 60);
    EXPECT_TRUE(Holds(*survivor));
    EXPECT_FALSE(Holds(*unit));
}

TEST_F(BasicUnitControllerTest, ACorpseWhoseUnitIsBackInPlayDoesNotRemoveIt) {
    auto* unit = MakeNpcMeleeUnit({.Name = "Hero"});
    Controller().AddEntity(*unit);
    AttributeUtil::SetAttributeCurrentValue(unit->BasicComponents.Attributes, AttributeType::Health, 0.0f);
    Controller().ReleaseEntity(*unit);
    // Spawned again while its old corpse still lies.
    unit->GetGameObject()->SetActive(true);
    Controller().AddEntity(*unit);
    Step(7 * 60);
    EXPECT_TRUE(Holds(*unit));
    EXPECT_FALSE(AliveUtil::IsDead(*unit));
}

}  // namespace
