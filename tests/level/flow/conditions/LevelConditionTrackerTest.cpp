#include <gtest/gtest.h>

#include <string>

#include "level/flow/conditions/LevelConditionManager.h"
#include "level/flow/conditions/LevelConditionTracker.h"
#include "level/flow/conditions/LevelConditionTrackerHandler.h"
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
        Platform::Time::timeScale = 1.0f;
        LevelConditionManager::SceneUnloadEvent = nullptr;
        PresentationFixture::TearDown();
    }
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
    tracker->RemoveFollower(true);
    Frames(2);
    EXPECT_TRUE(tracker) << "not even destroyed";
}

TEST_F(LevelConditionTrackerTest, ASceneChangeRemovesTheRemainingTrackersAtOnce) {
    auto fading = Track();
    auto standing = Track();
    fading->RemoveFollower(false);
    Frames(2);
    unload.Call("Lair");
    Frames(1);
    EXPECT_FALSE(fading);
    EXPECT_FALSE(standing);
    Platform::Object::DestroyImmediate(handler->GetGameObject());
    unload.Call("Lair");  // the gone handler is not reached
}

}  // namespace
