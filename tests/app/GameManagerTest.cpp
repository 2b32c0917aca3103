/*
 * Tests the game manager's maintenance countdown, the server clock behind it and the revive. A
 * maintenance time given to the manager is left alone when far off, starts a countdown when near,
 * or declares the maintenance at once when past; declaring it sets the time scale to zero. The
 * fixture supplies a warning label, and the tests advance time by stepping frames and read that
 * label. For the revive, recording objects stand in static slots so that the order of calls can be
 * compared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameManager.h"
#include "app/assets/CVAssetManager.h"
#include "app/ILevelRevive.h"
#include "net/service/RequestServices.h"
#include "platform/audio/AudioManager.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/ScopedSlot.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Label.h"
#include "support/EngineFixture.h"
#include "support/RequestServicesRecorder.h"
#include "ui/WarningHandler.h"

namespace {

using Corvane::App::GameManager;
using Corvane::Localization::LocalizationManager;
using Corvane::Localization::LocalizationUtil;
using Platform::GameObject;

class GameManagerTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
        // Gives the server clock a known start. The tests set maintenance times as offsets from
        // ServerDateSkewed, so the date itself does not matter to them.
        manager->RawServerTime = Platform::DateTime(2026, 12, 27, 12, 0, 0, Platform::DateTimeKind::Utc);
        GameObject* line = GameObject::Create("Warnings");
        warnings = line->AddComponent<Corvane::UI::WarningHandler>();
        // The countdown's warnings end up in this label, which is where Run reads them.
        warnings->BottomLabel = line->AddComponent<Platform::UI::Label>();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        LocalizationUtil::Main.reset();
        // A declared maintenance leaves the time scale at zero, which would otherwise carry over
        // into the next test.
        Platform::Time::timeScale = 1.0f;
    }
    // Called by the tests that need texts and not by SetUp, because one test relies on the main
    // texts being absent.
    void LoadTexts() {
        auto table = std::make_shared<LocalizationManager>();
        // The placeholder takes number and unit together: 15 with the text of TimeMinuteKey gives
        // "Maintenance in 15 min".
        table->Data = {{"WarningCoutDownMaintence", "Maintenance in {0}"},
                       {"TimeMinuteKey", "min"},
                       {"TimeSecondKey", "s"},
                       {"GenericDefaultText", "?"}};
        LocalizationUtil::Main = table;
    }
    // Seconds of game time, one frame per second, gathering every new warning text.
    std::vector<std::string> Run(int seconds) {
        std::vector<std::string> seen;
        // Starts empty, so a label that is still blank adds nothing. A text that stays up for
        // several frames is recorded once, when it changes.
        std::string last;
        for (int i = 0; i < seconds; ++i) {
            Step(1, 1.0f);
            if (warnings->BottomLabel->Text() != last) {
                last = warnings->BottomLabel->Text();
                seen.push_back(last);
            }
        }
        return seen;
    }

    GameManager* manager = nullptr;
    Corvane::UI::WarningHandler* warnings = nullptr;
};

TEST_F(GameManagerTest, TheCountdownWarnsAtItsFixedSecondsAndDeclaresAtZero) {
    struct Row {
        int secondsLeft;
        bool warns;
        int number;
        const char* unit;
        float duration;
    };
    // From 300 seconds up the number is in minutes (900 / 60 = 15), while 60 stays "60 seconds"
    // and does not become one minute. From 15 seconds down a warning lasts one second instead of
    // three, in step with one warning per second. The rows 1199, 61 and 16 lie outside the fixed
    // seconds and expect none.
    const Row rows[] = {{1199, false, 0, "", 0.0f}, {900, true, 15, "TimeMinuteKey", 3.0f},
                        {600, true, 10, "TimeMinuteKey", 3.0f}, {300, true, 5, "TimeMinuteKey", 3.0f},
                        {61, false, 0, "", 0.0f},  {60, true, 60, "TimeSecondKey", 3.0f},
                        {45, true, 45, "TimeSecondKey", 3.0f},  {30, true, 30, "TimeSecondKey", 3.0f},
                        {16, false, 0, "", 0.0f},  {15, true, 15, "TimeSecondKey", 1.0f},
                        {1, true, 1, "TimeSecondKey", 1.0f},   {0, true, 0, "TimeSecondKey", 1.0f}};
    for (const Row& r : rows) {
        const auto w = GameManager::WarningAt(r.secondsLeft);
        ASSERT_EQ(w.has_value(), r.warns) << r.secondsLeft;
        // Rows without a warning have no further values to compare.
        if (!w) continue;
        EXPECT_EQ(w->Number, r.number) << r.secondsLeft;
        EXPECT_STREQ(w->UnitKey, r.unit) << r.secondsLeft;
        EXPECT_FLOAT_EQ(w->Duration, r.duration) << r.secondsLeft;
    }
}

TEST_F(GameManagerTest, TwentyMinutesBeforeMaintenanceTheWarningsComeInOrderThenTheGameStops) {
    LoadTexts();
    bool declared = false;
    // The callback is static and captures a local by reference, so it is cleared at the end of the
    // test.
    GameManager::ShowMaintenanceError = [&declared] { declared = true; };
    manager->SetMaintenanceTime(manager->ServerDateSkewed().AddSeconds(1200.0));
    ASSERT_TRUE(manager->CountdownRunning());
    // A second answer does not restart the running countdown.
    manager->SetMaintenanceTime(manager->ServerDateSkewed().AddSeconds(600.0));
    // Five frames more than the 1200 seconds, which leaves room for the countdown to pass zero.
    const auto seen = Run(1205);
    // At 15, 10 and 5 minutes, at 60, 45 and 30 seconds, then every second from 15 down to 0.
    std::vector<std::string> expected{"Maintenance in 15 min", "Maintenance in 10 min", "Maintenance in 5 min",
                                      "Maintenance in 60 s", "Maintenance in 45 s", "Maintenance in 30 s"};
    // Adds 16 texts, 15 to 0 inclusive, for 22 in all.
    for (int n = 15; n >= 0; --n) expected.push_back("Maintenance in " + std::to_string(n) + " s");
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(manager->IsOnMaintenance());
    EXPECT_TRUE(declared);
    EXPECT_FLOAT_EQ(Platform::Time::timeScale, 0.0f);
    GameManager::ShowMaintenanceError = nullptr;
}

// Without the main texts the countdown shows nothing and does not declare at zero; the next server
// answer past the maintenance time declares it.
TEST_F(GameManagerTest, WithoutTextsTheCountdownShowsNothingAndTheNextAnswerDeclaresTheMaintenance) {
    // Twenty seconds would bring warnings from 15 down if texts were loaded, so the blank label
    // below comes from their absence. The 25 frames carry the countdown past zero.
    manager->SetMaintenanceTime(manager->ServerDateSkewed().AddSeconds(20.0));
    Run(25);
    EXPECT_FALSE(manager->IsOnMaintenance());
    EXPECT_TRUE(warnings->BottomLabel->Text().empty());
    manager->SetMaintenanceTime(manager->ServerDateSkewed().AddSeconds(-5.0));
    EXPECT_TRUE(manager->IsOnMaintenance());
}

TEST_F(GameManagerTest, WithoutLoadedAssetsTheMaintenancePopupSpeaksFixedEnglish) {
    Corvane::Util::ScopedSlot<bool> loaded(Corvane::Assets::CVAssetManager::LoadedCorrectly, false);
    // Declared before the slot that points to it, so the slot gets its old value back before the
    // recorder is destroyed.
    TestSupport::RequestServicesRecorder popups;
    Corvane::Util::ScopedSlot<Corvane::Network::Service::IPopupOpener*> opener(Corvane::Network::Service::RequestServices::Popups,
                                                                               &popups);
    manager->OnMaintenance();
    // The popup is looked for after two frames rather than straight after the call.
    Step(2, 0.1f);
    EXPECT_TRUE(manager->IsOnMaintenance());
    EXPECT_FLOAT_EQ(Platform::Time::timeScale, 0.0f);
    ASSERT_EQ(popups.Popups.size(), 1u);
    EXPECT_EQ(popups.Popups[0].Title, "Sorry, Boss");
    EXPECT_EQ(popups.Popups[0].Text,
              "S-sorry boss, but it seems that a server maintenance just happened, you\u2019ll need to restart the game!");
    EXPECT_EQ(popups.Popups[0].Button, "OK");
}

TEST_F(GameManagerTest, FarAwayMaintenanceStartsNoCountdownAndAPastOneDeclaresAtOnce) {
    // Twenty minutes start a countdown in the test above, 31 do not; the exact limit between them
    // is not checked here.
    manager->SetMaintenanceTime(manager->ServerDateSkewed().AddMinutes(31.0));
    EXPECT_FALSE(manager->CountdownRunning());
    EXPECT_FALSE(manager->IsOnMaintenance());
    // Checked without stepping a frame: the call itself declares a maintenance that is already
    // past.
    manager->SetMaintenanceTime(manager->ServerDateSkewed().AddSeconds(-1.0));
    EXPECT_TRUE(manager->IsOnMaintenance());
}

TEST_F(GameManagerTest, TheServerClockRunsOnRealTimeWhilePaused) {
    const auto before = manager->ServerDateSkewed();
    Platform::Time::timeScale = 0.0f;
    // Ten frames of one second with game time stopped: the server clock must still move by ten
    // seconds, with a small tolerance for rounding.
    Step(10, 1.0f);
    EXPECT_NEAR((manager->ServerDateSkewed() - before).TotalSeconds(), 10.0, 1e-3);
}

// The running level and the analytics, recording what the revive asks of them in one list.
class RevivedLevel : public Corvane::App::ILevelRevive, public Corvane::Network::Service::IAnalyticsEvents {
public:
    std::vector<std::string> Calls;
    void ShowAllConditionTrackers() override { Calls.push_back("trackers"); }
    void ReviveConditions() override { Calls.push_back("conditions"); }
    // The name comes back as the parameter of the analytics event, which ties that event to this
    // level.
    std::string CurrentLevelName() override { return "Swamp-3"; }
    void CustomEvent(std::string_view name, std::string_view key, std::string_view parameter,
                     Corvane::Network::Service::CVAnalyticsEventType type, bool) override {
        // Joins the event into one text, such as "Level - General/Revive/Swamp-3/1", where the
        // last part is the event type as a number. The final bool is not recorded.
        Calls.push_back(std::string(name) + "/" + std::string(key) + "/" + std::string(parameter) + "/" +
                        std::to_string(static_cast<int>(type)));
    }
};

TEST_F(GameManagerTest, TheReviveResetsTheLevelAndResumesPlay) {
    RevivedLevel level;
    // One object fills both slots, so calls to the level and to the analytics land in the same
    // list and their relative order can be checked.
    Corvane::Util::ScopedSlot reviveSlot(Corvane::App::ILevelRevive::Current, &level);
    Corvane::Util::ScopedSlot analyticsSlot(Corvane::Network::Service::RequestServices::Analytics, &level);
    int revived = 0;
    std::function<void()> count = [&] {
        level.Calls.push_back("onRevive");
        ++revived;
    };
    // Built from the address of count, which is why the function is a named local and not a
    // temporary.
    Callback<>::ActionType onRevive(&count);
    manager->onRevive.Register(onRevive);
    manager->Revive();
    // The trackers are shown twice, before the conditions are revived and again after the
    // analytics event. The registered callback comes last, so a listener finds the level already
    // reset.
    EXPECT_EQ(level.Calls, (std::vector<std::string>{"trackers", "conditions", "Level - General/Revive/Swamp-3/1", "trackers", "onRevive"}));
    EXPECT_EQ(manager->State, Corvane::App::GameState::Playing);
    EXPECT_EQ(Platform::Audio::AudioManager::CountOf("Boss-Revive"), 1);
    // Both slots are put back early, so the second revive runs without the recording level.
    analyticsSlot.Restore();
    reviveSlot.Restore();

    // Outside a level the revive still resumes play.
    manager->State = Corvane::App::GameState::InMenu;
    manager->Revive();
    // The callback is registered once and has now run twice, so a revive does not remove it.
    EXPECT_EQ(revived, 2);
    EXPECT_EQ(manager->State, Corvane::App::GameState::Playing);
}

}  // namespace
