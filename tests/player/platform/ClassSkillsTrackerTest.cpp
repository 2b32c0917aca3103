// The checklist of the class-skills screen after its tutorial, reported to analytics until the
// next level, and its subscriptions ending with it.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/registry/ScopedSlot.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/services/AnalyticsService.h"
#include "player/handler/PlayerHandler.h"
#include "player/platform/ClassSkillsPostTutorialEventTracker.h"
#include "support/EngineFixture.h"

using Corvane::Analytics::ClassSkillsPostTutorialEventTracker;
using Platform::AnalyticsService;

namespace {

// Plays the class-skills screen by hand and reads back what the tracker reported to analytics.
// SetUp puts an Events object in the IClassSkillsEvents::Current slot before a tracker is created,
// and the tests raise its callbacks in the order a player would cause them. The tracker turns them
// into design events, which Sent picks out by the checklist's prefix and returns in sending order.
// After the call that ends a checklist the tests take a Step before they look at the outcome.
struct Events final : Corvane::Analytics::IClassSkillsEvents {
    Callback<int> Enter{1, false};
    Callback<> Exit{1, false};
    Callback<int> Selected{1, false};
    Callback<> Spent{1, false};
    Callback<> Reset{1, false};
    bool StateCurrent = true;
    Callback<int>& EnterStateStart() override { return Enter; }
    // The exit callback is handed out by pointer, so "no current state" can be answered with null;
    // the other four are references and have no such answer.
    Callback<>* CurrentStateExitStart() override { return StateCurrent ? &Exit : nullptr; }
    Callback<int>& SkillSelected() override { return Selected; }
    Callback<>& SkillPointSpent() override { return Spent; }
    Callback<>& SkillResetConfirmed() override { return Reset; }
};

class ClassSkillsTrackerTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        AnalyticsService::Release();
        // In place before a test calls Create, so that the tracker finds these callbacks to
        // subscribe to.
        eventsSlot.emplace(Corvane::Analytics::IClassSkillsEvents::Current, &events);
        handler = Platform::GameObject::Create("PlayerHandler")->AddComponent<Corvane::Players::PlayerHandler>();
        boss = std::make_shared<Corvane::Players::Player::Boss>();
        // The fixture keeps its own shared pointer to the boss, because SpendPoint has to change
        // the very boss the player holds.
        handler->Player->Bosses = {boss};
    }
    void TearDown() override {
        // The engine goes down while the slot is still filled, and the analytics record is
        // released after it, so events sent by a tracker on its way out do not reach the next
        // test.
        EngineFixture::TearDown();
        eventsSlot.reset();
        AnalyticsService::Release();
        Corvane::Players::PlayerHandler::SetUniqueDeviceId("");
    }
    // Adding the component is enough to start the checklist: the first test finds the Started
    // event as soon as this returns, with no Step between. The tests later look the object up by
    // this name.
    ClassSkillsPostTutorialEventTracker* Create() {
        return Platform::GameObject::Create("PostTutorialEventTracker")->AddComponent<ClassSkillsPostTutorialEventTracker>();
    }
    // The design events sent under the checklist's name, as "key:parameter"; the facade joins the
    // name, the key and the text parameter.
    std::vector<std::string> Sent() const {
        std::vector<std::string> sent;
        const std::string prefix = "PostTutorial - Skills:";
        for (const auto& e : AnalyticsService::DesignEvents()) {
            // rfind from position 0 matches only at the start, so events of other senders are
            // skipped. "PostTutorial - Skills:X:Started" is kept as "X:Started".
            if (e.Id.rfind(prefix, 0) == 0) sent.push_back(e.Id.substr(prefix.size()));
        }
        return sent;
    }
    void SpendPoint() {
        // The list grows before Spent is raised, so a listener that looks at the boss during the
        // call finds the new skill there. A null entry is enough to lengthen it.
        boss->UnlockedActiveSkills.push_back(nullptr);
        events.Spent.Call();
    }

    Events events;
    std::optional<Corvane::Util::ScopedSlot<Corvane::Analytics::IClassSkillsEvents*>> eventsSlot;
    Corvane::Players::PlayerHandler* handler = nullptr;
    std::shared_ptr<Corvane::Players::Player::Boss> boss;
};

TEST_F(ClassSkillsTrackerTest, TheChecklistRunsUntilTheNextLevelAndReportsTheSpentPoints) {
    Create();
    const auto started = Sent();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_NE(started[0].find("CrashCheck"), std::string::npos);
    EXPECT_NE(started[0].find("Started"), std::string::npos);

    // Two selections make one SelectedASkill entry, and the two exits that follow make one
    // LeftClassSkillInterface.
    events.Selected.Call(5);
    events.Selected.Call(6);
    events.Exit.Call();
    events.Exit.Call();
    // Three spent points account for two entries, UnlockedASkill and then SpentAllSkillPoints.
    SpendPoint();
    SpendPoint();
    SpendPoint();  // the boss's three points are gone
    // The value passed to Enter matters: 14 leaves the tracker alive, while 17 ends the checklist
    // and its object is gone one step later.
    events.Enter.Call(14);
    EXPECT_EQ(Platform::GameObject::Find("PostTutorialEventTracker") != nullptr, true);
    events.Enter.Call(17);
    Step();
    EXPECT_EQ(Platform::GameObject::Find("PostTutorialEventTracker"), nullptr);
    const auto sent = Sent();
    const std::vector<std::string> parameters = {"Started", "SelectedASkill", "LeftClassSkillInterface", "UnlockedASkill",
                                                 "SpentAllSkillPoints", "SpentAllSkillPoints", "EnteredNextChapter"};
    ASSERT_EQ(sent.size(), parameters.size() + 0u) << ::testing::PrintToString(sent);
    // Entries are matched by substring because each also carries its key. Position 5 is checked by
    // itself after the loop.
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (i == 5) continue;  // the end's "ReachedNextChapter"
        EXPECT_NE(sent[i].find(parameters[i]), std::string::npos) << i << ": " << sent[i];
    }
    EXPECT_NE(sent[5].find("ReachedNextChapter"), std::string::npos) << sent[5];
}

TEST_F(ClassSkillsTrackerTest, APlayerWhoSpendsNothingOrQuitsIsReportedSo) {
    auto* tracker = Create();
    events.Enter.Call(17);
    Step();
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_NE(sent[1].find("DidNotSpentAllSkillPoints"), std::string::npos) << sent[1];
    (void)tracker;

    AnalyticsService::Release();
    Create();
    // Shutting the engine down under a living tracker is the quit; its two closing events are in
    // the record as soon as the call returns.
    Platform::Engine::Shutdown();
    sent = Sent();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_NE(sent[1].find("QuitTheGame"), std::string::npos) << sent[1];
    EXPECT_NE(sent[2].find("LeftTheGame"), std::string::npos) << sent[2];
}

// Mend: a tracker gone before its one-shot events fired leaves nothing registered to reach it.
TEST_F(ClassSkillsTrackerTest, ATrackerDestroyedEarlyIsNeverReachedByItsEvents) {
    auto* tracker = Create();
    Platform::Object::Destroy(tracker->GetGameObject());
    Step();
    // Drops the start event once the object is gone, so that a single event caused by the calls
    // below would fail the check.
    AnalyticsService::Release();
    events.Selected.Call(1);
    events.Exit.Call();
    events.Spent.Call();
    events.Enter.Call(17);
    EXPECT_TRUE(Sent().empty());
}

}  // namespace
