/*
 * Pins down when a time-limited event counts as running, and how dates are converted, printed and
 * loaded. The window tests pass the current time in explicitly, so no result depends on the
 * machine's clock. They go from a plain start and end, through a week-and-weekday rule, to a
 * config record that chooses between the two. The later tests turn a DateTime into a
 * SerializedDateTime and back, then read the same fields from JSON assets written to temporary
 * content. A date that does not exist gives a window that contains nothing, but makes an asset
 * fail to load.
 */
#include "core/util/DateUtil.h"
#include "core/util/SerializedDateTime.h"
#include "platform/assets/AssetLoader.h"
#include "support/TempContent.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Corvane::Util::DateUtil;
using Corvane::Util::SerializedDateTime;
using Platform::DateTime;
using Platform::DateTimeKind;

// One tick on either side of both limits fixes the window as half open, so two windows that meet
// at an instant never both contain it.
TEST(DateUtil, PlainWindowIncludesItsStartAndExcludesItsEnd) {
    const DateTime start(2020, 5, 1, 12, 0, 0);
    const DateTime end(2020, 5, 3, 12, 0, 0);
    EXPECT_TRUE(DateUtil::IsHappeningNow(start, end, start));
    EXPECT_TRUE(DateUtil::IsHappeningNow(start, end, end.AddTicks(-1)));
    EXPECT_FALSE(DateUtil::IsHappeningNow(start, end, end));
    EXPECT_FALSE(DateUtil::IsHappeningNow(start, end, start.AddTicks(-1)));
    // Only the instants count, not the kind.
    EXPECT_TRUE(DateUtil::IsHappeningNow(start, end, DateTime(2020, 5, 2, 0, 0, 0, DateTimeKind::Utc)));
}

// Weeks are rows of a calendar page that starts on Sunday, not blocks of seven days. March 2019
// has five empty cells before Friday the 1st, so the 31st is in row (5 + 31 - 1) / 7 + 1 = 6,
// where blocks of seven days would give 5.
TEST(DateUtil, WeekOfMonthCountsSundayStartingWeeks) {
    struct Case {
        DateTime time;
        int week;
    };
    // March 2019 begins on a Friday: the 1st and 2nd are week 1, Sunday the 3rd starts week 2.
    const Case cases[] = {
        {DateTime(2019, 3, 1), 1}, {DateTime(2019, 3, 2, 23, 59, 59), 1}, {DateTime(2019, 3, 3), 2},
        {DateTime(2019, 3, 9), 2}, {DateTime(2019, 3, 10), 3},            {DateTime(2019, 3, 31), 6},
        // September 2019 begins on a Sunday.
        {DateTime(2019, 9, 1), 1}, {DateTime(2019, 9, 7), 1},             {DateTime(2019, 9, 8), 2},
    };
    for (const auto& c : cases) {
        const DateTime first(c.time.Year(), c.time.Month(), 1);
        EXPECT_EQ(DateUtil::GetWeekOfMonth(c.time, first), c.week) << c.time.Day() << "/" << c.time.Month();
    }
}

TEST(DateUtil, MonthlyWindowOpensInTheGivenWeekAndWeekday) {
    DateUtil::MonthlyWindow window;
    window.Week = 2;
    window.DayOfWeek = 3;  // Wednesday
    window.Hour = 10;
    window.Minutes = 30;
    window.DurationDays = 2;

    // The 2nd is in week 1, before the window's week, so February's window is tried; with two days
    // of duration it closed on 8 February. The 20th is long after March's own window.
    struct Case {
        DateTime now;
        bool happening;
    };
    // March 2019 begins on a Friday: the window runs from Wednesday the 6th 10:30 to Friday the 8th 10:30.
    const Case cases[] = {
        {DateTime(2019, 3, 6, 10, 29, 59), false}, {DateTime(2019, 3, 6, 10, 30, 0), true},
        {DateTime(2019, 3, 8, 10, 29, 59), true},  {DateTime(2019, 3, 8, 10, 30, 0), false},
        {DateTime(2019, 3, 2, 12, 0, 0), false},   {DateTime(2019, 3, 20, 12, 0, 0), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateUtil::IsHappeningNow(window, c.now), c.happening) << c.now.Day() << " " << c.now.Hour();
    }
}

