/*
 * Follows level trackers from their creation by the handler to their destruction, through a direct
 * removal, a scene unload, or the numbers the boss presentation gives out. The fixture builds two
 * cameras and takes a handler and a template from the tracker scene. Tests hold trackers through
 * ObjectRef, which reads as false once the object is destroyed, and step frames so that removals
 * and fades can take effect before they look.
 */
#include <gtest/gtest.h>

#include <string>

#include "level/flow/conditions/LevelConditionManager.h"
#include "level/flow/conditions/LevelConditionTracker.h"
#include "level/flow/conditions/LevelConditionTrackerHandler.h"
#include "level/flow/scene/InLevelTracker.h"
#include "level/presentation/services/BossControllerPresentation.h"
#include "core/registry/ScopedSlot.h"
#include <functional>
#include "support/TrackerHandlerScene.h"
#include "platform/camera/Camera.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/ui/Widget.h"
#include "support/PresentationFixture.h"

namespace {

using Corvane::Gameplay::Level::LevelConditionManager;
using Corvane::Gameplay::Level::LevelConditionTracker;
using Corvane::Gameplay::Level::LevelConditionTrackerHandler;
using Platform::Vector3;

class LevelConditionTrackerTest : public TestSupport::PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        event = &unload;
        // The lambda captures nothing, so it reads the static pointer, which each SetUp aims at
        // its own fixture's event. It is installed before the tracker scene is built and stepped.
        LevelConditionManager::SceneUnloadEvent = []() { return event; };
        Platform::DeviceInfo::SetScreenSize(1280, 720);
        auto* game = Platform::GameObject::Create("GameCamera")->AddComponent<Platform::Camera>();
        game->GetGameObject()->GetTransform().SetPosition(Vector3(0, 0, -10));
        auto* ui = Platform::GameObject::Create("UICamera")->AddComponent<Platform::Camera>();
        ui->orthographic = true;
        ui->orthographicSize = 360.0f;
        const auto trackers = TestSupport::TrackerHandlerScene::Make(game, ui, 1000, 600);
        handler = trackers.Handler;
        templ = trackers.Template;
        Frames(2);
    }
    void TearDown() override {
        // The time scale is global, so it is put back here for whatever test runs next, even if
        // one ended with the clock stopped.
        Platform::Time::timeScale = 1.0f;
        // The hook has to go before the fixture does, because it hands out the address of
        // `unload`, a member that dies with it.
        LevelConditionManager::SceneUnloadEvent = nullptr;
        PresentationFixture::TearDown();
    }
    // Makes a new target for each call, so two trackers do not share one. If the handler returned
    // another follower type, the cast would give null and the reference would read as false, which
    // callers can assert on.
    Platform::ObjectRef<LevelConditionTracker> Track() {
        auto* target = Platform::GameObject::Create("target");
        return Platform::ObjectRef<LevelConditionTracker>(
            dynamic_cast<LevelConditionTracker*>(handler->CreateFollower(target, Vector3(0, 1, 0), templ, false)));
    }

    static inline Callback<std::string>* event = nullptr;
    Callback<std::string> unload{1};
    LevelConditionTrackerHandler* handler = nullptr;
    Platform::GameObject* templ = nullptr;
};

TEST_F(LevelConditionTrackerTest, ARemovalAlwaysEndsWithTheTrackerDestroyed) {
    auto instant = Track();
    auto faded = Track();
    ASSERT_TRUE(instant && faded);
    EXPECT_EQ(LevelConditionTrackerHandler::Instance(), handler);

    instant->RemoveFollower(true);
    Frames(1);
    EXPECT_FALSE(instant) << "destroyed at once";

    // The frame counts bracket the 0.2 s fade: 30 frames at scale 0 add nothing, 6 running frames
    // fall short of it and 18 in all pass it. Another frame length in the fixture would mean new
    // counts.
    faded->RemoveFollower(false);
    Platform::Time::timeScale = 0.0f;
    Frames(30);
    EXPECT_TRUE(faded) << "the fade waits on game time, which stands still";
    Platform::Time::timeScale = 1.0f;
    Frames(6);
    EXPECT_TRUE(faded);
    Frames(12);
    EXPECT_FALSE(faded) << "destroyed 0.2 s after its fade started";
}

