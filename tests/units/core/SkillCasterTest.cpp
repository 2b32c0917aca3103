/*
 * Exercises the life of a caster's skills: listing them, giving them priorities, choosing one,
 * casting it and counting its cooldown down. Fake skills are attached to a bare entity, the caster
 * is set up from it, and SkillUtil then works on the caster's lists while the tests read the
 * results straight off the skills. Cooldowns move only when a frame is stepped and an update is
 * called after it. Single-player and multiplayer cooldowns follow different rules and are tested
 * apart. The last test uses a full unit for the wrappers that skills keep around a cast.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "core/util/CVRandom.h"
#include "platform/engine/GameObject.h"
#include "support/EngineFixture.h"
#include "support/FakeSkill.h"
#include "units/core/Entity.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/StatusComponent.h"
#include "units/core/entities/UnitComponent.h"
#include "units/core/skills/HighestPrioritySkillChooser.h"
#include "units/core/skills/SkillCasterComponent.h"
#include "units/core/skills/SkillUtil.h"
#include "support/MeleeUnitSettings.h"
#include "support/TestMeleeUnit.h"
#include "support/UnitLevelFixture.h"

namespace {

using namespace Corvane::Gameplay::Unit;
using Skills::SkillPriority;
using Skills::SkillUtil;
using TestSupport::FakeSkill;

// Gives each test an entity with a caster and a status component. Both are members of the fixture
// and the entity works on them directly, so a test can change status.Status and see the effect on
// the next query.
class SkillCasterTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        entity = Platform::GameObject::Create("Caster")->AddComponent<Entity>();
        entity->AddEntityComponent(caster);
        entity->AddEntityComponent(status);
    }
    void Add(FakeSkill& skill) { entity->AddEntityComponent(skill); }
    // Called after the skills have been added: the component list is cached first, then the caster
    // is set up, and from then on caster.Skills holds what was added.
    void SetUpCaster() {
        entity->CacheComponentList();
        SkillUtil::SetupSkillCasterComponent(caster);
    }

    Entity* entity = nullptr;
    Components::SkillCasterComponent caster;
    Components::StatusComponent status;
};

TEST_F(SkillCasterTest, SetUpListsSkillsAtTheMinimumAndKeepsPrioritiesAlignedOnRemoval) {
    // The arguments of a FakeSkill are its id, whether it is a basic attack, its base priority and
    // its full cooldown in seconds.
    FakeSkill basic(60, true, 5), active(470, false, 3), other(480, false, 1);
    Add(basic);
    Add(active);
    Add(other);
    SetUpCaster();
    ASSERT_EQ(caster.Skills.size(), 3u);
    ASSERT_EQ(caster.Priorities.size(), 3u);
    EXPECT_EQ(caster.BasicAttacks, (std::vector<Skills::IUnitSkillComponent*>{&basic}));
    for (const auto& p : caster.Priorities) EXPECT_EQ(p.Priority, SkillPriority::MinPriority);
    EXPECT_EQ(basic.Setups + active.Setups + other.Setups, 3);

    SkillUtil::UpdateSkillCasterPriorities(caster);
    // Removal has to take the skill out of both lists at the same position. Priorities are matched
    // to skills by index, so dropping only one entry would leave each later skill with its
    // neighbour's priority.
    SkillUtil::RemoveSkillFromCaster(caster, active);
    ASSERT_EQ(caster.Skills.size(), 2u);
    for (std::size_t i = 0; i < caster.Skills.size(); ++i) EXPECT_EQ(caster.Priorities[i].Skill, caster.Skills[i]);
    // Removal also releases the skill once and takes its component off the entity, not just off
    // the caster's lists.
    EXPECT_EQ(active.Releases, 1);
    EXPECT_FALSE(entity->HasEntityComponent(470));

    FakeSkill added(490, false, 2);
    added.SetupResult = false;
    SkillUtil::AddDynamicSkillToCaster(caster, added);
    EXPECT_EQ(caster.Priorities.back().Priority, 0.0f) << "a skill added at run time starts at 0";
    EXPECT_EQ(caster.Skills.back(), &added) << "it stays even when its set-up fails";
}

TEST_F(SkillCasterTest, DefaultPriorities) {
    FakeSkill basic(60, true, 5), active(470, false, 10);
    Add(basic);
    Add(active);
    SetUpCaster();
    EXPECT_EQ(SkillUtil::GetDefaultPriority(caster, basic).Priority, 5.0f) << "neither last nor current";
    EXPECT_EQ(SkillUtil::GetDefaultPriority(caster, active).Priority, 10.0f);
    // Being the last or current skill brings in a random bonus of 0, 1 or 2 on top of the base, so
    // 5 becomes 5, 6 or 7. The seed makes the 50 draws repeatable, and whole numbers this small
    // are exact as floats, so == is fine.
    caster.LastSkill = &basic;
    caster.CurrentSkill = &basic;
    Corvane::Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(3);
    for (int i = 0; i < 50; ++i) {
        const float p = SkillUtil::GetDefaultPriority(caster, basic).Priority;
        EXPECT_TRUE(p == 5.0f || p == 6.0f || p == 7.0f) << p;
    }
    // Being unavailable overrides the base and the bonus alike.
    basic.Available = false;
    EXPECT_EQ(SkillUtil::GetDefaultPriority(caster, basic).Priority, SkillPriority::MinPriority);
}

TEST_F(SkillCasterTest, CooldownReductionShortensCooldownsAndIsSafeAtLevelZero) {
    Components::AttributeComponent attributes;
    Components::UnitComponent unit;
    // A unit set up without the record has no reduction: its cooldowns run at the frame's pace.
    EXPECT_EQ(SkillUtil::GetCooldownReductionValue(attributes, unit), 1.0f);
    // The two functions differ in kind, hence the different neutral values: the first returns a
    // factor where 1 changes nothing, the second a share taken off where 0 changes nothing.
    EXPECT_EQ(SkillUtil::MultiplayerGetCooldownReduction(attributes, unit), 0.0f);
    Attribute reduction{240, 240};
    attributes.CooldownReduction = &reduction;
    struct Case {
        float value;
        int level;
        float factor;
    } cases[] = {{0, 1, 1.0f}, {240, 1, 0.75f}, {0, 0, 1.0f}, {160, 0, 2.0f / 3.0f}};
    for (const auto& c : cases) {
        reduction.CurrentValue = c.value;
        unit.Level = c.level;
        const float f = SkillUtil::GetCooldownReductionValue(attributes, unit);
        EXPECT_NEAR(f, c.factor, 1e-6f) << "v " << c.value << " level " << c.level;
    }

    FakeSkill skill(60, true, 0, 3.0f);
    Add(skill);
    SetUpCaster();
    skill.CooldownLeft = 3.0f;
    for (int i = 0; i < 45; ++i) {
        // The update takes no time of its own, so the frame has to be stepped first. 45 frames of
        // 1/60 s make 0.75 s, divided by 0.75 that is 1 s, and 3 s falls to 2 s.
        Step(1, 1.0f / 60.0f);
        SkillUtil::UpdateSkillCasterCooldowns(caster, 0.75f);
    }
    // 0.75 s of frames at a factor of 0.75 count as one second.
    EXPECT_NEAR(skill.CooldownLeft, 2.0f, 1e-3f);

    // A value at or below 0 means ready. This count neither lowers it further nor pulls it up to
    // 0.
    skill.CooldownLeft = -0.3f;
    SkillUtil::UpdateSkillCasterCooldowns(caster, 1.0f);
    EXPECT_FLOAT_EQ(skill.CooldownLeft, -0.3f) << "a ready skill is left alone";
}

TEST_F(SkillCasterTest, MultiplayerCountdownAndPushBack) {
    FakeSkill skill(60, true, 0, 4.0f);
    Add(skill);
    SetUpCaster();
    skill.CooldownLeft = 4.0f;
    int frames = 0;
    // The frame limit keeps a count that never finishes from hanging the test.
    while (skill.CooldownLeft > 0.0f && frames < 1000) {
        Step(1, 0.1f);
        SkillUtil::UpdateSkillCasterCooldownsMultiplayer(caster, 0.25f);
        ++frames;
    }
    // The multiplayer count does not run faster. It ends early: with a reduction of 0.25 the 4 s
    // skill is ready once 1 s is left, and the rest is dropped to exactly 0.
    EXPECT_EQ(skill.CooldownLeft, 0.0f);
    EXPECT_NEAR(frames * 0.1f, 3.0f, 0.11f) << "ready once a quarter of the 4 s is left";

    struct Case {
        // The push-back starts from 0 when the skill is ready, so -0.3 plus 2 gives 2 and not 1.7.
        // A skill that is still cooling gets the full addition, 1.5 to 3.5.
        float before, after;
    } cases[] = {{-0.3f, 2.0f}, {1.5f, 3.5f}};
    for (const auto& c : cases) {
        skill.CooldownLeft = c.before;
        SkillUtil::IncrementSkillCasterCooldowns(caster, 2.0f);
        EXPECT_FLOAT_EQ(skill.CooldownLeft, c.after);
    }
}

TEST_F(SkillCasterTest, MultiplayerCountdownIsReadyWhenWhatIsLeftFallsToTheReducedShareOfTheFullCooldown) {
    struct Row {
        float reduction;
        float readyAfter;  // seconds of 0.1 s frames from a full 4 s cooldown
    };
    FakeSkill skill(60, true, 0, 4.0f);
    Add(skill);
    SetUpCaster();
    // The share left over is the reduction times 4 s: 0.5 stops the count at 2 s, and 1.0 sets the
    // bar at the whole cooldown, so the first frame already makes the skill ready. The tolerance
    // of 0.11 s allows for one frame of rounding.
    for (const Row& row : {Row{0.0f, 4.0f}, Row{0.25f, 3.0f}, Row{0.5f, 2.0f}, Row{1.0f, 0.1f}}) {
        skill.CooldownLeft = 4.0f;
        int frames = 0;
        while (skill.CooldownLeft > 0.0f && frames < 100) {
            Step(1, 0.1f);
            SkillUtil::UpdateSkillCasterCooldownsMultiplayer(caster, row.reduction);
            ++frames;
        }
        EXPECT_EQ(skill.CooldownLeft, 0.0f) << row.reduction;
        EXPECT_NEAR(static_cast<float>(frames) * 0.1f, row.readyAfter, 0.11f) << row.reduction;
    }
}

// A skill counted in place (as a minion skill is) goes through the same numbers, to the bit, as one
// counted through its setter, whatever starts it: from ready, again while it cools, below or at 0,
// with and without a reduction. A start it did not report would leave it where it was set.
TEST_F(SkillCasterTest, MultiplayerCountdownInPlaceFollowsTheCountThroughTheSetter) {
    FakeSkill throughSetter(60, true, 0, 4.0f), inPlace(61, true, 0, 4.0f);
    // This flag is the only difference that matters between the two skills; cooldown, start values
    // and frames are the same.
    inPlace.KeepsCell = true;
    throughSetter.CooldownLeft = 0.0f;
    inPlace.CooldownLeft = 0.0f;
    Add(throughSetter);
    Add(inPlace);
    SetUpCaster();
    struct Start {
        int frame;
        float seconds;
    };
    // Without reduction, the 0.5 s begun at frame 90 would need 30 frames, so the start at 100
    // interrupts it. The 0.02 s at 260 is a little over one frame of 1/60 s. The last start, 3 s
    // at 400, needs 180 frames and so ends near 580, inside the 600 that are run.
    const Start starts[] = {{0, 1.0f}, {30, 0.0f}, {90, 0.5f}, {100, 2.0f}, {250, -0.3f}, {260, 0.02f}, {262, 0.75f}, {400, 3.0f}};
    for (const float reduction : {0.0f, 0.25f}) {
        for (int frame = 0; frame < 600; ++frame) {
            for (const Start& start : starts) {
                if (start.frame != frame) continue;
                // Starts are set before the step, so the frame they fall on is already counted for
                // both skills.
                throughSetter.SetCurrentCooldown(start.seconds);
                inPlace.SetCurrentCooldown(start.seconds);
            }
            Step(1, 1.0f / 60.0f);
            SkillUtil::UpdateSkillCasterCooldownsMultiplayer(caster, reduction);
            // Comparing the bits catches even a last-digit rounding difference, and tells 0 from
            // -0, which == would not. ASSERT stops at the first frame that differs instead of
            // reporting each one after it.
            ASSERT_EQ(std::bit_cast<std::uint32_t>(inPlace.CooldownLeft), std::bit_cast<std::uint32_t>(throughSetter.CooldownLeft))
                << "frame " << frame << ", reduction " << reduction << ": " << inPlace.CooldownLeft << " against " << throughSetter.CooldownLeft;
        }
        // Both skills ending at 0 also means that the second reduction begins from ready, like the
        // first.
        EXPECT_EQ(inPlace.CooldownLeft, 0.0f) << reduction;
    }
}

// Skills taken off, added at run time or listed behind the caster's set-up: each listed skill still
// counts down from its own start, and the one taken off is no longer counted.
TEST_F(SkillCasterTest, MultiplayerCountdownCountsEachListedSkillAfterTheListChanges) {
    FakeSkill first(60, true, 0, 4.0f), removed(470, false, 0, 4.0f), last(480, false, 0, 4.0f);
    FakeSkill added(490, false, 0, 4.0f), behind(500, false, 0, 4.0f);
    for (FakeSkill* skill : {&first, &removed, &last, &added, &behind}) {
        skill->KeepsCell = true;
        skill->CooldownLeft = 0.0f;
    }
    Add(first);
    Add(removed);
    Add(last);
    SetUpCaster();
    // One frame first, so the count has learnt that all three sit ready.
    Step(1, 1.0f / 60.0f);
    SkillUtil::UpdateSkillCasterCooldownsMultiplayer(caster, 0.0f);
    first.SetCurrentCooldown(0.5f);
    removed.SetCurrentCooldown(1.0f);
    last.SetCurrentCooldown(1.5f);
    // One skill goes and one comes, so the list is three long before and after. A count that
    // looked only at the list's size would miss the change and go on with the removed skill.
    SkillUtil::RemoveSkillFromCaster(caster, removed);
    SkillUtil::AddDynamicSkillToCaster(caster, added);
    added.SetCurrentCooldown(0.25f);
    // This skill bypasses the set-up altogether: it is pushed into the list directly and its
    // cooldown is written to the field, not through the setter. The count must still pick it up
    // from the list.
    caster.Skills.push_back(&behind);
    behind.CooldownLeft = 1.0f;

    struct Row {
        FakeSkill* skill;
        int readyAfter;  // frames of 1/60 s
    };
    // Each figure is the start in seconds times 60: 0.5 s is 30 frames, 1.5 s is 90. The 120
    // frames below cover the longest with room to spare.
    const Row rows[] = {{&first, 30}, {&last, 90}, {&added, 15}, {&behind, 60}};
    // -1 means not yet ready, so only the first frame at 0 is recorded. A skill that is never
    // counted keeps -1 and fails the check at the end.
    std::vector<int> readyAt(std::size(rows), -1);
    for (int frame = 1; frame <= 120; ++frame) {
        Step(1, 1.0f / 60.0f);
        SkillUtil::UpdateSkillCasterCooldownsMultiplayer(caster, 0.0f);
        for (std::size_t i = 0; i < std::size(rows); ++i) {
            if (readyAt[i] < 0 && rows[i].skill->CooldownLeft == 0.0f) readyAt[i] = frame;
        }
    }
    for (std::size_t i = 0; i < std::size(rows); ++i) EXPECT_NEAR(readyAt[i], rows[i].readyAfter, 1) << rows[i].skill->Id;
    EXPECT_EQ(removed.CooldownLeft, 1.0f) << "a skill taken off its caster is not counted";
}

TEST_F(SkillCasterTest, CastingABasicAttackCoolsDownEveryBasicAttackByAttackSpeed) {
    FakeSkill a(60, true, 0, 2.0f), b(61, true, 0, 4.0f), active(470, false, 0, 6.0f);
    Add(a);
    Add(b);
    Add(active);
    SetUpCaster();
    // Casting a puts b on cooldown too, each from its own full cooldown divided by the attack
    // speed: 2 / 2 = 1 and 4 / 2 = 2. The active skill stays at -1, the value a FakeSkill starts
    // with.
    SkillUtil::StartSkillCooldown(caster, 2.0f, a);
    EXPECT_FLOAT_EQ(a.CooldownLeft, 1.0f);
    EXPECT_FLOAT_EQ(b.CooldownLeft, 2.0f);
    EXPECT_FLOAT_EQ(active.CooldownLeft, -1.0f);
    SkillUtil::StartSkillCooldown(caster, 2.0f, active);
    EXPECT_FLOAT_EQ(active.CooldownLeft, 6.0f) << "active skills are not divided by attack speed";
}

TEST_F(SkillCasterTest, CastEventsComeInOrderAndSilenceBlocksActiveSkills) {
    FakeSkill basic(60, true), active(470, false);
    Add(basic);
    Add(active);
    SetUpCaster();
    std::vector<std::string> order;
    // Register is given the address of the lambda. The caster belongs to the fixture and outlives
    // this test body, so both are unregistered before the lambdas go.
    auto onCast = [&order](Components::ISkillCasterComponent*, Skills::ISkillComponent*) { order.push_back("cast"); };
    auto onActive = [&order](Components::ISkillCasterComponent*, Skills::ISkillComponent*) { order.push_back("active"); };
    caster.OnCastSkill().Register(&onCast);
    caster.OnCastActiveSkill().Register(&onActive);
    SkillUtil::StartSkillCast(active, caster);
    EXPECT_EQ(order, (std::vector<std::string>{"cast", "active"}));
    EXPECT_TRUE(caster.Casting);
    EXPECT_EQ(caster.CurrentSkill, &active);
    // Ending the cast clears the flag and makes the skill the last one used, which the default
    // priorities look at.
    SkillUtil::FinilizeSkillCast(active, caster);
    EXPECT_FALSE(caster.Casting);
    EXPECT_EQ(caster.LastSkill, &active);
    order.clear();
    SkillUtil::StartSkillCast(basic, caster);
    EXPECT_EQ(order, (std::vector<std::string>{"cast"}));

    status.Status = EntityStatus::Silenced;
    // The arguments after the entity are whether the skill is a basic attack and the cooldown
    // left. Silence stops only the active skill, while half a second of cooldown stops the basic
    // attack as well.
    EXPECT_TRUE(SkillUtil::IsSkillAvailable(*entity, true, -1.0f));
    EXPECT_FALSE(SkillUtil::IsSkillAvailable(*entity, false, -1.0f));
    EXPECT_FALSE(SkillUtil::IsSkillAvailable(*entity, true, 0.5f));
    EXPECT_TRUE(SkillUtil::CanSkillBeCancelledBy(14, 2));
    EXPECT_FALSE(SkillUtil::CanSkillBeCancelledBy(0, 4));
    caster.OnCastSkill().Unregister(&onCast);
    caster.OnCastActiveSkill().Unregister(&onActive);
}

TEST_F(SkillCasterTest, ChooserTakesTheStrictlyHighestAvailableSkill) {
    FakeSkill a(60), b(61);
    struct Case {
        const char* name;
        float priorityA;
        bool availableA;
        float priorityB;
        bool availableB;
        Skills::ISkillComponent* expected;
    } cases[] = {
        {"tie: the earlier wins", 3.0f, true, 3.0f, true, &a},
        {"unavailable A loses", 3.0f, false, 1.0f, true, &b},
        {"the minimum priority is never chosen", SkillPriority::MinPriority, true, SkillPriority::MinPriority, false, nullptr},
        {"the higher wins", 1.0f, true, 2.0f, true, &b},
    };
    Skills::HighestPrioritySkillChooser chooser;
    for (const auto& c : cases) {
        a.Available = c.availableA;
        b.Available = c.availableB;
        // The priorities are handed in directly, so no caster is set up here. A later skill must
        // be strictly higher to replace an earlier one, and the first must be strictly above the
        // minimum to be taken at all.
        const auto choice = chooser.ChooseSkill(*entity, {{&a, c.priorityA}, {&b, c.priorityB}});
        EXPECT_EQ(choice.HasValue, c.expected != nullptr) << c.name;
        EXPECT_EQ(choice.Skill, c.expected) << c.name;
    }
    EXPECT_FALSE(chooser.ChooseSkill(*entity, {}).HasValue);
}

TEST_F(SkillCasterTest, NextAvailableSkillAndLargestRange) {
    FakeSkill near(60), far(61), follow(680);
    near.CooldownLeft = 2.0f;
    near.Range = 2.0f;
    far.CooldownLeft = 1.0f;
    far.Range = 9.0f;
    follow.CooldownLeft = -5.0f;
    Add(near);
    Add(far);
    Add(follow);
    SetUpCaster();
    // follow has the lowest cooldown of the three, -5, yet it is not the answer. Between the two
    // that are cooling, 1 s comes before 2 s.
    EXPECT_EQ(SkillUtil::GetNextAvailableSkill(caster), &far);
    EXPECT_FLOAT_EQ(SkillUtil::GetMaxSkillRange(caster), 9.0f);
    Components::SkillCasterComponent empty;
    // With no skills the search returns its starting value, the minimum priority, and not 0; a
    // caller has to allow for that.
    EXPECT_EQ(SkillUtil::GetMaxSkillRange(empty), SkillPriority::MinPriority);
}

}  // namespace

namespace {

class SkillWrapperTest : public TestSupport::UnitLevelFixture {};

TEST_F(SkillWrapperTest, WrappersHoldTheUnitsPartsAndCancellingReturnsToMovement) {
    auto* unit = TestSupport::MakeMeleeUnit({.Name = "Unit"});
    int changes = 0;
    struct Watcher {
        int* count;
        void OnChange(Components::CombatantComponent*) { ++*count; }
    } watcher{&changes};
    const Corvane::Gameplay::Callbacks::Action<Components::CombatantComponent*> onChange(&watcher, &Watcher::OnChange);
    auto wrapper = SkillUtil::SetupEventlessSkillDataWrapper(*unit, onChange);
    EXPECT_EQ(wrapper.Combatant, &unit->Components.Combatant);
    EXPECT_EQ(wrapper.StatusComponent, &unit->Components.Status);
    // The same action is registered for the target's death separately, and the cancel below has to
    // remove that registration too.
    SkillUtil::RegisterToTargetDeath(unit->Components.Combatant, onChange);
    SkillUtil::CancelEventlessSkillDataWrapper(wrapper);
    EXPECT_EQ(unit->Components.Animation.Animator->CurrentState(), "Movement");
    // The callback is fired by hand; a registration left behind would raise the count to 1.
    unit->Components.Combatant.OnTargetDeathCallback.Call(&unit->Components.Combatant);
    EXPECT_EQ(changes, 0) << "the target watch went with the cancel";
    SkillUtil::ReleaseEventlessSkillDataWrapper(wrapper);
    EXPECT_EQ(wrapper.Combatant, nullptr);

    auto targets = SkillUtil::SetupTargetSkillDataWrapper(5);
    EXPECT_EQ(targets.UnitsInAreaResult->Data.Capacity(), 5);
    SkillUtil::ReleaseTargetSkillDataWrapper(targets);
    EXPECT_EQ(targets.UnitsInAreaResult, nullptr);

    float range = 4.0f;
    float radius = 2.0f;
    unit->GetTransform()->SetLocalScale({1.5f, 1.5f, 1.5f});
    // Both values are changed in place by the unit's scale: 4 x 1.5 = 6 and 2 x 1.5 = 3.
    SkillUtil::ScaleAttackRange(unit->Components.World, range, radius);
    EXPECT_FLOAT_EQ(range, 6.0f);
    EXPECT_FLOAT_EQ(radius, 3.0f);
}

}  // namespace
