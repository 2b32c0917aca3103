/*
 * Tests TimeUtil, which turns seconds into short texts, splits them into parts and compares dates
 * with the server's clock, together with TextFormat, which fills numbered placeholders. The
 * fixture installs a text table with the unit suffixes. Tests that need server time call
 * InstallServerClock, then set Now on the returned manager to move the clock. The suffix table,
 * the cached clock and the time scale are global, so TearDown puts them back.
 */
#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "core/registry/IServerClock.h"
#include "core/util/TextFormat.h"
#include "core/util/TimeUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "support/GameFixture.h"
#include "support/RegistryFakes.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <memory>

namespace {

using Corvane::Localization::LocalizationManager;
using Corvane::Localization::LocalizationUtil;
using Corvane::Util::Alias;
using Corvane::Utils::TimeUtil;
using Platform::DateTime;
using Platform::DateTimeKind;

class TimeUtilTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        LocalizationUtil::Main = std::make_shared<LocalizationManager>();
        LocalizationUtil::Main->Data = {{"TimeDaySuffixKey", "d"},    {"TimeHourSuffixKey", "h"},
                                        {"TimeMinuteSuffixKey", "m"}, {"TimeSecondSuffixKey", "s"},
                                        {"TimeSecondAbbreviationKey", "s"}};
    }
    void TearDown() override {
        // Drops the cached clock before the base fixture tears down the objects it was found on.
        Alias::Release();
        LocalizationUtil::Main.reset();
        Platform::Time::timeScale = 1.0f;
        GameFixture::TearDown();
    }

    // Creates the manager, sets its time and then registers it as the clock, so the lookup already
    // has a component to find. The returned pointer lets a test change the time later.
    TestSupport::FakeGameManager* InstallServerClock(DateTime now) {
        auto* manager = Platform::GameObject::Create("GameManager")->AddComponent<TestSupport::FakeGameManager>();
        manager->Now = now;
        Alias::Cache<Corvane::Util::IServerClock>();
        return manager;
    }
};

TEST_F(TimeUtilTest, DurationTextsByStage) {
    struct Case {
        int seconds;
        bool showSeconds;
        const char* text;
    };
    // At most two units are shown: 90061 is 1 day, 1 hour, 1 minute and 1 second and gives "1d
    // 1h". Zero hours or minutes after a larger unit are dropped, but zero seconds after minutes
    // stay. Minutes after hours are padded to two digits. Below one minute the seconds appear even
    // when showSeconds is false.
    const Case cases[] = {
        {90061, true, "1d 1h"}, {86400, true, "1d"},      {86399, true, "23h 59m"}, {7260, true, "2h 01m"},
        {7200, true, "2h"},     {3600, true, "1h"},        {3599, true, "59m 59s"},  {125, true, "2m 5s"},
        {125, false, "2m"},     {60, true, "1m 0s"},       {59, true, "59s"},        {45, false, "45s"},
        {0, true, "0s"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeUtil::GetTimeFormatted(c.seconds, "", c.showSeconds), c.text) << c.seconds;
    }
}

TEST_F(TimeUtilTest, FormatWrapsTheDuration) {
    EXPECT_EQ(TimeUtil::GetTimeFormatted(45, "Ends in {0}!", true), "Ends in 45s!");
    EXPECT_EQ(TimeUtil::GetTimeFormatted(45, "{0} / {0}", true), "45s / 45s");
    // Doubled braces stand for literal ones, so the outer pairs print as braces around the filled
    // placeholder.
    EXPECT_EQ(TimeUtil::GetTimeFormatted(45, "{{{0}}}", true), "{45s}");
    // Without a text table the suffixes are empty rather than a failure.
    LocalizationUtil::Main.reset();
    EXPECT_EQ(TimeUtil::GetTimeFormatted(7260, "", true), "2 01");
}

TEST_F(TimeUtilTest, DurationParts) {
    struct Case {
        int seconds, hours, minutes, secs;
    };
    // Each part is what remains after the larger units: 90061 gives 1 hour, not 25, because the
    // full day is left out.
    const Case cases[] = {{0, 0, 0, 0}, {59, 0, 0, 59}, {3661, 1, 1, 1}, {90061, 1, 1, 1}, {86399, 23, 59, 59}};
    for (const auto& c : cases) {
        EXPECT_EQ(TimeUtil::ConvertToHours(c.seconds), c.hours) << c.seconds;
        EXPECT_EQ(TimeUtil::ConvertToMinutes(c.seconds), c.minutes) << c.seconds;
        EXPECT_EQ(TimeUtil::ConvertToSeconds(c.seconds), c.secs) << c.seconds;
    }
}

TEST_F(TimeUtilTest, TimeRangeBuckets) {
    struct Case {
        float time;
        int interval, ranges;
        const char* text;
    };
    // The lower bound belongs to its range and the upper one to the next: 19.9 is in 0 - 20, and
    // 20 is in 20 - 40. From interval * ranges on, here 20 * 6 = 120, the text is open-ended, so
    // zero ranges give "0 s +". For 1000 with an interval of 60 the index is 16, which starts at
    // 960.
    const Case cases[] = {
        {35.0f, 20, 6, "20 - 40 s"}, {19.9f, 20, 6, "0 - 20 s"}, {0.0f, 20, 6, "0 - 20 s"}, {20.0f, 20, 6, "20 - 40 s"},
        {119.9f, 20, 6, "100 - 120 s"}, {120.0f, 20, 6, "120 s +"}, {5.0f, 20, 0, "0 s +"}, {1000.0f, 60, 20, "960 - 1020 s"},
    };
    for (const auto& c : cases) EXPECT_EQ(TimeUtil::GetTimeRangeString(c.time, c.interval, c.ranges), c.text) << c.time;
}