// The choice between this month's and last month's window goes by the week number, not by whether
// this month's window has opened. February's window lasts until 8 March 10:30, yet on 5 March the
// answer is already false, because week 2 has begun and only March's window, opening on the 6th,
// is tested.
TEST(DateUtil, MonthlyWindowBeforeItsWeekTestsLastMonthsWindow) {
    DateUtil::MonthlyWindow window;
    window.Week = 2;
    window.DayOfWeek = 3;
    window.Hour = 10;
    window.Minutes = 30;
    window.DurationDays = 30;  // February's window (6 Feb 2019 10:30) is still open on 2 March
    EXPECT_TRUE(DateUtil::IsHappeningNow(window, DateTime(2019, 3, 2, 12, 0, 0)));
    EXPECT_TRUE(DateUtil::IsHappeningNow(window, DateTime(2019, 3, 8, 12, 0, 0)));  // March's own window
    EXPECT_FALSE(DateUtil::IsHappeningNow(window, DateTime(2019, 3, 5, 12, 0, 0)));  // week 2, before March's

    // Week 1 of a month that begins on a Sunday starts on the first day.
    DateUtil::MonthlyWindow first;
    // The weekday and time are left at their defaults, which act as Sunday at midnight: the window
    // covers 1 September 2019 and closes at 00:00 on the 2nd.
    first.Week = 1;
    first.DurationDays = 1;
    EXPECT_TRUE(DateUtil::IsHappeningNow(first, DateTime(2019, 9, 1)));
    EXPECT_FALSE(DateUtil::IsHappeningNow(first, DateTime(2019, 9, 2)));
}

TEST(DateUtil, MonthlyWindowWithExtremeNumbersDoesNotThrow) {
    DateUtil::MonthlyWindow window;
    window.Week = 1;
    // Two billion days is more than five million years, so a plain start plus duration would leave
    // the calendar; the window must still count as open.
    window.DurationDays = 2'000'000'000;
    EXPECT_TRUE(DateUtil::IsHappeningNow(window, DateTime(2019, 3, 1)));
    // For a hugely negative week only the absence of an exception is required; the answer itself
    // is left open.
    window.Week = -2'000'000'000;
    EXPECT_NO_THROW(DateUtil::IsHappeningNow(window, DateTime(2019, 3, 1)));
    EXPECT_NO_THROW(DateUtil::IsHappeningNow(window, DateTime(1, 1, 1)));
}

// Shaped like the server's playthrough records.
struct FakeDate {
    // The day comes first in the braces, so {10, 4, 2020, 8, 0, 0, 1} is 10 April 2020 at 08:00.
    int Day = 1, Month = 1, Year = 2020, Hour = 0, Minutes = 0, Seconds = 0, Kind = 1;
};
struct FakeStart {
    int Week = 0, DayOfWeek = 0, Hour = 0, Minutes = 0, Seconds = 0;
};
struct FakeDuration {
    int Days = 0, Hours = 0, Minutes = 0, Seconds = 0;
};
// Both parts are pointers, as in FakePlaythrough, so a test can leave a record out as well as fill
// it in.
struct FakeMonthly {
    std::shared_ptr<FakeStart> Start;
    std::shared_ptr<FakeDuration> Duration;
};
struct FakePlaythrough {
    bool IsMonthly = false;
    std::shared_ptr<FakeDate> Start;
    std::shared_ptr<FakeDate> End;
    std::shared_ptr<FakeMonthly> MonthlyConfig;
};