TEST_F(LevelConditionTrackerTest, RemovingAnInactiveTrackerDoesNothing) {
    auto tracker = Track();
    tracker->GetGameObject()->SetActive(false);
    // The instant form is used so that a fade still running cannot be why the tracker survives the
    // two frames.
    tracker->RemoveFollower(true);
    Frames(2);
    EXPECT_TRUE(tracker) << "not even destroyed";
}

TEST_F(LevelConditionTrackerTest, ASceneChangeRemovesTheRemainingTrackersAtOnce) {
    auto fading = Track();
    auto standing = Track();
    fading->RemoveFollower(false);
    // Two frames are well within the fade, so the fading tracker's end below comes from the scene
    // change and not from its own fade running out.
    Frames(2);
    unload.Call("Lair");
    Frames(1);
    EXPECT_FALSE(fading);
    EXPECT_FALSE(standing);
    Platform::Object::DestroyImmediate(handler->GetGameObject());
    unload.Call("Lair");  // the gone handler is not reached
}

}  // namespace

namespace {

// The boss controllers keep their trackers as plain numbers across frames and levels: a number names
// the tracker the handler made for it from its kind's template, and once that tracker is gone (removed,
// or the level's trackers all removed) the number reaches nothing, not even a later tracker.
TEST_F(LevelConditionTrackerTest, BossTrackerNumbersNeverReachAReusedOrReleasedRecord) {
    using Corvane::Gameplay::Level::TrackerIndex;
    const Corvane::Util::ScopedSlot kinds(Corvane::Level::InLevelTracker::TrackerTemplates,
                                          std::function<Platform::GameObject*(TrackerIndex)>([this](TrackerIndex index) {
                                              // One kind resolves to a template and the others
                                              // give null, which the refused calls below rely on.
                                              return index == TrackerIndex::WarriorDragon ? templ : nullptr;
                                          }));
    Corvane::Gameplay::Gfx::BossControllerPresentation boss;
    Platform::GameObject* hired = Platform::GameObject::Create("hired");
    const int first = boss.CreateTracker(hired->GetTransform(), Vector3(0, 10, 0), static_cast<int>(TrackerIndex::WarriorDragon), true);
    ASSERT_GT(first, 0);
    ASSERT_EQ(handler->LiveFollowers().size(), 1u);
    auto* follower = handler->LiveFollowers()[0].Get();
    ASSERT_NE(follower, nullptr);
    EXPECT_EQ(follower->Target.Get(), hired);
    EXPECT_EQ(follower->TargetOffset, Vector3(0, 10, 0));
    // Each refusal answers 0, whether the kind lacks a template, lies outside the known kinds or
    // is 0 itself. Real numbers are above 0, so a caller can tell the two apart.
    EXPECT_EQ(boss.CreateTracker(hired->GetTransform(), Vector3(), static_cast<int>(TrackerIndex::MageSquid), false), 0) << "no template of that kind";
    EXPECT_EQ(boss.CreateTracker(hired->GetTransform(), Vector3(), 27, false), 0) << "no such tracker kind";
    EXPECT_EQ(boss.CreateTracker(hired->GetTransform(), Vector3(), 0, false), 0);
    boss.RemoveTracker(first, true);
    Frames(1);
    EXPECT_TRUE(handler->LiveFollowers().empty());

    // Another caller's tracker; the old number must leave it alone.
    auto other = Track();
    ASSERT_TRUE(other);
    boss.RemoveTracker(first, true);
    EXPECT_EQ(handler->LiveFollowers().size(), 1u);

    const int second = boss.CreateTracker(hired->GetTransform(), Vector3(), static_cast<int>(TrackerIndex::WarriorDragon), false);
    ASSERT_GT(second, 0);
    EXPECT_NE(second, first);
    // The level ends and its trackers go; the number outlives them.
    handler->RemoveAllFollowers(true);
    Frames(1);
    auto next = Track();
    ASSERT_TRUE(next);
    boss.RemoveTracker(second, true);
    EXPECT_EQ(handler->LiveFollowers().size(), 1u);
}

}  // namespace
