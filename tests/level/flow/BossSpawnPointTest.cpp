/*
 * Checks when a spawned boss is handed over, and to which controller, by driving the steps of a
 * spawn point by hand. BeginSpawn opens a spawn, after which FinishSetup and OnBossModelLoaded may
 * come in either order, and whichever is last triggers the single hand-over. The recording
 * hand-over notes the receiving controller and the boss's id.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/flow/spawn/BossSpawnPoint.h"
#include "level/flow/spawn/BossSpawnRules.h"
#include "level/flow/spawn/HiredBossSpawnPoint.h"
#include "level/flow/spawn/InitialTutorialBossSpawnPoint.h"
#include "platform/engine/GameObject.h"
#include "support/EngineFixture.h"
#include "support/RecordingBossHandOver.h"

namespace {

using namespace Corvane::Gameplay;
using namespace Corvane::Gameplay::Level;

class BossSpawnPointTest : public TestSupport::EngineFixture {
protected:
    // A plain Entity is enough, since these tests follow only the boss's id and build no model or
    // skills.
    static Unit::Entity* MakeBoss(const char* name) { return Platform::GameObject::Create(name)->AddComponent<Unit::Entity>(); }
    template <class P>
    static P* MakePoint() {
        return Platform::GameObject::Create("BossSpawner")->AddComponent<P>();
    }
    TestSupport::RecordingBossHandOver handOver;
};

// The bonus is 0.4 of the growth over scale 1, so 1.6 gives 1 + 0.4 * 0.6 = 1.24, and a base speed
// of 2.5 becomes 2.5 * 1.24 = 3.1.
TEST(BossSpawnRulesTest, TheLevel31BossWalksFasterByItsScale) {
    struct Case {
        float scale;
        float multiplier;
    } cases[] = {{1.0f, 1.0f}, {1.6f, 1.24f}, {2.0f, 1.4f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(BossSpawnRules::PlayerBossSpeedMultiplier(1.0f, c.scale), c.multiplier) << c.scale;
    EXPECT_FLOAT_EQ(BossSpawnRules::PlayerBossSpeedMultiplier(2.5f, 1.6f), 3.1f);
}

TEST_F(BossSpawnPointTest, TheBossIsHandedOverOnceWhicheverHalfComesLast) {
    struct Case {
        const char* name;
        bool modelFirst;
    } cases[] = {{"model completes synchronously, before the set-up ends", true}, {"model completes later", false}};
    for (const auto& c : cases) {
        handOver.Calls.clear();
        auto* point = MakePoint<BossSpawnPoint>();
        auto* boss = MakeBoss("Boss");
        std::vector<int> spawned;
        auto onSpawn = [&spawned](Unit::Entity* b) { spawned.push_back(b->Id()); };
        BossSpawnPoint::OnBossSpawn().Register(&onSpawn);
        point->BeginSpawn();
        if (c.modelFirst) point->OnBossModelLoaded();
        point->FinishSetup(*boss);
        if (!c.modelFirst) {
            EXPECT_TRUE(handOver.Calls.empty()) << c.name;
            point->OnBossModelLoaded();
        }
        point->OnBossModelLoaded();  // a second report hands nothing over
        EXPECT_EQ(handOver.Calls, (std::vector<std::string>{"boss " + std::to_string(boss->Id())})) << c.name;
        EXPECT_EQ(spawned, (std::vector<int>{boss->Id()})) << c.name;
        // The listener is a local of this loop pass and the event is static, so it is cleared
        // before the next case registers its own.
        BossSpawnPoint::OnBossSpawn().Clear();
    }
}

TEST_F(BossSpawnPointTest, HiredBossIdIsStoredBeforeTheHandOverAndEverySpawnStartsOpen) {
    auto* hired = MakePoint<HiredBossSpawnPoint>();
    auto* first = MakeBoss("Hired");
    hired->BeginSpawn();
    // The model half is reported first here, so FinishSetup is the call that triggers the
    // hand-over.
    hired->OnBossModelLoaded();
    hired->FinishSetup(*first);
    ASSERT_EQ(handOver.HiredIdWhenAdded.size(), 1u);
    EXPECT_EQ(handOver.HiredIdWhenAdded[0], first->Id()) << "the controller's check of the id cannot miss";

    // A second spawn on the same point waits for both halves again.
    auto* second = MakeBoss("Hired2");
    // Resets both halves; otherwise the model report of the first spawn would let the second boss
    // through at its set-up.
    hired->BeginSpawn();
    hired->FinishSetup(*second);
    EXPECT_EQ(handOver.Calls.size(), 1u) << "the old model flag does not carry over";
    hired->OnBossModelLoaded();
    EXPECT_EQ(handOver.Calls.back(), "ai " + std::to_string(second->Id()));
}

TEST_F(BossSpawnPointTest, TheTutorialBossGoesToTheTutorialController) {
    auto* point = MakePoint<InitialTutorialBossSpawnPoint>();
    auto* boss = MakeBoss("Boss");
    point->BeginSpawn();
    point->FinishSetup(*boss);
    point->OnBossModelLoaded();
    EXPECT_EQ(handOver.Calls, (std::vector<std::string>{"tutorial " + std::to_string(boss->Id())}));
}

}  // namespace
