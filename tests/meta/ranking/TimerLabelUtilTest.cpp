// The countdown labels of time windows: what they count to on the server clock, when the end action
// runs, the window already over, a config holding one countdown at most, and references without a
// label.

#include <gtest/gtest.h>

#include "core/util/TimeUtil.h"
#include "meta/ranking/TimerLabelUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "platform/tasks/TaskScheduler.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Label.h"
#include "support/EventCalendarFixture.h"

namespace {

using Corvane::Ranking::TimerHolderWhen;
using Corvane::Ranking::TimerLabelConfig;
using Corvane::Ranking::TimerLabelUtil;

class TimerLabelUtilTest : public TestSupport::EventCalendarFixture {
protected:
    // The holder starts hidden, so a test that finds it active knows that starting the timer
    // showed it.
    void SetUp() override {
        EventCalendarFixture::SetUp();
        holder = Platform::GameObject::Create("TimerHolder");
        holder->SetActive(false);
        label = Platform::GameObject::Create("Timer")->AddComponent<Platform::UI::Label>();
        config.References.LabelHolder = holder;
        config.References.Label = label;
    }
    void TearDown() override {
        // Stopped before the fixture is taken down: the end action captures this test object and
        // must not run after it.
        TimerLabelUtil::Stop(config);
        EventCalendarFixture::TearDown();
    }
    // Runs in frames of a tenth of a second, so 88 seconds are 880 frames.
    static void StepSeconds(float seconds) { Step(Platform::Mathf::FloatToInt(seconds * 10.0f), 0.1f); }
    // The bare duration text the label shows for a count.
    static std::string Shows(int seconds) { return Corvane::Utils::TimeUtil::GetTimeFormatted(seconds, "", true); }
    // Only fills in the config; it has no effect on a countdown until StartEventTimer is called
    // after it.
    void Window(Platform::DateTime start, Platform::DateTime end, TimerHolderWhen when) {
        config.Start = start;
        config.End = end;
        config.References.TimerHolderWhen = when;
    }