TEST_F(TimeUtilTest, SecondsTillAnEndDateRoundUp) {
    const DateTime now(2020, 6, 15, 12, 0, 0, DateTimeKind::Utc);
    InstallServerClock(now);
    EXPECT_EQ(TimeUtil::GetSecondsTillEndDate(now.AddMilliseconds(1500)), 2);
    // Rounding goes up, not away from zero: 1.5 becomes 2 and -1.5 becomes -1.
    EXPECT_EQ(TimeUtil::GetSecondsTillEndDate(now.AddMilliseconds(-1500)), -1);
    EXPECT_EQ(TimeUtil::GetSecondsTillEndDate(now), 0);
    EXPECT_EQ(TimeUtil::GetSecondsTillEndDate(DateTime::MaxValue), INT32_MAX);  // saturates, no overflow
    // An end date counts as passed once it is strictly earlier than the server's time, even by a
    // single tick; the same instant does not.
    EXPECT_TRUE(TimeUtil::CompareEndDateWithServerDate(now.AddTicks(-1)));
    EXPECT_FALSE(TimeUtil::CompareEndDateWithServerDate(now));
}

TEST_F(TimeUtilTest, EndOfDayAndSameDayFollowTheServerCalendar) {
    auto* clock = InstallServerClock(DateTime(2020, 6, 15, 23, 59, 58, 500, DateTimeKind::Utc));
    // 1.5 seconds are left and round up to 2. Exactly at midnight the whole new day of 86400
    // seconds is still ahead.
    EXPECT_EQ(TimeUtil::GetSecondsToEndDay(), 2);
    clock->Now = DateTime(2020, 6, 15, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(TimeUtil::GetSecondsToEndDay(), 86400);

    clock->Now = DateTime(2020, 6, 15, 13, 0, 0, DateTimeKind::Utc);
    const DateTime midnight(2020, 6, 15);
    EXPECT_TRUE(TimeUtil::CompareDateWithServerDate(midnight));
    // The day runs from its midnight up to, but not including, the next one, so its last tick
    // still matches.
    EXPECT_TRUE(TimeUtil::CompareDateWithServerDate(midnight.AddDays(1).AddTicks(-1)));
    EXPECT_FALSE(TimeUtil::CompareDateWithServerDate(midnight.AddDays(1)));
    EXPECT_FALSE(TimeUtil::CompareDateWithServerDate(midnight.AddTicks(-1)));
}

TEST_F(TimeUtilTest, ServerClockWithoutAGameManagerIsAnErrorNotACrash) {
    // Without a registered clock the earliest date is returned and an error is logged, so callers
    // must be ready for that value.
    EXPECT_EQ(TimeUtil::ServerNow(), DateTime::MinValue);
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, "game manager"));
    EXPECT_NO_THROW(TimeUtil::GetSecondsToEndDay());
}

TEST_F(TimeUtilTest, WaitForRealSecondsFollowsRealTimeWhateverTheTimeScale) {
    Platform::Time::timeScale = 0.0f;
    Platform::Task wait = TimeUtil::WaitForRealSeconds(0.25f);
    EXPECT_TRUE(wait.MoveNext());  // first step records the start
    int frames = 0;
    while (wait.MoveNext()) {
        Step(1, 0.1f);
        ++frames;
        ASSERT_LT(frames, 10);
    }
    // The checks in the loop see 0, 0.1 and 0.2 seconds, each below 0.25, and the one after the
    // third step sees 0.3 and ends the wait.
    EXPECT_EQ(frames, 3);

    // Zero and negative waits finish on their first step and cost no frame.
    for (float zero : {0.0f, -1.0f}) {
        Platform::Task immediate = TimeUtil::WaitForRealSeconds(zero);
        EXPECT_FALSE(immediate.MoveNext()) << zero;
    }
}

TEST(TextFormat, FillsIndexedPlaceholdersAndRejectsWhatItCannotFill) {
    using Corvane::Util::TextFormat;
    EXPECT_EQ(TextFormat::Format("{1} of {0}", {"a", "b"}), "b of a");
    EXPECT_EQ(TextFormat::Format("{0}{{0}}", {"x"}), "x{0}");
    EXPECT_EQ(TextFormat::Format("{0,3}|{0:d2}", {"x"}), "  x|x");  // texts take alignment, not formats
    EXPECT_EQ(TextFormat::Format("", {"x"}), "");
    // 2.25 is exact as a float, so the 2.3 shows that a tie rounds away from zero and not to the
    // even digit.
    EXPECT_EQ(TextFormat::FormatValues("{0:d2}:{1:d2} {2:F1}", 5, 7, 2.25f), "05:07 2.3");
    // Index 2 has no argument here, and the next text has a space before its index and an unclosed
    // brace. Each is an error, not text to pass through.
    EXPECT_THROW(TextFormat::Format("{0}{{0}}{2}", {"x"}), std::invalid_argument);
    EXPECT_THROW(TextFormat::Format("{ 0} {0", {"x"}), std::invalid_argument);
}

}  // namespace
