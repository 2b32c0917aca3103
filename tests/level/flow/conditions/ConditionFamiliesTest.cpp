/*
 * Starts levels with conditions given as JSON text, drives them with spawned and killed units,
 * health changes, frame steps and the boss death event, and checks how they end. Start puts the
 * conditions into play and InPlay finds one by its Id. Units spawned before Start test what a
 * condition works out at registration, while later ones test what it hears as events. A
 * condition's Result changes at the event itself, whereas opened result screens are checked after
 * a further Step. Table tests that make spawn points destroy them after each row, so one row's
 * units cannot count in the next.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/registry/Alias.h"
#include "core/util/LocalizedText.h"
#include "core/util/TextTable.h"
#include "level/flow/conditions/KillAllHeroesAllSpawnPointsCondition.h"
#include "level/flow/conditions/KillXHeroesCondition.h"
#include "level/flow/conditions/SpawnPointWatcherCondition.h"
#include "level/flow/conditions/TimeCondition.h"
#include "level/flow/conditions/UnitFromSpawnPointMustKeepHealthAboveCondition.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "support/AllocationCounter.h"
#include "support/ConditionLevelFixture.h"
#include "support/TestMeleeUnit.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"
#include "units/core/attributes/AttributeType.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/entities/UnitRegister.h"

namespace {

using namespace Corvane::Gameplay::Level;
using Corvane::Gameplay::Unit::AttributeType;
using Corvane::Gameplay::Unit::AttributeUtil;
using Corvane::Gameplay::Unit::Controllers::BossController;
using TestSupport::RecordingSpawnController;
using TestSupport::TestMeleeUnit;

// Builds one condition's JSON text. C("LevelCondition", 2, R"("CanOnlyFail":true)") gives
// {"$type":"LevelCondition","Id":2,"CanOnlyFail":true}. The last argument must be finished JSON
// members without braces, since nothing is escaped; when it is empty, no comma is added.
std::string C(const std::string& type, int id, const std::string& more = "") {
    return R"({"$type":")" + type + R"(","Id":)" + std::to_string(id) + (more.empty() ? "" : "," + more) + "}";
}

class ConditionFamiliesTest : public TestSupport::ConditionLevelFixture {
protected:
    void SetUp() override {
        ConditionLevelFixture::SetUp();
        // Every line's text is its progress alone.
        Corvane::Util::LocalizedText::Install(+[](std::string_view) { return std::string("{0}"); });
    }
    // The text lookup and the time scale are global, so both are put back here even when a test
    // stopped half-way. A scale left at 0 would hold the countdowns of the next test.
    void TearDown() override {
        Corvane::Util::LocalizedText::Install(nullptr);
        Platform::Time::timeScale = 1.0f;
        ConditionLevelFixture::TearDown();
    }
    // The unit comes from the fixture's Last() and not from TrySpawn, so the spawn has to go
    // through for the result to be the new unit.
    TestMeleeUnit* SpawnAt(SpawnPoint& point) {
        SpawnPointUtil::TrySpawn(point);
        return Last();
    }
    // Sets the value through AttributeUtil, the route by which the health conditions hear of it.
    // Tests check the Result straight after this call, with no frame step between.
    static void SetHealth(TestMeleeUnit& unit, float health) {
        AttributeUtil::SetAttributeCurrentValue(unit.Components.Attributes, AttributeType::Health, health);
    }
};

TEST_F(ConditionFamiliesTest, KillXHeroesCountsHeroesAndComparesForEquality) {
    // stateChanges leaves out the extra change raised by completion. In the second row three
    // removals raise three changes and the second hero completes the condition, so 3 + 1 = 4 calls
    // are expected. In the first row one kill makes the count 1, which never equals 0, so nothing
    // completes.
    struct Case {
        const char* name;
        int toKill;
        std::vector<int> removedKinds;
        bool completed;
        int stateChanges;
    } cases[] = {
        {"0 to kill never completes by kills", 0, {10}, false, 1},
        {"heroes count, a tower does not", 2, {10, 500, 7000}, true, 3},
        {"a non-hero still shows progress", 1, {500}, false, 1},
        {"the catapult and pirate minions are heroes", 3, {100, 630, 631}, true, 3},
    };
    for (const auto& c : cases) {
        // The level starts before the spawn point is made, so the condition also has to hear units
        // from a point that did not exist when it was registered.
        Start({C("KillXHeroesCondition", 1, "\"HeroesToKill\":" + std::to_string(c.toKill))});
        Condition* kill = InPlay(1);
        struct Count {
            int calls = 0;
            bool allExpand = true;
            void operator()(ILevelCondition*, bool expand) { ++calls, allExpand = allExpand && expand; }
        } changes;
        // The action holds a pointer to changes, a local of this loop pass. ClearAll below removes
        // the condition before changes goes out of scope.
        kill->OnStateChange().Register(Corvane::Gameplay::Callbacks::Action<ILevelCondition*, bool>(&changes));
        auto* point = MakePoint("Heroes", heroTemplate);
        point->BaseConfig.Options.OverrideUnitLimit = true;
        for (int kind : c.removedKinds) {
            TestMeleeUnit* unit = SpawnAt(*point);
            // The kind is set after the spawn and before the kill, so the condition has to judge a
            // unit by the kind it has when it is removed.
            unit->Components.Unit.Specific = kind;
            RecordingSpawnController::Kill(*unit);
        }
        EXPECT_EQ(kill->Result == Result::Completed, c.completed) << c.name;
        // The completion itself raises one more change.
        EXPECT_EQ(changes.calls, c.stateChanges + (c.completed ? 1 : 0)) << c.name;
        EXPECT_TRUE(changes.allExpand) << c.name;
        manager().ClearAll();
        Platform::Object::Destroy(point->GetGameObject());
        Step();
    }
}

TEST_F(ConditionFamiliesTest, KillAllHeroesCountsEachOrdinaryPointOnceAndEveryConditionalUnit) {
    struct Case {
        const char* name;
        bool conditional;
        int spawnedBefore;
        int killedBefore;
        bool completesAtRegistration;
    } cases[] = {
        {"conditional points that spawned nothing: done at once", true, 0, 0, true},
        {"a conditional point with one dead and one living unit", true, 2, 1, true},
        {"an ordinary point that has not spawned holds it open", false, 0, 0, false},
        {"an ordinary point that already lost a unit", false, 1, 1, true},
    };
    for (const auto& c : cases) {
        auto* point = MakePoint("Wave", heroTemplate);
        point->BaseConfig.IsConditional = c.conditional;
        std::vector<TestMeleeUnit*> units;
        for (int i = 0; i < c.spawnedBefore; ++i) units.push_back(SpawnAt(*point));
        // Needs killedBefore to be no greater than spawnedBefore, or the index runs past the units
        // just spawned.
        for (int i = 0; i < c.killedBefore; ++i) RecordingSpawnController::Kill(*units[static_cast<std::size_t>(i)]);
        // This point never spawns a unit. If it counted like the ordinary unspawned point in the
        // third row, it would hold the condition open in the other rows too, so their completion
        // shows that ally points are left out.
        auto* allies = MakePoint("Allies", minionTemplate);
        allies->BaseConfig.SpawnPlayerAlly = true;
        // Started only after the spawns and deaths, so the condition has to work out its count
        // from what the points have already been through.
        Start({C("KillAllHeroesAllSpawnPointsCondition", 1)});
        EXPECT_EQ(InPlay(1)->Result == Result::Completed, c.completesAtRegistration) << c.name;
        EXPECT_FALSE(manager().LevelFinished()) << c.name << ": no end check in set-up";
        manager().ClearAll();
        Platform::Object::Destroy(point->GetGameObject());
        Platform::Object::Destroy(allies->GetGameObject());
        Step();
    }
}

TEST_F(ConditionFamiliesTest, KillAllHeroesWinsTheLevelWhenEveryPointHasLostItsUnit) {
    auto* north = MakePoint("North", heroTemplate);
    auto* south = MakePoint("South", heroTemplate);
    Start({C("KillAllHeroesAllSpawnPointsCondition", 1)});
    // Two ordinary points ask for two deaths, and both come from North: 1 + 1 = 2, so South never
    // has to spawn.
    TestMeleeUnit* first = SpawnAt(*north);
    TestMeleeUnit* second = SpawnAt(*north);
    RecordingSpawnController::Kill(*first);
    RecordingSpawnController::Kill(*second);
    EXPECT_EQ(InPlay(1)->Result, Result::Completed) << "every death of a unit it listens to counts one";
    Step();
    EXPECT_EQ(results.Opened, (std::vector<std::string>{"victory"}));
    (void)south;
}

// Once ended and cleared, no unit death, spawn or recycled unit may reach a condition.
TEST_F(ConditionFamiliesTest, EndedAndClearedConditionsAreReachedByNoUnit) {
    auto* ordinary = MakePoint("Ordinary", heroTemplate);
    auto* conditional = MakePoint("Conditional", heroTemplate);
    conditional->BaseConfig.IsConditional = true;
    // Spawned before Start, so the conditions have living units to listen to from the beginning;
    // these listeners are what must fall silent later.
    std::vector<TestMeleeUnit*> living{SpawnAt(*ordinary), SpawnAt(*ordinary), SpawnAt(*conditional), SpawnAt(*conditional)};
    Start({C("KillAllHeroesAllSpawnPointsCondition", 1), C("HighScoreCondition", 2, R"("CanOnlyFail":true)"),
           C("UnitFromSpawnPointMustSurviveCondition", 3, R"("SpawnPointName":"Conditional","IsOptional":true)"),
           C("MultipleUnitFromSpawnPointMustDieCondition", 4, R"("SpawnPointNames":["Ordinary","Conditional"],"IsOptional":true)")});
    manager().FinishLevel(false);
    // Read after the level was finished, so the kills that follow are the only thing that could
    // still move the score.
    const int score = Corvane::Level::LevelManager::Score();
    for (TestMeleeUnit* unit : living) RecordingSpawnController::Kill(*unit);
    EXPECT_EQ(Corvane::Level::LevelManager::Score(), score) << "an ended high score counts no more";

    manager().ClearAll();  // the conditions are gone now
    TestMeleeUnit* later = SpawnAt(*ordinary);
    SpawnAt(*conditional);
    RecordingSpawnController::Kill(*later);
    // Last() is the unit spawned at Conditional, the newer of the two, so one unit dies and the
    // other is recycled.
    RecordingSpawnController::Recycle(*Last());
    // No expectation follows: this half of the test passes when no event or leftover work reaches
    // a condition that has been destroyed.
    Step(3);
}

TEST_F(ConditionFamiliesTest, WatchersOfOnePoint) {
    struct Case {
        const char* name;
        const char* type;
        bool conditional;
        int living;
        int deaths;
        Result expected;
    } cases[] = {
        {"must die, conditional, nothing spawned: won at once", "UnitFromSpawnPointMustDieCondition", true, 0, 0, Result::Completed},
        {"keep health, conditional, nothing spawned: lost at once", "UnitFromSpawnPointMustKeepHealthAboveCondition", true, 0, 0,
         Result::Failed},
        {"must die with two living: the first death wins", "UnitFromSpawnPointMustDieCondition", false, 2, 1, Result::Completed},
        {"must survive: the first death loses", "UnitFromSpawnPointMustSurviveCondition", false, 2, 1, Result::Failed},
        {"must die, ordinary, not spawned: goes on", "UnitFromSpawnPointMustDieCondition", false, 0, 0, Result::OnGoing},
    };
    for (const auto& c : cases) {
        auto* point = MakePoint("Prisoner", heroTemplate);
        point->BaseConfig.IsConditional = c.conditional;
        std::vector<TestMeleeUnit*> units;
        for (int i = 0; i < c.living; ++i) units.push_back(SpawnAt(*point));
        // The same settings text goes to all rows, so Percentage also reaches the must-die and
        // must-survive types. The rows without units are decided, or left open, by this call
        // alone.
        Start({C(c.type, 1, R"("SpawnPointName":"Prisoner","Percentage":50)")});
        for (int i = 0; i < c.deaths; ++i) RecordingSpawnController::Kill(*units[static_cast<std::size_t>(i)]);
        EXPECT_EQ(InPlay(1)->Result, c.expected) << c.name;
        manager().ClearAll();
        Platform::Object::Destroy(point->GetGameObject());
        Step();
    }
}

// The watchers' lists of watched units are made with the level, with room for as many units as it
// holds alive at once (its enemy limit): hearing more units than a list's first room in the fight asks
// the heap for nothing in the watchers.
TEST_F(ConditionFamiliesTest, WatchersHearAsManyUnitsAsTheLevelHoldsAliveWithoutAllocating) {
    if (!TestSupport::AllocationCounter::Available()) GTEST_SKIP() << "allocations are counted in sanitized builds";
    int& limit = Corvane::Gameplay::Unit::UnitRegister::EnemiesCountLimit();
    // Puts the limit back in its destructor, so it is restored even when an ASSERT below leaves
    // the test early. It has to hold a reference, because the limit is shared by the whole
    // process.
    struct LimitKept {
        int& limit;
        int kept;
        ~LimitKept() { limit = kept; }
    } limitKept{limit, limit};
    // Raised before Start, since the watchers size their lists from the limit when the level is
    // made.
    limit = 40;
    auto* elsewhere = MakePoint("Elsewhere", heroTemplate);
    std::vector<TestMeleeUnit*> units;
    // The units are spawned beforehand at a point the named watchers do not watch, which keeps the
    // cost of spawning out of the count. The set check after it makes sure they are twelve
    // different units.
    for (int i = 0; i < 12; ++i) units.push_back(SpawnAt(*elsewhere));
    ASSERT_EQ(std::set<TestMeleeUnit*>(units.begin(), units.end()).size(), 12u);
    auto* wave = MakePoint("Wave", heroTemplate);
    wave->BaseConfig.IsConditional = true;
    Start({C("KillAllHeroesAllSpawnPointsCondition", 1), C("SpawnPointWatcherCondition", 2, R"("SpawnPointName":"Wave")"),
           C("MultipleSpawnPointWatcherCondition", 3, R"("SpawnPointNames":["Wave"])")});
    std::size_t made = 0;
    {
        const TestSupport::AllocationCounter counter;
        // Raises the point's spawn event by hand with units that already exist, so only the
        // listeners' own work runs while the counter is alive.
        for (TestMeleeUnit* unit : units) wave->OnSpawn.Call(wave, unit);
        made = counter.Count();
    }
    EXPECT_EQ(made, 0u);
    auto* watcher = dynamic_cast<SpawnPointWatcherCondition*>(InPlay(2));
    ASSERT_NE(watcher, nullptr);
    // Without this check, zero allocations could simply mean that the watchers heard nothing.
    EXPECT_EQ(watcher->AliveWatchedUnits.size(), 12u) << "every unit heard";
}

TEST_F(ConditionFamiliesTest, KeepHealthAboveWarnsOnceThenFails) {
    auto* point = MakePoint("Ally", heroTemplate);
    TestMeleeUnit* ally = SpawnAt(*point);
    Start({C("UnitFromSpawnPointMustKeepHealthAboveCondition", 1, R"("SpawnPointName":"Ally","Percentage":50,"WarningPercentage":70)")});
    auto* keep = static_cast<UnitFromSpawnPointMustKeepHealthAboveCondition*>(InPlay(1));
    struct Count {
        int expands = 0;
        void operator()(ILevelCondition*, bool expand) { expands += expand ? 1 : 0; }
    } changes;
    keep->OnStateChange().Register(Corvane::Gameplay::Callbacks::Action<ILevelCondition*, bool>(&changes));
    // Settings are whole percents while CurrentPercentage is a share from 0 to 1. Health 65 lies
    // between the limit of 50 and the warning at 70 and expands once; 60 is still in that zone and
    // must not expand again; 49 falls below the limit and fails.
    SetHealth(*ally, 65.0f);
    SetHealth(*ally, 60.0f);
    EXPECT_EQ(changes.expands, 1) << "expanded once in the warning zone";
    EXPECT_FLOAT_EQ(keep->CurrentPercentage, 0.6f);
    EXPECT_EQ(keep->Result, Result::OnGoing);
    SetHealth(*ally, 49.0f);
    EXPECT_EQ(keep->Result, Result::Failed);
}

TEST_F(ConditionFamiliesTest, GroupsAndListsOfPoints) {
    auto* group = Platform::GameObject::Create("Camp");
    auto* first = MakePoint("CampA", heroTemplate);
    auto* second = MakePoint("CampB", heroTemplate);
    // Only CampA and CampB go under Camp, so the group counts to 2 while the list, which names
    // CampC as well, counts to 3.
    first->GetGameObject()->GetTransform().SetParent(&group->GetTransform());
    second->GetGameObject()->GetTransform().SetParent(&group->GetTransform());
    auto* third = MakePoint("CampC", heroTemplate);
    Start({C("GroupSpawnPointMustDieCondition", 1, R"("GroupSpawnPointName":"Camp")"),
           C("MultipleUnitFromSpawnPointMustDieCondition", 2, R"("SpawnPointNames":["CampA","CampB","CampC"])")});
    Condition* camp = InPlay(1);
    Condition* list = InPlay(2);
    EXPECT_EQ(list->FormattedText(), "0/3");
    RecordingSpawnController::Kill(*SpawnAt(*first));
    EXPECT_EQ(list->FormattedText(), "1/3");
    EXPECT_EQ(camp->FormattedText(), "1/2");
    SpawnAt(*second);
    // The second death again comes from CampA. The group reaches 2 of 2 by counting deaths,
    // although only one of its points has lost units.
    RecordingSpawnController::Kill(*SpawnAt(*first));
    EXPECT_EQ(camp->Result, Result::Completed) << "the second death reaches the watched count while CampB's unit lives";
    EXPECT_EQ(list->Result, Result::OnGoing) << "CampC has not spawned yet";
    (void)third;
}

TEST_F(ConditionFamiliesTest, CountdownTexts) {
    // Only minutes and seconds are shown and whole hours drop out. 75 is 1 * 60 + 15, so "01:15";
    // 3700 is 61 minutes and 40 seconds, and the 61 shows as 01, so "01:40"; 3600 looks the same
    // as 0.
    struct Case {
        int seconds;
        const char* text;
    } cases[] = {{75, "01:15"}, {3700, "01:40"}, {0, "00:00"}, {59, "00:59"}, {3600, "00:00"}};
    for (const auto& c : cases) EXPECT_EQ(TimeCondition::FormatRemaining(c.seconds), c.text) << c.seconds;
}

TEST_F(ConditionFamiliesTest, ACountdownCountsOnlyAtTimeScaleOne) {
    Start({C("TimeoutCondition", 1, R"("TimeToSurvive":2,"WarningTime":1,"EndLevelWhenFail":true)"), C("StayAliveCondition", 2)});
    auto* timer = static_cast<TimeCondition*>(InPlay(1));
    Platform::Time::timeScale = 0.5f;
    // With 60 steps to a second this is six seconds, or three at half speed, longer than the whole
    // countdown either way. An unchanged 2 therefore means no counting at all, not slow counting.
    Step(60 * 6);
    EXPECT_EQ(timer->TimeRemaining, 2) << "slow motion counts nothing";
    Platform::Time::timeScale = 0.0f;
    Step(60 * 3);
    EXPECT_EQ(timer->TimeRemaining, 2) << "a paused game holds the wait";
    Platform::Time::timeScale = 1.0f;
    // One second plus five spare frames: enough for one tick and too short for a second one, so 2
    // becomes 1. The next 65 steps take it to 0.
    Step(65);
    EXPECT_EQ(timer->TimeRemaining, 1);
    EXPECT_EQ(timer->FormattedText(), "00:01");
    EXPECT_TRUE(timer->OverrideGuiColor.has_value()) << "the warning colour from the warning time on";
    Step(65);
    EXPECT_EQ(timer->Result, Result::Failed);
    EXPECT_FALSE(timer->OverrideGuiColor.has_value());
    Step();
    EXPECT_EQ(results.Opened, (std::vector<std::string>{"failure"}));
}

TEST_F(ConditionFamiliesTest, ACountdownWritesItsTextInItsOwnRoomFromTheMainTableAndAKeyTheTableLacksThroughTheLookup) {
    Start({C("TimeoutCondition", 1, R"("TimeToSurvive":2,"EndLevelWhenFail":true)"), C("StayAliveCondition", 2)});
    auto* timer = static_cast<TimeCondition*>(InPlay(1));
    // Takes the table out of the global registry however the test ends, so later tests go back to
    // the installed lookup.
    struct TableGone {
        ~TableGone() { Corvane::Util::Alias::Set<Corvane::Util::TextTable>(nullptr); }
    } tableGone;
    auto table = std::make_shared<Corvane::Util::TextTable>();
    table->Data["CountdownShortText"] = "Time left: {0} s.";
    Corvane::Util::Alias::Set<Corvane::Util::TextTable>(table);
    // The table has this key, so its format must win. The fixture's lookup would have given the
    // bare "00:02".
    timer->SetFormattedText("CountdownShortText");
    // The format is read where the table holds it and each second's text written where the last was,
    // in room the condition took at its making.
    std::size_t made = 0;
    // Pointers, not copies: copying the string could allocate inside the counted block and would
    // lose the address of the condition's own buffer.
    const std::string* first = nullptr;
    {
        const TestSupport::AllocationCounter counter;
        first = &timer->FormattedText();
        made = counter.Count();
    }
    EXPECT_EQ(*first, "Time left: 00:02 s.");
    // Taken before the next tick, because first refers to the condition's live text, which is
    // rewritten in place. An equal address afterwards shows that the buffer was neither replaced
    // nor grown.
    const char* room = first->data();
    Step(65);
    const std::string* next = nullptr;
    {
        const TestSupport::AllocationCounter counter;
        next = &timer->FormattedText();
        made += counter.Count();
    }
    EXPECT_EQ(*next, "Time left: 00:01 s.");
    EXPECT_EQ(next->data(), room);
    // Only the count depends on the counter, so the texts and the buffer address are still checked
    // in builds that cannot count allocations.
    if (TestSupport::AllocationCounter::Available()) {
        EXPECT_EQ(made, 0u);
    }
    timer->SetFormattedText("AKeyTheTableLacks");
    EXPECT_EQ(timer->FormattedText(), "00:01") << "the lookup's text (the fixture's \"{0}\")";
}

TEST_F(ConditionFamiliesTest, SurvivingTheTimeStandsWhenTheBossDiesLater) {
    Start({C("SurviveTimeCondition", 1, R"("TimeToSurvive":1,"IsOptional":true)"), C("StayAliveCondition", 2, R"("EndLevelWhenFail":true)")});
    Step(70);
    ASSERT_EQ(InPlay(1)->Result, Result::Completed);
    // Raises the boss's death event directly, so no boss unit is needed. The optional condition
    // already has its result and must keep it, while the second one fails and ends the level at
    // once.
    BossController::OnPlayerControlledDie().Call();
    EXPECT_EQ(InPlay(1)->Result, Result::Completed);
    EXPECT_EQ(InPlay(2)->Result, Result::Failed);
    EXPECT_TRUE(manager().LevelFinished());
    EXPECT_FALSE(manager().LevelResult());
}

TEST_F(ConditionFamiliesTest, ARepeatedChildThatEndsInItsOwnRegistrationComesBackNextFrame) {
    // A countdown of 0 s ends while it is being registered. Respawning it on the spot would end
    // again and respawn again without stopping, so the repeat has to wait a frame: one copy after
    // Start, then 2 and 3.
    Start({C("LevelCondition", 1, R"("RepeatChild":true,"Childs":[{"$type":"TimeoutCondition","Id":11,"TimeToSurvive":0,"IsOptional":true}])"),
           C("LevelCondition", 2)});
    auto copies = [this]() {
        int n = 0;
        // Ended copies stay in this list, so the count is the number of copies ever spawned, not
        // of those still running.
        for (const auto& c : manager().AllLevelConditions) n += c->Id == 11 ? 1 : 0;
        return n;
    };
    EXPECT_EQ(copies(), 1) << "no endless respawn inside the first spawn";
    EXPECT_EQ(InPlay(11)->Result, Result::Failed) << "a 0 s countdown ends, and stays ended";
    Step();
    EXPECT_EQ(copies(), 2);
    Step();
    EXPECT_EQ(copies(), 3);
}

// The work a condition leaves in flight (a countdown, a deferred spawn, the boss check one frame
// later) finds the condition gone and does nothing.
TEST_F(ConditionFamiliesTest, WorkInFlightOutlivesNoCondition) {
    struct Case {
        const char* name;
        std::string root;
        bool destroyManager;
    } cases[] = {
        {"countdown, cleared", C("TimeCondition", 1, R"("TimeToSurvive":3)"), false},
        {"countdown, manager destroyed", C("SurviveTimeCondition", 1, R"("TimeToSurvive":3)"), true},
        {"deferred respawn, cleared",
         C("LevelCondition", 1, R"("RepeatChild":true,"Childs":[{"$type":"TimeoutCondition","Id":11,"TimeToSurvive":0}])"), false},
        {"boss check, manager destroyed", C("BossMustKeepHealthAboveCondition", 1, R"("Percentage":30)"), true},
    };
    for (const auto& c : cases) {
        Start({c.root});
        if (c.destroyManager) {
            // Immediate, so the manager is gone before the steps below begin. The row after the
            // first destroyed manager also shows that Start can set up a level again.
            Platform::Object::DestroyImmediate(manager().GetGameObject());
        } else {
            manager().ClearAll();
        }
        // A 3 s countdown needs about 180 steps, so 200 go past the moment when it would have
        // ended the level.
        Step(200);
        EXPECT_FALSE(Corvane::Level::GameplaySceneConfig::IsFinished()) << c.name << ": nothing ended the level";
        EXPECT_TRUE(results.Opened.empty()) << c.name;
        // Asked before manager() is used, since rows that destroy the manager may leave none; in
        // the other rows it must still be there.
        if (Manager::HasInstance()) {
            EXPECT_TRUE(manager().AllLevelConditions.empty()) << c.name << ": nothing came back";
        } else {
            EXPECT_TRUE(c.destroyManager) << c.name;
        }
    }
}

TEST_F(ConditionFamiliesTest, TheBossDyingDecides) {
    struct Case {
        const char* name;
        const char* type;
        bool endless;
        Result expected;
        bool levelResult;
        // The result expected of the second condition, which is set to CanOnlyFail. It has no
        // event of its own here and follows the level's outcome: Failed when the level is lost,
        // Completed when it is won.
        Result canOnlyFail;
    } cases[] = {
        {"stay alive loses", "StayAliveCondition", false, Result::Failed, false, Result::Failed},
        {"an endless level ends with success", "SurviveEndlessCondition", true, Result::Completed, true, Result::Completed},
        {"the high score stands", "HighScoreCondition", false, Result::Completed, true, Result::Completed},
    };
    for (const auto& c : cases) {
        // Set before Start so that the conditions are registered with the row's kind of level
        // already in place.
        level.IsEndless = c.endless;
        Start({C(c.type, 1, R"("EndLevelWhenFail":true)"), C("LevelCondition", 2, R"("CanOnlyFail":true)")});
        BossController::OnPlayerControlledDie().Call();
        EXPECT_EQ(InPlay(1)->Result, c.expected) << c.name;
        EXPECT_TRUE(manager().LevelFinished()) << c.name;
        EXPECT_EQ(manager().LevelResult(), c.levelResult) << c.name;
        EXPECT_EQ(InPlay(2)->Result, c.canOnlyFail) << c.name;
        manager().ClearAll();
        // The row has ended the level, so the scene's state is released and set up anew; otherwise
        // the next row would begin with a finished level.
        Corvane::Level::GameplaySceneConfig::Release();
        Corvane::Level::GameplaySceneConfig::OnSetupComplete();
    }
}

TEST_F(ConditionFamiliesTest, TheHighScoreAddsThePointsOfEveryEnemyItHears) {
    // The score is static and may still hold points from an earlier test, so the sum below needs a
    // fresh 0: 5 + 7 + 11 = 23. Had the ally counted, it would be 123.
    Corvane::Level::LevelManager::Score() = 0;
    auto* point = MakePoint("Wave", heroTemplate);
    auto* allies = MakePoint("Allies", minionTemplate);
    allies->BaseConfig.SpawnPlayerAlly = true;
    Start({C("HighScoreCondition", 1)});
    for (int points : {5, 7, 11}) {
        TestMeleeUnit* unit = SpawnAt(*point);
        // Given after the spawn, so the condition has to read the points when the unit dies and
        // not when it appears.
        unit->Components.Unit.Points = points;
        RecordingSpawnController::Kill(*unit);
    }
    TestMeleeUnit* ally = SpawnAt(*allies);
    ally->Components.Unit.Points = 100;
    RecordingSpawnController::Kill(*ally);
    EXPECT_EQ(Corvane::Level::LevelManager::Score(), 23) << "allies score nothing";
}

TEST_F(ConditionFamiliesTest, AUnitWithoutMaximumHealthHasNoShare) {
    auto* point = MakePoint("Ghost", heroTemplate);
    TestMeleeUnit* ghost = SpawnAt(*point);
    // Both parts of the maximum are zeroed before Start, so the share worked out at registration
    // already has 0 to divide by.
    ghost->Components.Alive.Health.DefaultValue = 0.0f;
    ghost->Components.Alive.Health.ModifierValue = 0.0f;
    Start({C("UnitFromSpawnPointMustKeepHealthAboveCondition", 1, R"("SpawnPointName":"Ghost","Percentage":10,"WarningPercentage":20)")});
    auto* keep = static_cast<UnitFromSpawnPointMustKeepHealthAboveCondition*>(InPlay(1));
    EXPECT_FLOAT_EQ(keep->CurrentPercentage, 0.0f) << "0, not the division by zero";
    // Dividing 5 by 0 would give infinity and look like plenty of health. With the share held at 0
    // it lies below the 10 percent limit, so the condition fails.
    SetHealth(*ghost, 5.0f);
    EXPECT_EQ(keep->Result, Result::Failed);
}

}  // namespace
