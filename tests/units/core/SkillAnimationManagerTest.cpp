/*
 * Covers the path of a skill's timeline: clip events are baked into a SkillAnimation,
 * SkillAnimationManager starts an execution for a unit, and each later frame walks the running
 * executions and calls back for events and for the end. Executions are known by a unit and an id,
 * and a cancel needs both. The manager is static, and most of these tests step the game loop and
 * compare the frames in which callbacks arrive. The later ones change the set of executions from
 * inside a callback, where the walk is most easily upset.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/loop/GameLoopManager.h"
#include "support/UnitLevelFixture.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "units/core/entities/AnimationComponent.h"
#include "units/core/skills/SkillAnimationManager.h"
#include "units/core/skills/SkillEventsIds.h"
#include "units/core/skills/SkillUtil.h"
#include "platform/engine/Time.h"
#include "support/UnitFakes.h"

namespace {

using namespace Corvane::Gameplay::Unit;
using Skills::SkillAnimation;
using Skills::SkillAnimationManager;
using Skills::SkillUtil;

// Both lists use the same frame counter, so an event and an end can be put in order by comparing
// their numbers.
struct Log {
    std::vector<std::pair<int, int>> events;  // (frame, event id)
    std::vector<int> ends;                    // frames
};

class SkillAnimationManagerTest : public TestSupport::UnitLevelFixture {
protected:
    // Baking at speed 1 keeps the times as written. It also puts a start event in front, so n clip
    // events give n + 1 timeline events, and an empty list still gives one.
    SkillAnimation Timeline(std::vector<Platform::AnimationEvent> events, float length) {
        SkillAnimation animation;
        animation.AnimationName = "Attack";
        SkillUtil::BakeAnimationEvents(animation, Platform::AnimationClip{"Attack", length, false, std::move(events)}, 1.0f);
        return animation;
    }
    // The callbacks hold a reference to the log, so the log must live as long as the execution can
    // still call back. The returned id is what a later cancel needs, together with the same
    // caster.
    int Run(const IEntity& caster, const SkillAnimation& animation, float speed, Log& log) {
        return SkillAnimationManager::ExecuteSkillAnimation(
            caster, animation, speed, [&log](int id) { log.events.emplace_back(Frame(), id); }, [&log] { log.ends.push_back(Frame()); });
    }
    static int Frame() { return static_cast<int>(Corvane::Gameplay::GameLoop::GameLoopManager::FrameCount()); }

    // Two units are needed because an id alone does not identify an execution for a cancel.
    TestSupport::FakeUnit caster{1, "Caster", Teams::HeroesTeam};
    TestSupport::FakeUnit other{2, "Other", Teams::HeroesTeam};
};

TEST_F(SkillAnimationManagerTest, BakedEventsStartWithTheStartEventAndDivideBySpeed) {
    SkillAnimation animation;
    // At speed 2 the times halve: 0.4 becomes 0.2 and 0.9 becomes 0.45. The two clip events follow
    // the added start event, which stays at 0.
    SkillUtil::BakeAnimationEvents(animation, Platform::AnimationClip{"Cast", 1.2f, false, {{"OnStartApply", 0.4f}, {"OnSkillApply", 0.9f}}}, 2.0f);
    ASSERT_EQ(animation.Events->size(), 3u);
    EXPECT_EQ((*animation.Events)[0].EventName, "OnStartAnimation");
    EXPECT_EQ((*animation.Events)[0].EventId, Skills::SkillEventsIds::OnStartAnimation());
    EXPECT_FLOAT_EQ((*animation.Events)[0].AnimationTime, 0.0f);
    EXPECT_FLOAT_EQ((*animation.Events)[1].AnimationTime, 0.2f);
    EXPECT_FLOAT_EQ((*animation.Events)[2].AnimationTime, 0.45f);
    EXPECT_EQ((*animation.Events)[2].EventId, Skills::SkillEventsIds::OnSkillApply());
    EXPECT_FLOAT_EQ(animation.ClipDuration, 1.2f) << "the length is not divided";
    // The lookup returns a pointer into the animation's own list, or null for an id that the
    // timeline does not hold, so callers have to check it.
    EXPECT_EQ(SkillUtil::GetEventFromAnimation(animation, Skills::SkillEventsIds::OnStartApply()), &(*animation.Events)[1]);
    EXPECT_EQ(SkillUtil::GetEventFromAnimation(animation, 12345), nullptr);

    std::vector<SkillAnimation> model{Timeline({{"OnSkillApply", 0.3f}}, 0.8f)};
    SkillAnimation borrowed;
    borrowed.AnimationName = "Attack";
    // The model is searched by animation name, and Timeline names its animation Attack. A match
    // shares the list and does not duplicate it; a name that is not there is reported by false.
    EXPECT_TRUE(SkillUtil::SetAnimationEvents(borrowed, model));
    EXPECT_EQ(borrowed.Events, model[0].Events) << "the model's events are shared";
    borrowed.AnimationName = "Missing";
    EXPECT_FALSE(SkillUtil::SetAnimationEvents(borrowed, model));
}

// A model's timelines take the events of the animator's clips of their clip names, at speed 1; one
// whose clip the animator lacks keeps what it had.
TEST_F(SkillAnimationManagerTest, AModelsTimelinesBakeFromTheAnimatorsClipsOfTheirNames) {
    auto* animator = Platform::GameObject::Create("Model")->AddComponent<Platform::Animator>();
    animator->AddClip(Platform::AnimationClip{"Attack", 1.0f, false, {{"OnSkillApply", 0.4f}}});
    animator->AddClip(Platform::AnimationClip{"Cast", 2.0f, false, {{"OnStartApply", 0.5f}, {"OnSkillApply", 1.5f}}});
    // The timelines are in another order than the animator's clips, with the unknown name between
    // them. Matching by position, or stopping at the first miss, would fail here.
    std::vector<SkillAnimation> timelines(3);
    timelines[0].ClipName = "Cast";
    timelines[1].ClipName = "Missing";
    timelines[2].ClipName = "Attack";
    Components::AnimationComponent component;
    component.Animator = animator;
    SkillUtil::BakeSkillAnimations(component, timelines);
    ASSERT_TRUE(timelines[0].Events);
    ASSERT_EQ(timelines[0].Events->size(), 3u);
    EXPECT_FLOAT_EQ((*timelines[0].Events)[2].AnimationTime, 1.5f);
    EXPECT_FLOAT_EQ(timelines[0].ClipDuration, 2.0f);
    // This timeline had no events before, so keeping what it had means the pointer stays empty.
    EXPECT_FALSE(timelines[1].Events);
    ASSERT_TRUE(timelines[2].Events);
    EXPECT_EQ(timelines[2].Events->size(), 2u);
    EXPECT_FLOAT_EQ(timelines[2].ClipDuration, 1.0f);
}

TEST_F(SkillAnimationManagerTest, EventsOfOneTimeComeInConsecutiveFramesAndTheEndAfterThem) {
    // Both events are due at 0.2 s and the end at 0.25 s. With frames of 0.1 s the second event
    // slips to about 0.3 s, when the end is due too, and the end still has to wait for a frame of
    // its own. Index 0 in the log is the start event.
    const SkillAnimation animation = Timeline({{"OnStartApply", 0.2f}, {"OnSkillApply", 0.2f}}, 0.25f);
    Log log;
    Run(caster, animation, 1.0f, log);
    Step(30, 0.1f);
    ASSERT_EQ(log.events.size(), 3u);
    EXPECT_EQ(log.events[2].first, log.events[1].first + 1) << "one event per frame, none skipped";
    ASSERT_EQ(log.ends.size(), 1u);
    EXPECT_GT(log.ends[0], log.events[2].first);
    EXPECT_EQ(SkillAnimationManager::RunningCount(), 0) << "the finished execution went back to the pool";
}

TEST_F(SkillAnimationManagerTest, CancelInsideTheApplyEventStopsEverythingElse) {
    const SkillAnimation animation = Timeline({{"OnSkillApply", 0.1f}, {"OnEndApply", 0.2f}}, 0.5f);
    // The callback captures id by reference because its value is known only once
    // ExecuteSkillAnimation has returned. When the apply event comes at 0.1 s, the id is there to
    // cancel with.
    int id = 0;
    std::vector<int> seen;
    bool ended = false;
    id = SkillAnimationManager::ExecuteSkillAnimation(
        caster, animation, 1.0f,
        [&](int eventId) {
            seen.push_back(eventId);
            if (eventId == Skills::SkillEventsIds::OnSkillApply()) SkillAnimationManager::CancelSkillAnimation(caster, id);
        },
        [&] { ended = true; });
    Step(20, 0.1f);
    EXPECT_EQ(seen, (std::vector<int>{Skills::SkillEventsIds::OnStartAnimation(), Skills::SkillEventsIds::OnSkillApply()}));
    // A cancel is not an end: the end callback stays silent, so code that tidies up only there
    // would miss a cancelled skill.
    EXPECT_FALSE(ended);
    EXPECT_EQ(id, -1);
}

TEST_F(SkillAnimationManagerTest, CancelWithAnotherUnitsIdChangesNothingButTheId) {
    const SkillAnimation animation = Timeline({}, 0.5f);
    Log log;
    int id = Run(caster, animation, 1.0f, log);
    // A copy is passed because the cancel overwrites its argument with -1, even when the unit does
    // not match and nothing is stopped.
    int copy = id;
    SkillAnimationManager::CancelSkillAnimation(other, copy);
    EXPECT_EQ(copy, -1);
    Step(10, 0.1f);
    EXPECT_EQ(log.ends.size(), 1u) << "the caster's timeline ran on";
}

TEST_F(SkillAnimationManagerTest, SpeedDividesEveryTimeAndAPausedClockHolds) {
    const SkillAnimation animation = Timeline({}, 1.0f);
    Log slow;
    Run(caster, animation, 0.5f, slow);
    // The end is due at 1 / 0.5 = 2 s, and 19 frames reach only 1.9 s.
    Step(19, 0.1f);
    EXPECT_TRUE(slow.ends.empty()) << "a 1 s clip at speed 0.5 ends no earlier than 2 s";
    Platform::Time::timeScale = 0.0f;
    Step(50, 0.1f);
    EXPECT_TRUE(slow.ends.empty());
    // The 50 frames at scale 0 added no time, so the timeline still stands at 1.9 s. Three more
    // frames bring it to 2.2 s, past its end.
    Platform::Time::timeScale = 1.0f;
    Step(3, 0.1f);
    EXPECT_EQ(slow.ends.size(), 1u);
}

// A frame's walk meets the executions there at its start, each as it stands when its turn comes: one
// cancelled by an earlier one's event goes back to the pool in that same frame, however far off its
// own next event was, and one started by an event waits for the next frame for its first, though it
// takes the place a finished one left further on.
TEST_F(SkillAnimationManagerTest, AWalkMeetsTheExecutionsThereAtItsStartAsTheyStandAtTheirTurn) {
    // The times set up the collision: early applies at 0.5 s, when late is still 0.4 s from its
    // own event, and brief has ended long before, leaving a free place.
    const SkillAnimation early = Timeline({{"OnSkillApply", 0.5f}}, 1.0f);
    const SkillAnimation late = Timeline({{"OnSkillApply", 0.9f}}, 1.0f);
    const SkillAnimation brief = Timeline({}, 0.05f);
    Log started;
    int lateId = 0;
    int applyFrame = -1;
    int startedId = 0;
    // The order of the three starts matters. Early comes first, so its event runs before the walk
    // reaches late; brief comes last, so the place it leaves lies ahead of the walk, and the
    // execution started in the callback can land there.
    SkillAnimationManager::ExecuteSkillAnimation(
        caster, early, 1.0f,
        [&](int eventId) {
            if (eventId != Skills::SkillEventsIds::OnSkillApply()) return;
            applyFrame = Frame();
            SkillAnimationManager::CancelSkillAnimation(other, lateId);
            startedId = Run(caster, late, 1.0f, started);
        },
        [] {});
    Log cancelled;
    lateId = Run(other, late, 1.0f, cancelled);
    Log finished;
    Run(caster, brief, 1.0f, finished);
    // Single steps stop the loop in the very frame of the apply event, before another walk could
    // hide a late removal or an early start. The frame limit ends the loop if the event never
    // comes.
    while (applyFrame < 0 && Frame() < 20) {
        Step(1, 0.1f);
        if (applyFrame >= 0) {
            // The two are early itself, whose clip runs to 1 s, and the one its callback started.
            EXPECT_EQ(SkillAnimationManager::RunningCount(), 2) << "the cancelled one is gone in the frame of the cancel; the new one runs";
        }
    }
    ASSERT_GE(applyFrame, 0);
    ASSERT_EQ(finished.ends.size(), 1u) << "the brief one was over before";
    EXPECT_LT(finished.ends[0], applyFrame);
    EXPECT_GT(startedId, 0);
    EXPECT_EQ(lateId, -1);
    ASSERT_EQ(cancelled.events.size(), 1u) << "only its start event came before the cancel";
    EXPECT_TRUE(cancelled.ends.empty());
    EXPECT_TRUE(started.events.empty()) << "started by an event, it waits for the next frame";
    // One more frame is enough: the new execution's start event must come in the frame right after
    // the one that started it, neither sooner nor later.
    Step(1, 0.1f);
    ASSERT_EQ(started.events.size(), 1u);
    EXPECT_EQ(started.events[0], std::make_pair(applyFrame + 1, Skills::SkillEventsIds::OnStartAnimation()));
}

// An event whose callback ends the level releases the manager, and the next level's may be set up at
// once: the walk of the released one stops there, with more executions behind it than the new table
// has room for, and none of them is heard of again.
TEST_F(SkillAnimationManagerTest, AWalkStopsWhenAnEventReleasesItsManagerAndANewOneIsSetUp) {
    const SkillAnimation first = Timeline({{"OnSkillApply", 0.2f}}, 1.0f);
    const SkillAnimation rest = Timeline({{"OnSkillApply", 0.2f}}, 1.0f);
    bool replaced = false;
    // This one is started first, so all the others are still behind it in the walk when its
    // callback replaces the manager.
    SkillAnimationManager::ExecuteSkillAnimation(
        caster, first, 1.0f,
        [&](int eventId) {
            if (eventId != Skills::SkillEventsIds::OnSkillApply() || replaced) return;
            replaced = true;
            // The callback runs inside the walk of the manager being released. Setting up a new
            // one at once means that a check for a manager being there would pass, so the walk has
            // to notice that it is no longer the same one.
            SkillAnimationManager::Release();
            SkillAnimationManager::Setup();
        },
        [] {});
    Log behind;
    // Three times the capacity also shows that the table takes more executions than its initial
    // room. An index carried over from this walk would lie outside the new table.
    for (int i = 0; i < 3 * SkillAnimationManager::Capacity; ++i) Run(other, rest, 1.0f, behind);
    Step(1, 0.1f);
    // The count is taken after the start events and before 0.2 s, so anything added later would
    // come from a released execution.
    const std::size_t before = behind.events.size();
    EXPECT_EQ(before, static_cast<std::size_t>(3 * SkillAnimationManager::Capacity)) << "each one's start event came first";
    Step(10, 0.1f);
    EXPECT_TRUE(replaced);
    EXPECT_TRUE(SkillAnimationManager::IsSetup());
    // Nothing was started on the new manager, so any running execution would have been carried
    // over from the old one.
    EXPECT_EQ(SkillAnimationManager::RunningCount(), 0);
    EXPECT_EQ(behind.events.size(), before) << "the released ones are heard of no more";
    EXPECT_TRUE(behind.ends.empty());
}

}  // namespace
