#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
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
#include "units/npc/controllers/BasicUnitWrapper.h"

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

// A unit with two skills that offer their cooldowns to the walk to count in place.
class CountdownUnit final : public Npc::NpcUnit {
public:
    TestSupport::FakeSkill First{EntityComponentIds::MeleeBasicAttackComponent, false, 0, 0.0f};
    TestSupport::FakeSkill Second{EntityComponentIds::MeleeBasicAttackComponent + 1, false, 0, 0.0f};

    // Never chosen, so that only the countdown moves their cooldowns.
    CountdownUnit() {
        for (TestSupport::FakeSkill* skill : {&First, &Second}) {
            skill->Plain = true;
            skill->Available = false;
        }
    }

protected:
    void AddSkills(std::vector<IEntityComponent*>& skills) override {
        skills.push_back(&First);
        skills.push_back(&Second);
    }
};

CountdownUnit* MakeCountdownUnit() {
    auto* go = Platform::GameObject::Create("Countdown");
    go->SetActive(false);
    auto* unit = go->AddComponent<CountdownUnit>();
    unit->BasicComponents.Alive.Health = {100.0f, 100.0f};
    go->SetActive(true);
    return unit;
}

// A cooldown counted for the given frames by the caster's rule: the frame's time off while it is not
// below 0 (no reduction).
float CountedDown(float start, int frames) {
    float c = start;
    for (int i = 0; i < frames; ++i) {
        if (c >= 0.0f) c -= 1.0f / 60.0f;
    }
    return c;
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

// A change kept for a fault: docs/status.md "Changed behaviours", the row "the basic unit controller's calls about
// units".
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

// A change kept for a fault: docs/status.md "Changed behaviours", the row "the basic unit controller's calls about
// units".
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

// A change kept for a fault: docs/status.md "Changed behaviours", the row "the basic unit controller's calls about
// units".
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

// A held unit's health changes ask whether it wants healing; once it has left the controller they no
// longer reach it, so a change to a unit it does not hold is never answered.
TEST_F(BasicUnitControllerTest, AHeldUnitAsksForHealingBelowItsThresholdUntilItLeaves) {
    auto* unit = MakeNpcMeleeUnit({.Name = "Hero", .Health = 100});
    auto& alive = unit->BasicComponents.Alive;
    alive.RequestHealThreshold = 0.5f;
    Controller().AddEntity(*unit);
    auto& attributes = unit->BasicComponents.Attributes;
    AttributeUtil::SetAttributeCurrentValue(attributes, AttributeType::Health, 40.0f);
    EXPECT_TRUE(alive.IsRegisterForHeal) << "below half its health it asks";
    AttributeUtil::AddAttributeCurrentValue(attributes, AttributeType::Health, 30.0f);
    EXPECT_FALSE(alive.IsRegisterForHeal) << "healed above it, the request goes";
    Controller().StopControlling(*unit);
    AttributeUtil::SetAttributeCurrentValue(attributes, AttributeType::Health, 20.0f);
    EXPECT_FALSE(alive.IsRegisterForHeal) << "a unit the controller let go is not answered";
}

// A unit at its full health whose regeneration rests is walked without its health; a write wakes it,
// through AttributeUtil or made directly and told, and it regenerates back to its maximum (half a
// point a frame at 30 a second) and rests there.
TEST_F(BasicUnitControllerTest, AUnitAtRestRegeneratesOnceItsHealthIsWrittenAndRestsAtItsMaximum) {
    auto* unit = MakeNpcMeleeUnit({.Name = "Hero", .Health = 100});
    auto& alive = unit->BasicComponents.Alive;
    alive.LifeRegen = {30, 30};
    Controller().AddEntity(*unit);
    auto& attributes = unit->BasicComponents.Attributes;
    Step(3);
    EXPECT_FLOAT_EQ(alive.Health.CurrentValue, 100.0f);
    EXPECT_FALSE(attributes.Marks().VitalsMoved) << "at its maximum, the regeneration rests";
    AttributeUtil::AddAttributeCurrentValue(attributes, AttributeType::Health, -10.0f);
    Step(8);
    EXPECT_FLOAT_EQ(alive.Health.CurrentValue, 94.0f) << "half a point a frame";
    Step(30);
    EXPECT_FLOAT_EQ(alive.Health.CurrentValue, 100.0f) << "back at its maximum, and no further";
    EXPECT_FALSE(attributes.Marks().VitalsMoved);
    alive.Health.CurrentValue = 80.0f;
    AttributeUtil::MarkVitalsChanged(alive);
    Step(10);
    EXPECT_FLOAT_EQ(alive.Health.CurrentValue, 85.0f) << "a direct write, told, wakes it too";
}

// A change kept for a fault: docs/status.md "Changed behaviours", the row "the basic unit controller's calls about
// units".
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

namespace {

using TestSupport::FakeSkill;

// The walk counts the skills of a unit down from the floats it gathered from the caster's list; every
// change of the list between frames is followed, whatever the list's size and whether every skill
// offers its float (one that does not has the unit's list counted through the skills' calls): each
// listed skill is counted for exactly the frames it was listed, and one taken off the list is left alone.
TEST_F(BasicUnitControllerTest, SkillsAreCountedDownForTheFramesTheyAreListedThroughEveryChangeOfTheList) {
    constexpr float start = 3.0f;
    struct Case {
        const char* Name;
        int Added;           // skills added at run time after the first frames
        bool AddedCalled;    // the first of them counted through its calls
        bool RemoveFirst;    // the unit's first skill taken off the list then
        bool ReplaceSecond;  // the second skill's entry replaced in place by the added one
        bool SetUpAgain;     // the caster set up again from the unit's components (the added ones gone)
    };
    const Case cases[] = {
        {"nothing changes", 0, false, false, false, false},
        {"a skill added", 1, false, false, false, false},
        {"a skill counted through its calls added", 1, true, false, false, false},
        {"more skills than the walk keeps in place", 6, false, false, false, false},
        {"the first skill taken off", 0, false, true, false, false},
        {"an entry replaced, the list's size the same", 1, false, false, true, false},
        {"a skill added and the caster set up again", 2, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        CountdownUnit* unit = MakeCountdownUnit();
        auto& caster = unit->BasicComponents.SkillCaster;
        unit->First.CooldownLeft = start;
        unit->Second.CooldownLeft = start;
        Controller().AddEntity(*unit);
        Step(4);
        std::vector<std::unique_ptr<FakeSkill>> added;
        for (int i = 0; i < c.Added; ++i) {
            added.push_back(std::make_unique<FakeSkill>(900 + i, false, 0, 0.0f));
            added.back()->Plain = !(c.AddedCalled && i == 0);
            added.back()->Available = false;
            added.back()->CooldownLeft = start;
            if (c.ReplaceSecond) {
                added.back()->Owner = unit;
                caster.Skills.Set(1, added.back().get());
            } else {
                Skills::SkillUtil::AddDynamicSkillToCaster(caster, *added.back());
            }
        }
        if (c.RemoveFirst) Skills::SkillUtil::RemoveSkillFromCaster(caster, unit->First);
        if (c.SetUpAgain) {
            for (auto& skill : added) unit->RemoveEntityComponent(skill->UniqueComponentTypeId());
            Skills::SkillUtil::SetupSkillCasterComponent(caster);
        }
        Step(4);
        EXPECT_EQ(unit->First.CooldownLeft, CountedDown(start, c.RemoveFirst ? 4 : 8));
        EXPECT_EQ(unit->Second.CooldownLeft, CountedDown(start, c.ReplaceSecond ? 4 : 8));
        for (auto& skill : added) EXPECT_EQ(skill->CooldownLeft, CountedDown(start, c.SetUpAgain ? 0 : 4)) << skill->Id;
        Controller().ReleaseEntity(*unit);
        // Gone before the skills it may still list.
        Platform::Object::DestroyImmediate(unit->GetGameObject());
    }
}

Npc::MeleeBasicUnit* MakeLender(int attacks, float cooldown) {
    auto* go = Platform::GameObject::Create("Lender");
    go->SetActive(false);
    auto* unit = go->AddComponent<Npc::MeleeBasicUnit>();
    unit->Attacks.resize(static_cast<std::size_t>(attacks));
    for (int i = 0; i < attacks; ++i) unit->Attacks[static_cast<std::size_t>(i)].SpecificComponentId = i;
    unit->BasicComponents.Unit.Team = Teams::HeroesTeam;
    unit->BasicComponents.Alive.Health = {100.0f, 100.0f};
    go->SetActive(true);
    for (auto& attack : unit->Attacks) attack.SetCurrentCooldown(cooldown);
    return unit;
}

std::uintptr_t LineOf(const void* p) { return reinterpret_cast<std::uintptr_t>(p) / 64; }

// A held unit's frame between its choices reads its record's first line alone: the floats its bundle
// lent its first two skills move on into the record, with the attribute handle's walk marks, and are
// counted there; a third skill keeps its own float. Without an enemy in reach its attacks are never
// chosen, so only the walk moves them.
TEST_F(BasicUnitControllerTest, AHeldUnitsCooldownsAndWalkMarksAreKeptOnItsRecordsFirstLine) {
    Npc::MeleeBasicUnit* unit = MakeLender(3, 3.0f);
    const auto& bundleCells = unit->BasicComponents.SkillCountdowns;
    Controller().AddEntity(*unit);
    Step(8);
    Npc::BasicUnitWrapper* record = BasicUnitController::FindWrapper(*unit);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(unit->Attacks[0].PlainCooldown(), &record->CountdownCells[0]);
    EXPECT_EQ(unit->Attacks[1].PlainCooldown(), &record->CountdownCells[1]);
    EXPECT_NE(unit->Attacks[2].PlainCooldown(), &bundleCells[0]) << "a third skill keeps its own";
    for (auto& attack : unit->Attacks) EXPECT_EQ(attack.CurrentCooldown(), CountedDown(3.0f, 8)) << attack.SpecificComponentId;
    EXPECT_EQ(LineOf(&record->CountdownCells[1]), LineOf(record));
    EXPECT_EQ(LineOf(&record->Marks), LineOf(record));
    EXPECT_EQ(LineOf(&record->NextUpdateFrame), LineOf(record));

    auto& attributes = unit->BasicComponents.Attributes;
    EXPECT_EQ(&attributes.Marks(), &record->Marks);
    EXPECT_FALSE(record->Marks.CombatWindowsMoved) << "walked and quiet";
    AttributeUtil::AddAttributeCurrentValue(attributes, AttributeType::AttackPower, 5.0f);
    EXPECT_TRUE(record->Marks.CombatWindowsMoved) << "a write through the handle marks the record";
    Step(1);
    EXPECT_FALSE(record->Marks.CombatWindowsMoved);
    Controller().ReleaseEntity(*unit);
    Platform::Object::DestroyImmediate(unit->GetGameObject());
}

// However the controller lets a unit go, its skills' seconds go back into its bundle's floats and its
// walk marks into its handle, before the record is taken by another unit (AddressSanitizer tells a
// count or a mark reaching a record or unit that is gone): the next unit's record counts its own.
TEST_F(BasicUnitControllerTest, AUnitLetGoTakesBackItsCooldownsAndWalkMarksHoweverItGoes) {
    enum class Way { StopControlling, ReleaseEntity, RemoveEntity, CorpseEnds, ControllerReleased, Destroyed };
    const std::pair<const char*, Way> ways[] = {
        {"handed off", Way::StopControlling},   {"released", Way::ReleaseEntity},      {"removed", Way::RemoveEntity},
        {"dead and its corpse gone", Way::CorpseEnds}, {"the controller released", Way::ControllerReleased},
        {"destroyed while held", Way::Destroyed},
    };
    for (const auto& [name, way] : ways) {
        SCOPED_TRACE(name);
        Npc::MeleeBasicUnit* unit = MakeLender(2, 3.0f);
        Controller().AddEntity(*unit);
        Step(8);
        ASSERT_EQ(unit->Attacks[0].PlainCooldown(), &BasicUnitController::FindWrapper(*unit)->CountdownCells[0]);
        switch (way) {
            case Way::StopControlling: Controller().StopControlling(*unit); break;
            case Way::ReleaseEntity: Controller().ReleaseEntity(*unit); break;
            case Way::RemoveEntity: Controller().RemoveEntity(*unit); break;
            case Way::CorpseEnds:
                unit->SetFlags(EntityContraint::CanTakeDamage | EntityContraint::CanDie);
                AttributeUtil::SetAttributeCurrentValue(unit->BasicComponents.Attributes, AttributeType::Health, 0.0f);
                Step(6 * 60 + 2);
                break;
            case Way::ControllerReleased: BasicUnitController::Release(); break;
            case Way::Destroyed: Platform::Object::DestroyImmediate(unit->GetGameObject()); break;
        }
        if (way == Way::ControllerReleased) BasicUnitController::Setup();
        if (way != Way::Destroyed) {
            EXPECT_FALSE(Holds(*unit));
            const auto& cells = unit->BasicComponents.SkillCountdowns;
            EXPECT_EQ(unit->Attacks[0].PlainCooldown(), &cells[0]);
            EXPECT_EQ(unit->Attacks[1].PlainCooldown(), &cells[1]);
            const auto* attributes = &unit->BasicComponents.Attributes;
            const auto* marks = reinterpret_cast<const char*>(&attributes->Marks());
            EXPECT_TRUE(marks >= reinterpret_cast<const char*>(attributes) && marks < reinterpret_cast<const char*>(attributes + 1))
                << "the marks are the handle's own again";
            // The corpse's way resets the unit to its starting numbers; the others keep the seconds.
            if (way != Way::CorpseEnds) {
                EXPECT_EQ(cells[0], CountedDown(3.0f, 8)) << "given back with their seconds";
                EXPECT_EQ(cells[1], CountedDown(3.0f, 8));
            }
        }
        Npc::MeleeBasicUnit* next = MakeLender(2, 2.0f);
        Controller().AddEntity(*next);
        Step(4);
        EXPECT_EQ(next->Attacks[0].CurrentCooldown(), CountedDown(2.0f, 4));
        if (way != Way::Destroyed) {
            const float kept = unit->Attacks[0].CurrentCooldown();
            EXPECT_EQ(kept, unit->BasicComponents.SkillCountdowns[0]) << "the unit let go is counted by no record";
            Step(4);
            EXPECT_EQ(unit->Attacks[0].CurrentCooldown(), kept);
            Platform::Object::DestroyImmediate(unit->GetGameObject());
        }
        Controller().ReleaseEntity(*next);
        Platform::Object::DestroyImmediate(next->GetGameObject());
    }
}

// A caster's list that drops a skill whose cooldown the record holds: the skill gets its seconds back
// in its bundle's float and is counted no more, and the skill left counts on in the record.
TEST_F(BasicUnitControllerTest, ASkillDroppedFromItsCastersListTakesBackItsCooldown) {
    Npc::MeleeBasicUnit* unit = MakeLender(2, 3.0f);
    Controller().AddEntity(*unit);
    Step(4);
    Skills::SkillUtil::RemoveSkillFromCaster(unit->BasicComponents.SkillCaster, unit->Attacks[0]);
    Step(4);
    const Npc::BasicUnitWrapper* record = BasicUnitController::FindWrapper(*unit);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(unit->Attacks[0].PlainCooldown(), &unit->BasicComponents.SkillCountdowns[0]);
    EXPECT_EQ(unit->Attacks[0].CurrentCooldown(), CountedDown(3.0f, 4)) << "counted only while listed";
    EXPECT_EQ(unit->Attacks[1].PlainCooldown(), &record->CountdownCells[0]);
    EXPECT_EQ(unit->Attacks[1].CurrentCooldown(), CountedDown(3.0f, 8));
    Controller().ReleaseEntity(*unit);
    Platform::Object::DestroyImmediate(unit->GetGameObject());
}

// Units whose skills count in their own floats, destroyed by a cast just behind them in the walk,
// after the walk had looked ahead at their records and the floats their countdowns point to: no
// countdown reaches a float of a unit gone (AddressSanitizer tells a write to one), and the others
// count on.
TEST_F(BasicUnitControllerTest, UnitsWithLentCooldownsDestroyedJustAheadInTheWalkAreNeverCounted) {
    constexpr int count = 24;
    constexpr float start = 100.0f;
    std::vector<SlotProbeUnit*> probes;
    std::vector<Npc::MeleeBasicUnit*> lenders;
    for (int i = 0; i < count; ++i) {
        if (i % 2 == 0) {
            probes.push_back(MakeProbe());
            Controller().AddEntity(*probes.back());
            continue;
        }
        auto* go = Platform::GameObject::Create("Lender");
        go->SetActive(false);
        auto* unit = go->AddComponent<Npc::MeleeBasicUnit>();
        unit->Attacks.resize(2);
        unit->Attacks[1].SpecificComponentId = 1;
        unit->BasicComponents.Unit.Team = Teams::HeroesTeam;
        unit->BasicComponents.Alive.Health = {100.0f, 100.0f};
        go->SetActive(true);
        for (auto& attack : unit->Attacks) attack.SetCurrentCooldown(start);
        Controller().AddEntity(*unit);
        lenders.push_back(unit);
    }
    Step(2);
    bool done = false;
    std::vector<Npc::MeleeBasicUnit*> gone;
    for (std::size_t p = 0; p < probes.size(); ++p) {
        probes[p]->Probe.OnCast = [&, p] {
            if (done) return;
            done = true;
            // The lenders among the next dozen units of the walk, where its look-ahead reaches.
            for (std::size_t l = p; l < std::min(lenders.size(), p + 6); ++l) gone.push_back(lenders[l]);
            for (Npc::MeleeBasicUnit* u : gone) {
                Controller().ReleaseEntity(*u);
                Platform::Object::DestroyImmediate(u->GetGameObject());
            }
        };
    }
    Step(12);
    ASSERT_TRUE(done);
    ASSERT_FALSE(gone.empty());
    std::vector<Npc::MeleeBasicUnit*> left;
    for (Npc::MeleeBasicUnit* u : lenders) {
        if (std::find(gone.begin(), gone.end(), u) == gone.end()) left.push_back(u);
    }
    ASSERT_FALSE(left.empty());
    std::vector<float> kept;
    for (Npc::MeleeBasicUnit* u : left) kept.push_back(u->Attacks[0].CurrentCooldown());
    Step(30);
    for (std::size_t i = 0; i < left.size(); ++i) {
        EXPECT_TRUE(Holds(*left[i]));
        EXPECT_EQ(left[i]->Attacks[0].CurrentCooldown(), CountedDown(kept[i], 30)) << "a lender left in play counts on";
    }
    for (SlotProbeUnit* u : probes) Controller().ReleaseEntity(*u);
    for (Npc::MeleeBasicUnit* u : left) Controller().ReleaseEntity(*u);
}

// A skill taken off its caster's list and destroyed while its unit is in the crowd, by a cast of
// another unit earlier in the same walk, after the walk had gathered its cooldown and looked ahead at
// it: it is never reached (AddressSanitizer tells a write to it), and the others count on.
TEST_F(BasicUnitControllerTest, ASkillDestroyedByACastEarlierInTheWalkIsNeverCountedAgain) {
    constexpr int count = 16;
    std::vector<SlotProbeUnit*> units;
    std::vector<FakeSkill*> dynamic;
    for (int i = 0; i < count; ++i) {
        units.push_back(MakeProbe());
        units.back()->Probe.Plain = true;
        auto* skill = new FakeSkill(900, false, 0, 0.0f);
        skill->Plain = true;
        skill->Available = false;
        skill->CooldownLeft = 100.0f;
        Skills::SkillUtil::AddDynamicSkillToCaster(units.back()->BasicComponents.SkillCaster, *skill);
        dynamic.push_back(skill);
        Controller().AddEntity(*units.back());
    }
    Step(2);
    bool done = false;
    int caster = -1;
    for (int i = 0; i < count; ++i) {
        units[static_cast<std::size_t>(i)]->Probe.OnCast = [&, i] {
            if (done) return;
            done = true;
            caster = i;
            for (int j = 0; j < count; ++j) {
                if (j == i) continue;
                auto*& skill = dynamic[static_cast<std::size_t>(j)];
                Skills::SkillUtil::RemoveSkillFromCaster(units[static_cast<std::size_t>(j)]->BasicComponents.SkillCaster, *skill);
                delete skill;
                skill = nullptr;
            }
        };
    }
    Step(12);
    ASSERT_TRUE(done);
    const float kept = dynamic[static_cast<std::size_t>(caster)]->CooldownLeft;
    Step(30);
    EXPECT_EQ(dynamic[static_cast<std::size_t>(caster)]->CooldownLeft, CountedDown(kept, 30)) << "the caster's own skill counts on";
    for (int j = 0; j < count; ++j) {
        EXPECT_TRUE(Holds(*units[static_cast<std::size_t>(j)]));
        EXPECT_EQ(units[static_cast<std::size_t>(j)]->BasicComponents.SkillCaster.Skills.size(), j == caster ? 2u : 1u);
    }
    for (SlotProbeUnit* u : units) Controller().ReleaseEntity(*u);
    FakeSkill* own = dynamic[static_cast<std::size_t>(caster)];
    Skills::SkillUtil::RemoveSkillFromCaster(units[static_cast<std::size_t>(caster)]->BasicComponents.SkillCaster, *own);
    delete own;
}

}  // namespace
