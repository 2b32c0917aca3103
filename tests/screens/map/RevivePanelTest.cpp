// The revive offer the game no longer opens: its error on every showing, the countdown and its end,
// a ruby revive that buys nothing, and giving up without a second quit from the bar's end, each
// with the way out it reports.

#include <gtest/gtest.h>

#include "level/flow/scene/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"
#include "platform/services/AnalyticsService.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "screens/map/results/EndGamePanelRevive.h"
#include "support/MapScreenFixture.h"

namespace {

using Corvane::GUI::Panels::EndGamePanelRevive;

// Drives the revive panel through its ways out: the countdown ending, the player giving up and a
// ruby revive. Open wires a panel with a two-second countdown, and the tests then step the engine
// past that time to see whether a quit follows. Results are read from the panel's quit count, the
// log and the analytics events, which are static and therefore cleared around each use. The text
// below is matched against the panel's log line, so its spelling has to stay as it is.
constexpr const char* kError = "THRE'S NO REVIVE ANYMORE. THIS LINE SHOULD NEVER BE HIT";

class RevivePanelTest : public TestSupport::MapScreenFixture {
protected:
    void SetUp() override {
        MapScreenFixture::SetUp();
        level.Id = 31;
        level.RevivePrice = 15;
        Corvane::Level::LevelManager::CurrentLevel = &level;
        handler->Player->SetCurrentBoss(boss);
    }
    // The current level points at a member of this fixture and has to be cleared before it goes.
    // Tweens and analytics events are static too, and would otherwise carry over into the next
    // test.
    void TearDown() override {
        Corvane::Level::LevelManager::CurrentLevel = nullptr;
        MapScreenFixture::TearDown();
        Platform::Tweening::Tweens::Release();
        Platform::AnalyticsService::Release();
    }
    // How many times the panel reported the way the player left it.
    static int Reported(const std::string& key, const std::string& parameter) {
        // The id joins three parts with colons, for example "Level - Revived:Method:TimedOut". The
        // comparison is exact, so a change in the panel's wording makes the count 0.
        const std::string id = "Level - Revived:" + key + ":" + parameter;
        int count = 0;
        for (const auto& event : Platform::AnalyticsService::DesignEvents()) count += event.Id == id ? 1 : 0;
        return count;
    }
    EndGamePanelRevive* Open() {
        auto* object = Platform::GameObject::Create("Revive");
        // The object stays inactive while the outcome, time and labels are filled in, so the panel
        // first becomes active with all of them in place.
        object->SetActive(false);
        auto* panel = object->AddComponent<EndGamePanelRevive>();
        // The outcome the level hands its result screen when it ends.
        panel->SetOutcome(Corvane::Level::LevelManager::Outcome());
        panel->TotalReviveTime = 2.0f;
        bar = Platform::GameObject::Create("Bar")->AddComponent<Platform::UI::Sprite>();
        panel->TimeBarSprite = Platform::ObjectRef<Platform::UI::Sprite>(bar);
        label = Platform::GameObject::Create("Time")->AddComponent<Platform::UI::Label>();
        panel->TimeBarLabel = Platform::ObjectRef<Platform::UI::Label>(label);
        price = Platform::GameObject::Create("Price")->AddComponent<Platform::UI::Label>();
        panel->RubyButtonBigLabel = Platform::ObjectRef<Platform::UI::Label>(price);
        // Log and analytics are emptied just before the panel is shown, so whatever a test finds
        // there comes from this showing.
        Platform::LogSink::Clear();
        Platform::AnalyticsService::Release();
        object->SetActive(true);
        panel->StartOpeningPanel();
        return panel;
    }

    Corvane::Level::Level level;
    Platform::UI::Sprite* bar = nullptr;
    Platform::UI::Label* label = nullptr;
    Platform::UI::Label* price = nullptr;
};

TEST_F(RevivePanelTest, ShowingThePanelLogsThatItShouldNeverBeReached) {
    Open();
    EXPECT_TRUE(Platform::LogSink::Contains(kError));
    EXPECT_EQ(price->Text(), "15");
}

TEST_F(RevivePanelTest, TheCountdownRunsOutAndQuitsOnce) {
    EndGamePanelRevive* panel = Open();
    Step(2);
    EXPECT_EQ(label->Text(), "2");
    // 150 steps outlast the two seconds. The bar must be empty by then and the panel must have
    // quit once, not again on the steps after the end.
    Step(150);
    EXPECT_FLOAT_EQ(bar->FillAmount, 0.0f);
    EXPECT_EQ(panel->Quits(), 1);
    EXPECT_EQ(Reported("Method", "TimedOut"), 1);
    EXPECT_EQ(Reported("Video", "TimedOut"), 1);
    EXPECT_EQ(Reported("Method", "Cancelled"), 0);
}

TEST_F(RevivePanelTest, GivingUpLeavesNoBarToQuitAgain) {
    EndGamePanelRevive* panel = Open();
    Step(30);
    // The player leaves after 30 steps, before the bar has run out. The next 200 steps go well
    // past its end, so a countdown still alive would raise the quits to 2 and report a time-out.
    panel->Quit(false);
    Step(200);
    EXPECT_EQ(panel->Quits(), 1);
    EXPECT_FALSE(panel->CountingDown());
    EXPECT_EQ(Reported("Method", "Cancelled"), 1);
    EXPECT_EQ(Reported("Method", "TimedOut"), 0);
    EXPECT_EQ(Reported("Video", "TimedOut"), 0);
}

TEST_F(RevivePanelTest, ARubyReviveBuysNothing) {
    // 40 rubies cover the price of 15, so an unchanged balance cannot be explained by a lack of
    // rubies.
    handler->Player->SetHardCurrency(40);
    EndGamePanelRevive* panel = Open();
    Step(2);
    // Showing the panel has already logged the same error. Without this clear, the next check
    // would pass even if RubyRevive logged nothing.
    Platform::LogSink::Clear();
    panel->RubyRevive();
    EXPECT_TRUE(Platform::LogSink::Contains(kError));
    EXPECT_EQ(handler->Player->HardCurrency(), 40);
    EXPECT_FALSE(panel->CountingDown());
    Step(200);
    // The press stops the countdown without quitting, so even 200 steps later there is no quit.
    EXPECT_EQ(panel->Quits(), 0);
}

}  // namespace