    Platform::GameObject* holder = nullptr;
    Platform::UI::Label* label = nullptr;
    TimerLabelConfig config;
    int ended = 0;
};

TEST_F(TimerLabelUtilTest, AStartsLabelCountsDownToTheOpeningAndEndsWhenItShowsZero) {
    Window(Day(1), Day(2), TimerHolderWhen::STARTS);
    // The fraction is not shown: 90.4 seconds before the opening the label reads 90. It also keeps
    // the later checks away from the exact change of a second.
    MoveClockTo(Day(1).AddSeconds(-90.4));
    TimerLabelUtil::StartEventTimer(config, [this] { ++ended; });
    EXPECT_TRUE(holder->ActiveSelf());
    EXPECT_EQ(label->Text(), Shows(90));
    StepSeconds(1.05f);
    EXPECT_EQ(label->Text(), Shows(89));
    StepSeconds(88.0f);
    EXPECT_EQ(label->Text(), Shows(1));
    // At a shown 1 the end action must still wait; it belongs to the step that shows 0.
    EXPECT_EQ(ended, 0);
    StepSeconds(1.05f);
    EXPECT_EQ(label->Text(), Shows(0));
    EXPECT_EQ(ended, 1);
    // Three more seconds show that the action is not repeated after the end.
    StepSeconds(3.0f);
    EXPECT_EQ(ended, 1);
}

TEST_F(TimerLabelUtilTest, EachChoiceCountsOnlyWhereItsWindowStands) {
    // Thirty seconds before the end, a label for the end counts 30. Before the opening that label
    // has nothing to count, nor has one for the start once the window is open; both show zero and
    // end at once.
    const struct {
        const char* what;
        Platform::DateTime now;
        TimerHolderWhen when;
        int shown;
        int endedAtOnce;
    } rows[] = {
        {"ends, running", Day(2).AddSeconds(-30), TimerHolderWhen::ENDS, 30, 0},
        {"ends, not yet open", Day(1).AddSeconds(-30), TimerHolderWhen::ENDS, 0, 1},
        {"starts, running", Day(1).AddSeconds(30), TimerHolderWhen::STARTS, 0, 1},
    };
    for (const auto& row : rows) {
        // The rows share one config and one counter, so the counter is reset here and the
        // countdown stopped at the end of the loop.
        ended = 0;
        Window(Day(1), Day(2), row.when);
        MoveClockTo(row.now);
        TimerLabelUtil::StartEventTimer(config, [this] { ++ended; });
        EXPECT_EQ(label->Text(), Shows(row.shown)) << row.what;
        EXPECT_EQ(ended, row.endedAtOnce) << row.what;
        TimerLabelUtil::Stop(config);
    }
}

// The exact end still runs the end action but empties the label, where the running window above
// shows a zero. One second later, as in the next test, the action no longer runs.
TEST_F(TimerLabelUtilTest, AStartsLabelAtTheVeryEndOfItsWindowEndsAtOnceShowingNothing) {
    Window(Day(1), Day(2), TimerHolderWhen::STARTS);
    MoveClockTo(Day(2));
    label->SetText("old");
    TimerLabelUtil::StartEventTimer(config, [this] { ++ended; });
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(label->Text(), "");
}

TEST_F(TimerLabelUtilTest, AWindowAlreadyOverEmptiesTheLabelAndRunsNothing) {
    Window(Day(1), Day(2), TimerHolderWhen::ENDS);
    MoveClockTo(Day(2).AddSeconds(1));
    label->SetText("old");
    TimerLabelUtil::StartEventTimer(config, [this] { ++ended; });
    // No task is started at all for a window that is over, though the holder is still shown.
    EXPECT_TRUE(config.UpdateTimerTask.IsNone());
    EXPECT_TRUE(holder->ActiveSelf());
    EXPECT_EQ(label->Text(), "");
    StepSeconds(3.0f);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(label->Text(), "");
}

TEST_F(TimerLabelUtilTest, StartingAgainReplacesTheRunningCountdownAndStopAloneIsHarmless) {
    TimerLabelConfig never;
    // A config that was not started has no task to stop, and its handle must stay empty.
    TimerLabelUtil::Stop(never);
    EXPECT_TRUE(never.UpdateTimerTask.IsNone());

    Window(Day(1), Day(2), TimerHolderWhen::STARTS);
    MoveClockTo(Day(1).AddSeconds(-60));
    TimerLabelUtil::StartEventTimer(config, [this] { ++ended; });
    // Copied, because the second start overwrites the handle in the config.
    const Platform::TaskHandle first = config.UpdateTimerTask;
    auto* second = Platform::GameObject::Create("Timer2")->AddComponent<Platform::UI::Label>();
    config.References.Label = second;
    // Adds ten and not one, so the final 10 proves that only this action ran, and once; the
    // replaced one would have made it 11.
    TimerLabelUtil::StartEventTimer(config, [this] { ended += 10; });
    EXPECT_FALSE(Platform::TaskScheduler::IsRunning(first));
    StepSeconds(2.05f);
    // The first label stays at its starting 60, while the new one has gone down two seconds to 58.
    EXPECT_EQ(label->Text(), Shows(60));
    EXPECT_EQ(second->Text(), Shows(58));
    StepSeconds(60.0f);
    EXPECT_EQ(ended, 10);
}

TEST_F(TimerLabelUtilTest, StopAndHideStopsTheCountAndHidesTheHolder) {
    Window(Day(1), Day(2), TimerHolderWhen::ENDS);
    MoveClockTo(Day(2).AddSeconds(-5));
    TimerLabelUtil::StartEventTimer(config, [this] { ++ended; });
    TimerLabelUtil::StopAndHide(config);
    EXPECT_FALSE(holder->ActiveSelf());
    StepSeconds(8.0f);
    EXPECT_EQ(ended, 0);
    // Hiding does not clear the text: the label keeps the 5 it showed when the count stopped.
    EXPECT_EQ(label->Text(), Shows(5));
}

TEST_F(TimerLabelUtilTest, ReferencesWithoutALabelLogAnErrorAndCountNothing) {
    // No 3D text is set either, so there is nowhere to write the count. The holder is still shown,
    // but no task starts and the end action does not run.
    config.References.Label = nullptr;
    Window(Day(1), Day(2), TimerHolderWhen::ENDS);
    MoveClockTo(Day(2).AddSeconds(-5));
    TimerLabelUtil::StartEventTimer(config, [this] { ++ended; });
    EXPECT_TRUE(config.UpdateTimerTask.IsNone());
    EXPECT_TRUE(holder->ActiveSelf());
    EXPECT_TRUE(Platform::LogSink::Contains("neither a label nor a 3D text"));
    StepSeconds(8.0f);
    EXPECT_EQ(ended, 0);
}

TEST_F(TimerLabelUtilTest, ACountdownWhoseLabelIsDestroyedCountsOnWithoutReachingIt) {
    Window(Day(1), Day(2), TimerHolderWhen::ENDS);
    MoveClockTo(Day(2).AddSeconds(-2));
    TimerLabelUtil::StartEventTimer(config, [this] { ++ended; });
    Platform::Object::Destroy(label->GetGameObject());
    // Lets the destruction happen before the countdown goes on.
    Step();
    // Longer than the two seconds left, so the end action has to run even though there is no label
    // to write to.
    StepSeconds(4.0f);
    EXPECT_EQ(ended, 1);
}

// Without an interface label the count goes to the text in the world; the label wins when both are
// set; a text destroyed mid-count is not reached.
TEST_F(TimerLabelUtilTest, WithoutALabelTheCountGoesToThe3DText) {
    auto* text = Platform::GameObject::Create("Timer3D")->AddComponent<Platform::TextMesh>();
    config.References.Text3D = text;
    Window(Day(1), Day(2), TimerHolderWhen::ENDS);
    MoveClockTo(Day(2).AddSeconds(-30));
    TimerLabelUtil::StartEventTimer(config, [this] { ++ended; });
    EXPECT_EQ(label->Text(), Shows(30));
    EXPECT_EQ(text->Text(), "") << "the label wins";
    // The first countdown ends here without its action, so the one end counted below comes from
    // the second start.
    TimerLabelUtil::Stop(config);

    config.References.Label = nullptr;
    TimerLabelUtil::StartEventTimer(config, [this] { ++ended; });
    EXPECT_FALSE(config.UpdateTimerTask.IsNone());
    EXPECT_EQ(text->Text(), Shows(30));
    StepSeconds(1.05f);
    EXPECT_EQ(text->Text(), Shows(29));
    Platform::Object::Destroy(text->GetGameObject());
    Step();
    // Past the 29 seconds left when the text was destroyed; the count must still reach its end.
    StepSeconds(31.0f);
    EXPECT_EQ(ended, 1);
}

}  // namespace