// One config is changed step by step, so the order of the checks matters: the monthly checks run
// with End already removed, which shows that the monthly branch does not need it.
TEST(DateUtil, PlaythroughWindowIsPlainOrMonthly) {
    FakePlaythrough config;
    config.Start = std::make_shared<FakeDate>(FakeDate{10, 4, 2020, 8, 0, 0, 1});
    config.End = std::make_shared<FakeDate>(FakeDate{12, 4, 2020, 8, 0, 0, 1});
    EXPECT_TRUE(DateUtil::IsHappeningNow(config, DateTime(2020, 4, 11)));
    EXPECT_FALSE(DateUtil::IsHappeningNow(config, DateTime(2020, 4, 12, 8, 0, 0)));

    config.End->Month = 13;  // a date that does not exist contains nothing
    EXPECT_FALSE(DateUtil::IsHappeningNow(config, DateTime(2020, 4, 11)));
    config.End.reset();
    EXPECT_FALSE(DateUtil::IsHappeningNow(config, DateTime(2020, 4, 11)));

    config.IsMonthly = true;
    EXPECT_FALSE(DateUtil::IsHappeningNow(config, DateTime(2019, 3, 7)));  // no monthly record
    config.MonthlyConfig = std::make_shared<FakeMonthly>();
    config.MonthlyConfig->Start = std::make_shared<FakeStart>(FakeStart{2, 3, 10, 30, 0});
    config.MonthlyConfig->Duration = std::make_shared<FakeDuration>(FakeDuration{2, 0, 0, 0});
    // Week 2, Wednesday, 10:30 for two days gives 6 March 10:30 to 8 March 10:30 in 2019, so the
    // 7th is inside and the 9th outside.
    EXPECT_TRUE(DateUtil::IsHappeningNow(config, DateTime(2019, 3, 7)));
    EXPECT_FALSE(DateUtil::IsHappeningNow(config, DateTime(2019, 3, 9)));
}

TEST(SerializedDateTime, PrintsYearUnpaddedAndMonthAndDayOnTwoDigits) {
    struct Case {
        DateTime date;
        const char* text;
    };
    const Case cases[] = {
        {DateTime(2018, 3, 7), "2018-03-07"},
        {DateTime(987, 12, 1), "987-12-01"},
        {DateTime(1, 1, 1), "1-01-01"},
    };
    for (const auto& c : cases) EXPECT_EQ(SerializedDateTime::FromDateTime(c.date).ToString(), c.text);
}

// The kind gets a check of its own, so that losing it in the conversion is noticed even if two
// equal instants compare equal.
TEST(SerializedDateTime, ConvertsBothWaysKeepingTheKind) {
    const DateTime value(2021, 2, 28, 23, 59, 58, DateTimeKind::Local);
    const auto stored = SerializedDateTime::FromDateTime(value);
    EXPECT_EQ(stored.Year, 2021);
    EXPECT_EQ(stored.Second, 58);
    EXPECT_EQ(stored.ToDateTime(), value);
    EXPECT_EQ(stored.ToDateTime().Kind(), DateTimeKind::Local);

    // The fields can be set to a date that does not exist; it is refused only on conversion, with
    // a false result from TryToDateTime and an exception from ToDateTime.
    SerializedDateTime invalid = stored;
    invalid.Day = 29;  // 2021 is not a leap year
    EXPECT_FALSE(invalid.TryToDateTime());
    EXPECT_THROW(invalid.ToDateTime(), std::out_of_range);
}

struct DatedAsset {
    SerializedDateTime Start;
};
// nlohmann::json finds this function by the argument's type, so it must stay in the same namespace
// as DatedAsset. A missing "Start" throws from at().
void from_json(const nlohmann::json& j, DatedAsset& a) { j.at("Start").get_to(a.Start); }

TEST(SerializedDateTime, AnAssetWithADateThatDoesNotExistFailsToLoad) {
    TestSupport::TempContent content;
    // Minute and Second are left out and read as zero, hence the expected 09:00:00 below.
    content.WriteAsset("misc", "Good", R"({"Start": {"Year": 2018, "Month": 3, "Day": 7, "Hour": 9, "Kind": 1}})");
    content.WriteAsset("misc", "BadDay", R"({"Start": {"Year": 2018, "Month": 2, "Day": 30}})");
    content.WriteAsset("misc", "BadKind", R"({"Start": {"Year": 2018, "Month": 2, "Day": 3, "Kind": 5}})");

    auto good = Platform::AssetLoader::Load<DatedAsset>("misc", "Good");
    ASSERT_TRUE(good) << good.Error;
    EXPECT_EQ(good.Asset->Start.ToDateTime(), DateTime(2018, 3, 7, 9, 0, 0));
    EXPECT_EQ(good.Asset->Start.Kind, DateTimeKind::Utc);

    for (const char* name : {"BadDay", "BadKind"}) {
        auto bad = Platform::AssetLoader::Load<DatedAsset>("misc", name);
        EXPECT_FALSE(bad);
        // The error has to name the asset as folder/name, so that a broken record can be found
        // from the message alone.
        EXPECT_NE(bad.Error.find(std::string("misc/") + name), std::string::npos) << bad.Error;
    }
}

}  // namespace
