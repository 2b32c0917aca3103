/*
 * Checks how the condition manager runs a level's tree of conditions, from set-up to the end, a
 * revive and a scene unload. Small helpers build the trees as JSON, the fixture starts them, and
 * the tests end conditions by id and read the manager's lists of ongoing, completed and failed
 * ones. Those lists keep filing order, so the expected ids are in that order too. The manager, the
 * scene and the collected rewards are shared state, so loops that play several cases clear up
 * between them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/util/CVRandom.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"
#include "support/AllocationCounter.h"
#include "support/ConditionLevelFixture.h"

namespace {

using namespace Corvane::Gameplay::Level;
using Corvane::Level::GameplaySceneConfig;
using Corvane::Level::LevelManager;

// One condition object of a tree: its class, id and any further members.
std::string ConditionObject(const std::string& type, int id, const std::string& more = "") {
    // The further members go in as they are after a comma, so they must come without a leading or
    // trailing one. Id 2 with "CanOnlyFail":true gives
    // {"$type":"LevelCondition","Id":2,"CanOnlyFail":true}.
    return R"({"$type":")" + type + R"(","Id":)" + std::to_string(id) + (more.empty() ? "" : "," + more) + "}";
}
// Gives a member and not a whole object, to be handed to ConditionObject among the further
// members. The list sits under "$values" in an object of its own.
std::string Childs(const std::vector<std::string>& children) {
    std::string list = R"("Childs":{"$type":"List","$values":[)";
    for (std::size_t i = 0; i < children.size(); ++i) list += (i ? "," : "") + children[i];
    return list + "]}";
}
// Also a bare member with no comma at its end; a caller that puts other members before it writes
// the comma itself.
std::string Reward(int gold, int ruby, int xp) {
    return R"("Rewards":{"SoftCurrency":)" + std::to_string(gold) + R"(,"HardCurrency":)" + std::to_string(ruby) + R"(,"Xp":)" +
           std::to_string(xp) + "}";
}

class LevelConditionManagerTest : public TestSupport::ConditionLevelFixture {};

TEST_F(LevelConditionManagerTest, TheEndOfLevelRule) {
    // Each row starts some roots, ends some of them after set-up (in order) and expects the outcome.
    struct End {
        int id;
        bool succeed;
    };
    // In the first row no root has to be won, so completing 1 ends the level as won: 2, which can
    // only fail, completes with it, while 3, optional and still going, fails. In the fourth row
    // the failure of 1 loses the level and takes the ongoing 2 along.
    struct Case {
        const char* name;
        std::vector<std::string> roots;
        bool endless;
        std::vector<End> ends;
        bool finished;
        bool levelResult;
        std::vector<int> completed;
        std::vector<int> failed;
    } cases[] = {
        {"all optional or can-only-fail: the first end wins",
         {ConditionObject("LevelCondition", 1, R"("IsOptional":true)"), ConditionObject("LevelCondition", 2, R"("CanOnlyFail":true)"),
          ConditionObject("LevelCondition", 3, R"("IsOptional":true)")},
         false, {{1, true}}, true, true, {1, 2}, {3}},
        {"a failed optional condition that ends the level when it fails does not",
         {ConditionObject("LevelCondition", 1, R"("IsOptional":true,"EndLevelWhenFail":true)"), ConditionObject("LevelCondition", 2)},
         false, {{1, false}}, false, false, {}, {1}},
        {"one root failed without ending the level, one completed: won",
         {ConditionObject("LevelCondition", 1), ConditionObject("LevelCondition", 2)}, false, {{1, false}, {2, true}}, true, true, {2}, {1}},
        {"an obligatory failure that ends the level loses it",
         {ConditionObject("LevelCondition", 1, R"("EndLevelWhenFail":true)"), ConditionObject("LevelCondition", 2)}, false, {{1, false}}, true, false, {}, {1, 2}},
        {"endless: lost through its root but the result is true, can-only-fail ones fail",
         {ConditionObject("LevelCondition", 1, R"("EndLevelWhenFail":true)"), ConditionObject("LevelCondition", 2, R"("CanOnlyFail":true)")},
         true, {{1, false}}, true, true, {}, {1, 2}},
    };
    for (const auto& c : cases) {
        // Written for each row, before the start, so that the endless row does not colour another
        // one.
        level.IsEndless = c.endless;
        Start(c.roots);
        // In the third row the failure of 1 leaves 2 to play for, so the level goes on; completing
        // 2 then wins it although 1 stays in the failed list.
        for (const auto& e : c.ends) InPlay(e.id)->Complete(e.succeed);
        EXPECT_EQ(manager().LevelFinished(), c.finished) << c.name;
        // A level still going has no outcome to compare, as in the second row.
        if (c.finished) {
            EXPECT_EQ(manager().LevelResult(), c.levelResult) << c.name;
        }
        EXPECT_EQ(Ids(manager().CompletedLevelConditions), c.completed) << c.name;
        EXPECT_EQ(Ids(manager().FailedLevelConditions), c.failed) << c.name;
        // Clearing the manager is not enough after a finished level: the scene is released and set
        // up again so that the next row starts one that has not ended.
        manager().ClearAll();
        GameplaySceneConfig::Release();
        GameplaySceneConfig::OnSetupComplete();
    }
}

TEST_F(LevelConditionManagerTest, FinishLevelCompletesEveryOngoingConditionAndAssignsTheSums) {
    // Values no sum here can reach by chance: had the rewards been added to them, the gold would
    // read 1059 and not 60.
    LevelManager::CollectedXP() = 999;
    LevelManager::CollectedGold() = 999;
    LevelManager::CollectedRuby() = 999;
    // Each reward is twice the one before, so a total tells exactly which conditions paid. Gold 60
    // can only be 20 + 40, the conditions 2 and 3.
    Start({ConditionObject("LevelCondition", 1, Reward(10, 1, 100)), ConditionObject("LevelCondition", 2, R"("CanOnlyFail":true,)" + Reward(20, 2, 200)),
           ConditionObject("LevelCondition", 3, R"("CanOnlyFail":true,)" + Reward(40, 4, 400)), ConditionObject("LevelCondition", 4, Reward(80, 8, 800)),
           ConditionObject("LevelCondition", 5, R"("IsOptional":true,)" + Reward(160, 16, 1600))});
    // All five must still be going, or the lists below would not show what finishing the level
    // does to ongoing conditions.
    ASSERT_EQ(manager().OnGoingLevelCondition.size(), 5u);

    manager().FinishLevel(true);
    EXPECT_TRUE(manager().OnGoingLevelCondition.empty()) << "all five were completed";
    EXPECT_EQ(Ids(manager().CompletedLevelConditions), (std::vector<int>{2, 3})) << "only can-only-fail ones win with the level";
    EXPECT_EQ(Ids(manager().FailedLevelConditions), (std::vector<int>{1, 4, 5}));
    EXPECT_EQ(LevelManager::CollectedGold(), 60) << "assigned, not added";
    EXPECT_EQ(LevelManager::CollectedRuby(), 6);
    EXPECT_EQ(LevelManager::CollectedXP(), 600);
    Step();
    EXPECT_EQ(results.Opened, (std::vector<std::string>{"victory"}));
}

TEST_F(LevelConditionManagerTest, AnOptionalObjectiveDoneInAnEarlierPlayCompletesAtSetUpAndCounts) {
    // Static, because the lambda captures nothing and hands out the address, which has to stay
    // valid after this test returns.
    static const std::vector<int> done{7};
    Manager::PlayerOptionalConditions = []() { return &done; };
    Start({ConditionObject("LevelCondition", 1), ConditionObject("LevelCondition", 7, R"("IsOptional":true,)" + Reward(5, 0, 50))});
    EXPECT_FALSE(manager().LevelFinished()) << "no end check during set-up";
    EXPECT_EQ(Ids(manager().OptionalLevelConditionsCompleted()), (std::vector<int>{7}));
    // Ends the level, as 1 is the only obligatory root. It has no reward of its own, so the sums
    // below come from condition 7 alone.
    InPlay(1)->Complete(true);
    EXPECT_EQ(LevelManager::CollectedGold(), 5);
    EXPECT_EQ(LevelManager::CollectedXP(), 50);
}

TEST_F(LevelConditionManagerTest, ChildOrders) {
    // A fixed seed makes the row with the random order repeat itself from run to run.
    Corvane::Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(3);
    const std::string abc = Childs({ConditionObject("LevelCondition", 11), ConditionObject("LevelCondition", 12), ConditionObject("LevelCondition", 13)});
    // In the text an order of 1 spawns all children, 2 picks at random, and none given means one
    // after another. Optional children have their own order and spawn first: in the first row 19
    // comes before 11 although it is listed last, and its end brings 12.
    struct Case {
        const char* name;
        std::string root;
        // Ids to end one after another (the first copy in play with that id that is still going).
        std::vector<int> ends;
        // Ids of the children in play, in spawn order, after the ends.
        std::vector<int> spawned;
    } cases[] = {
        {"sequential: one more child per end of any child",
         ConditionObject("LevelCondition", 1, Childs({ConditionObject("LevelCondition", 11), ConditionObject("LevelCondition", 12), ConditionObject("LevelCondition", 13),
                                        ConditionObject("LevelCondition", 19, R"("IsOptional":true)")})),
         {19}, {19, 11, 12}},
        {"sequential repeated cycles 0, 1, 2, 0, 1", ConditionObject("LevelCondition", 1, R"("RepeatChild":true,)" + abc), {11, 12, 13, 11},
         {11, 12, 13, 11, 12}},
        {"random repeated with one child spawns it once",
         ConditionObject("LevelCondition", 1, R"("RepeatChild":true,"ObligatoryChildOrder":2,)" + Childs({ConditionObject("LevelCondition", 11)})), {11}, {11}},
        {"all repeated: again only after the whole batch ended",
         ConditionObject("LevelCondition", 1, R"("RepeatChild":true,"ObligatoryChildOrder":1,)" + Childs({ConditionObject("LevelCondition", 11), ConditionObject("LevelCondition", 12)})),
         {11, 12}, {11, 12, 11, 12}},
        {"all, not repeated", ConditionObject("LevelCondition", 1, R"("ObligatoryChildOrder":1,)" + abc), {12}, {11, 12, 13}},
    };
    for (const auto& c : cases) {
        Start({c.root});
        // With repeated children several copies share an id, so the copy still going is looked for
        // here. In the second row the ends 11, 12, 13, 11 each bring the next child; in the batch
        // row the end of 11 brings nothing, and the end of 12 brings both again.
        for (int id : c.ends) {
            for (const auto& cond : manager().AllLevelConditions) {
                if (cond->Id == id && cond->Result == Result::OnGoing) {
                    cond->Complete(true);
                    // Completing a child can append its successor to the very list being walked,
                    // so the loop must be left before its iterators are used again.
                    break;
                }
            }
        }
        std::vector<int> spawned;
        // Ended children stay in this list, which makes it the record of the spawn order. The root
        // has no father and is passed over.
        for (const auto& cond : manager().AllLevelConditions) {
            if (cond->Father != nullptr) spawned.push_back(cond->Id);
        }
        EXPECT_EQ(spawned, c.spawned) << c.name;
        manager().ClearAll();
    }
}

// A child spawned while the level plays (its sibling ended) is the copy its father made at the set-up,
// with its own child's copy made with it, and neither the spawn nor the lists it joins ask the heap.
TEST_F(LevelConditionManagerTest, AChildSpawnedInPlayIsTheCopyMadeAtTheSetUpAndAsksTheHeapForNothing) {
    // Root 1 has the children 11 and 12, taken in sequence, and 12 has a child 121 of its own.
    // Ending 11 should bring 12 and 121 into play together.
    Start({ConditionObject("LevelCondition", 1,
                           Childs({ConditionObject("LevelCondition", 11),
                                   ConditionObject("LevelCondition", 12, Childs({ConditionObject("LevelCondition", 121)}))}))});
    auto* root = dynamic_cast<LevelCondition*>(InPlay(1));
    ASSERT_NE(root, nullptr);
    ASSERT_NE(InPlay(11), nullptr) << "the first child spawns at the set-up";
    ASSERT_EQ(InPlay(12), nullptr);
    ASSERT_EQ(root->SpareChilds().size(), 1u) << "the first child took its copy; the second's waits";
    // Holding the pointer keeps the copy alive after it leaves the spare list, so that comparing
    // addresses later is sound.
    const LevelConditionPtr second = root->SpareChilds().front();
    ASSERT_EQ(second->Id, 12);
    EXPECT_EQ(second->Father, root);
    const auto* secondCondition = dynamic_cast<const LevelCondition*>(second.get());
    ASSERT_NE(secondCondition, nullptr);
    ASSERT_EQ(secondCondition->SpareChilds().size(), 1u) << "the grandchild's copy is made with its father's";
    const LevelConditionPtr grandchild = secondCondition->SpareChilds().front();

    std::size_t made = 0;
    {
        // The counter lives only around this one end, so what the expectations allocate stays out
        // of the count. The lookup of 11 is inside it and must not allocate either.
        const TestSupport::AllocationCounter counter;
        InPlay(11)->Complete(true);
        made = counter.Count();
    }
    // Compared by address: a fresh object with the same id would pass a check of ids and still be
    // the wrong one.
    EXPECT_EQ(InPlay(12), second.get()) << "the copy made ahead is the one in play";
    EXPECT_EQ(InPlay(121), grandchild.get());
    EXPECT_EQ(InPlay(121)->Father, second.get());
    EXPECT_TRUE(root->SpareChilds().empty());
    EXPECT_EQ(Ids(manager().OnGoingLevelCondition), (std::vector<int>{1, 12, 121}));
    // Without counting support in the build the number means nothing; the checks of identity above
    // hold all the same.
    if (TestSupport::AllocationCounter::Available()) {
        EXPECT_EQ(made, 0u);
    }
}

TEST_F(LevelConditionManagerTest, AParentHearsItsChildBeforeTheManagerAndAWonParentFailsItsOtherChildren) {
    // Both children of 1 are in play at once. Root 2 stays going throughout, so the level does not
    // end, and what is filed below comes from the parent alone.
    Start({ConditionObject("LevelCondition", 1, R"("ObligatoryChildOrder":1,)" +
                                       Childs({ConditionObject("LevelCondition", 11), ConditionObject("LevelCondition", 12, R"("CanOnlyFail":true)")})),
           ConditionObject("LevelCondition", 2)});
    Condition* child = InPlay(11);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->Father, InPlay(1));
    InPlay(1)->Complete(true);
    EXPECT_EQ(child->Result, Result::Failed) << "a won parent fails its ongoing children that are not can-only-fail";
    EXPECT_EQ(InPlay(12)->Result, Result::Completed);
    EXPECT_EQ(Ids(manager().FailedLevelConditions), (std::vector<int>{11}));
    EXPECT_EQ(Ids(manager().CompletedLevelConditions), (std::vector<int>{1, 12}));
}

// Mends: each end is processed once.
// A change kept for a fault: docs/status.md "Changed behaviours", the row "a level condition completed again, and the
// level finished again".
TEST_F(LevelConditionManagerTest, EndsHappenOnce) {
    Start({ConditionObject("LevelCondition", 1, Reward(10, 0, 0)), ConditionObject("LevelCondition", 2, R"("CanOnlyFail":true,)" + Reward(1, 0, 0))});
    // Registered by its address, so the calls land in this object and can be read after the ends.
    struct Counter {
        int calls = 0;
        void operator()(ILevelCondition*) { ++calls; }
    } filed;
    manager().OnLevelConditionCompleted.Register(Corvane::Gameplay::Callbacks::Action<ILevelCondition*>(&filed));
    Condition* one = InPlay(1);
    // Wins the level, since 2 can only fail, so 2 completes too. Both are filed within this first
    // call: two calls of the callback and 10 + 1 = 11 gold, which the next two calls must leave as
    // they are.
    one->Complete(true);
    one->Complete(true);
    one->Complete(false);
    EXPECT_EQ(one->Result, Result::Completed) << "a won condition never fails later";
    EXPECT_EQ(Ids(manager().CompletedLevelConditions), (std::vector<int>{1, 2})) << "filed once; the end rule completed the other";
    EXPECT_EQ(filed.calls, 2);
    EXPECT_EQ(LevelManager::CollectedGold(), 11);

    // A minigame ending the level again changes nothing and opens no second result.
    manager().FinishLevel(true);
    manager().FinishLevel(false);
    Step(2);
    EXPECT_EQ(results.Opened, (std::vector<std::string>{"victory"}));
    EXPECT_EQ(Platform::LogSink::Count(Platform::LogLevel::Error), 0u);
}

// A change kept for a fault: docs/status.md "Changed behaviours", the row "a level's end outside its play".
TEST_F(LevelConditionManagerTest, FinishGameOutsideTheLevelIsIgnored) {
    // The scene is released before anything finishes, so ending the game has no level to act on;
    // it is logged and opens nothing.
    GameplaySceneConfig::Release();
    GameplaySceneConfig::FinishGame(true);
    Step();
    EXPECT_TRUE(results.Opened.empty()) << "released: nothing opens";
    EXPECT_TRUE(Platform::LogSink::Contains("FinishGame"));

    // The level's scene component, with its wait of a second after a loss.
    auto* scene = Platform::GameObject::Create("Level")->AddComponent<GameplaySceneConfig>();
    scene->TimeToWaitAfterFailure = 1.0f;
    // The component has to become the scene's instance before the set-up, or its waiting time
    // would not be the one used.
    Step();
    ASSERT_EQ(GameplaySceneConfig::Instance(), scene);
    GameplaySceneConfig::OnSetupComplete();
    GameplaySceneConfig::FinishGame(false);
    // The release comes while the wait after the loss is still running. The steps that follow must
    // outlast that second, or an empty list would prove nothing.
    GameplaySceneConfig::Release();
    Step(90);
    EXPECT_TRUE(results.Opened.empty()) << "a wait that ends after the release opens nothing";
}

TEST_F(LevelConditionManagerTest, ARevivedLevelGetsAFreshCopyOfItsFailedObligatoryRoots) {
    Start({ConditionObject("LevelCondition", 1, R"("EndLevelWhenFail":true,)" + Childs({ConditionObject("LevelCondition", 11, R"("EndLevelWhenFail":true)")})),
           ConditionObject("LevelCondition", 2, R"("IsOptional":true)")});
    // Loses the level from below: the child ends it, its root 1 fails too, and the optional 2
    // fails with the level.
    InPlay(11)->Complete(false);
    ASSERT_TRUE(manager().LevelFinished());
    ASSERT_FALSE(manager().LevelResult());

    manager().Revive();
    EXPECT_FALSE(manager().LevelFinished()) << "the level goes on instead of being lost at once";
    EXPECT_EQ(Ids(manager().FailedLevelConditions), (std::vector<int>{2})) << "the root and what it spawned leave the failed list";
    int ongoingRoots = 0;
    // The condition after && is part of the test of the ?:, so only a root with id 1 counts.
    // Exactly one is expected: a revive that added two copies would show as 2.
    for (const auto& c : manager().OnGoingLevelCondition) ongoingRoots += c->IsRootObjective && c->Id == 1 ? 1 : 0;
    EXPECT_EQ(ongoingRoots, 1);
}

TEST_F(LevelConditionManagerTest, AReviveEndsWhenAFailedConditionIsItsOwnFather) {
    Start({ConditionObject("LevelCondition", 1, R"("EndLevelWhenFail":true)"), ConditionObject("LevelCondition", 2, R"("IsOptional":true)")});
    // The lost level fails the optional 2 as well, which is why it can be found in the failed list
    // below.
    InPlay(1)->Complete(false);
    ASSERT_TRUE(manager().LevelFinished());
    ILevelCondition* loop = nullptr;
    for (const auto& c : manager().FailedLevelConditions) {
        if (c->Id == 2) loop = c.get();
    }
    ASSERT_NE(loop, nullptr);
    loop->Father = loop;  // a line of fathers that never reaches a root
    // A revive follows the fathers of failed conditions to see which belong to a revived root.
    // This line of fathers never ends, so the walk has to stop by itself.
    manager().Revive();
    EXPECT_FALSE(manager().LevelFinished());
    EXPECT_EQ(Ids(manager().FailedLevelConditions), (std::vector<int>{2})) << "not under the revived root, so it stays";
    // The loop is undone so that whatever still walks the fathers after this test finds an end.
    loop->Father = nullptr;
}

TEST_F(LevelConditionManagerTest, ASceneUnloadClearsEverything) {
    Callback<std::string> unload{1};
    // The hook is a lambda without captures, so it reaches the local event through this static
    // pointer, set anew in each run.
    static Callback<std::string>* event = nullptr;
    event = &unload;
    Manager::SceneUnloadEvent = []() { return event; };
    Start({ConditionObject("LevelCondition", 1)});
    Step();
    unload.Call("Lair");
    EXPECT_TRUE(manager().AllLevelConditions.empty());
    EXPECT_FALSE(manager().Initialized());
    Platform::Engine::Reset();
    // The manager is gone: raising the event again must not reach it.
    unload.Call("Lair");
    // The event is a local of this test, so the hook that hands out its address must not outlast
    // it.
    Manager::SceneUnloadEvent = nullptr;
}

}  // namespace
