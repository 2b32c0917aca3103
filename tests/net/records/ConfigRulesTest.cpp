/*
 * Pins down the rules of a set of helpers that read and write unit types, extend boosts, count
 * guild trophies, look up levels, lay timed events onto calendar days and decide when a
 * playthrough is open. Tests build small records by hand and pass the current moment as an
 * argument, so expected values follow from the numbers in the test itself. Timed event tests first
 * turn a sequence into a day table and then query both together, since table rows point back into
 * the sequence by index. The platform log sink is the state that outlives a test, so the test that
 * reads it clears it before and after.
 */
#include <gtest/gtest.h>

#include <limits>

#include <string>
#include <vector>

#include "net/records/config/BoostUtil.h"
#include "net/records/config/ExperienceLevelUtil.h"
#include "net/records/config/GuildSkillUtil.h"
#include "net/records/config/PlaythroughWindowUtil.h"
#include "platform/log/LogSink.h"
#include "net/records/config/TimedEventUtil.h"
#include "net/records/config/UnitTypeText.h"
#include "platform/msgpack/DecodeError.h"

using Platform::DateTime;
using Platform::DateTimeKind;

namespace {

// Builds a unit type from raw numbers by casting, so a test can use values that no enumerator
// names, including ones the text form must refuse such as 110 or -1.
POCO::UnitType Type(int controller, int race, int cls, int specialisation, int special) {
    POCO::UnitType t;
    t.Controller = static_cast<POCO::UnitController>(controller);
    t.Race = static_cast<POCO::UnitRace>(race);
    t.Class = static_cast<POCO::UnitClassNew>(cls);
    t.Spec = static_cast<POCO::UnitSpec>(specialisation);
    t.Special = static_cast<POCO::UnitSpecial>(special);
    return t;
}

// Hour, minute and second default to zero, so a bare date means midnight UTC. Several window and
// day boundaries below rely on that.
DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return DateTime(y, mo, d, h, mi, s, DateTimeKind::Utc);
}

}  // namespace

// The text form is five numbers of two digits with no separator, in the order controller, race,
// class, spec, special. For example 1, 5, 4, 4, 34 becomes 01 05 04 04 34 written together. Format
// returns an optional, and comparing it with a string also fails when it holds no value.
TEST(UnitTypeText, BothWays) {
    EXPECT_EQ(POCO::UnitTypeText::Format(Type(1, 3, 2, 2, 0)), "0103020200");
    EXPECT_EQ(POCO::UnitTypeText::Format(Type(1, 5, 4, 4, 34)), "0105040434");
    // Reading is looser than writing. Text after the tenth character is ignored, and a pair may
    // start with a space or a sign: " 1 3+2-1 0" is cut into " 1", " 3", "+2", "-1" and " 0",
    // giving 1, 3, 2, -1, 0. So Parse can yield a -1 that Format would refuse to write back.
    const struct {
        const char* text;
        int numbers[5];
    } reads[] = {
        {"0103020200", {1, 3, 2, 2, 0}},
        {"0103020200 and more", {1, 3, 2, 2, 0}},
        {" 1 3+2-1 0", {1, 3, 2, -1, 0}},
        {"9999999999", {99, 99, 99, 99, 99}},
    };
    for (const auto& row : reads) {
        const POCO::UnitType t = POCO::UnitTypeText::Parse(std::string(row.text));
        EXPECT_EQ(static_cast<int>(t.Controller), row.numbers[0]) << row.text;
        EXPECT_EQ(static_cast<int>(t.Race), row.numbers[1]) << row.text;
        EXPECT_EQ(static_cast<int>(t.Class), row.numbers[2]) << row.text;
        EXPECT_EQ(static_cast<int>(t.Spec), row.numbers[3]) << row.text;
        EXPECT_EQ(static_cast<int>(t.Special), row.numbers[4]) << row.text;
    }
}

// A number outside 0 to 99 would make the text longer and shift every later number for a reader
// that cuts at fixed positions: the writer refuses it instead.
TEST(UnitTypeText, RefusesNumbersThatTwoDigitsCannotHold) {
    // 110 and 100 need three digits and -1 needs a sign, so each yields no value. The refusal is
    // tried on the first, second and last number, since one bad number is enough to spoil the
    // whole text.
    EXPECT_FALSE(POCO::UnitTypeText::Format(Type(1, 3, 2, 2, 110)).has_value());
    EXPECT_FALSE(POCO::UnitTypeText::Format(Type(-1, 3, 2, 2, 0)).has_value());
    EXPECT_FALSE(POCO::UnitTypeText::Format(Type(1, 100, 2, 2, 0)).has_value());
    // 0 and 99 are the ends of the accepted range and still fit, with zeros padded to two digits.
    EXPECT_EQ(POCO::UnitTypeText::Format(Type(99, 0, 0, 0, 99)), "9900000099");
}

// A short or broken text is an undecodable answer, reported like one, not a crash.
TEST(UnitTypeText, BrokenTextsAreDecodeErrors) {
    // The inputs cover a null text, one with eight characters instead of ten, one whose third pair
    // is letters, and one whose second pair is two spaces. A leading space is accepted elsewhere,
    // but a pair without a digit is not a number. Parse throws for these instead of returning a
    // partly filled unit type.
    for (const Wire::Text& text : {Wire::Text{}, Wire::Text{"01030202"}, Wire::Text{""}, Wire::Text{"0103ab0200"},
                                   Wire::Text{"01  020200"}}) {
        EXPECT_THROW(POCO::UnitTypeText::Parse(text), Platform::MsgPack::DecodeError) << text.value_or("(null)");
    }
}

// ToString joins the five members with dashes in the same order as the digit form. A value without
// an enumerator is printed as its plain number, so race 2 gives "AI-2-Samurai-..." rather than an
// empty part or a failure.
TEST(UnitType, TextFormNamesEachMemberOrGivesItsNumber) {
    // Takes typed enumerators so that the rows read like the expected names. The values without a
    // name are cast where they are used.
    const auto make = [](POCO::UnitController c, POCO::UnitRace r, POCO::UnitClassNew k, POCO::UnitSpec s, POCO::UnitSpecial x) {
        POCO::UnitType t;
        t.Controller = c;
        t.Race = r;
        t.Class = k;
        t.Spec = s;
        t.Special = x;
        return t;
    };
    struct Case {
        POCO::UnitType Type;
        const char* Text;
    };
    const std::vector<Case> cases = {
        {POCO::UnitType{}, "None-None-None-None-None"},
        {make(POCO::UnitController::Player, POCO::UnitRace::Dragon, POCO::UnitClassNew::Warrior, POCO::UnitSpec::Spec1,
              POCO::UnitSpecial::None),
         "Player-Dragon-Warrior-Spec1-None"},
        {make(POCO::UnitController::Player, POCO::UnitRace::Dragon, POCO::UnitClassNew::Warrior, POCO::UnitSpec::Spec1,
              static_cast<POCO::UnitSpecial>(13)),
         "Player-Dragon-Warrior-Spec1-13"},
        {make(POCO::UnitController::AI, static_cast<POCO::UnitRace>(2), POCO::UnitClassNew::Samurai, POCO::UnitSpec::AnySpec,
              POCO::UnitSpecial::PriestBuffKillTutorial),
         "AI-2-Samurai-AnySpec-PriestBuffKillTutorial"},
        {make(POCO::UnitController::None, POCO::UnitRace::AnyPlayableRace, POCO::UnitClassNew::AnyClass, POCO::UnitSpec::Spec3,
              POCO::UnitSpecial::PirateMinionRanged),
         "None-AnyPlayableRace-AnyClass-Spec3-PirateMinionRanged"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.Type.ToString(), c.Text);
}

// Equality takes a pointer and treats null as unequal. Message and MaintenanceHappened belong to
// the same object but do not take part, so two records with the same unit compare equal whatever
// else they carry.
TEST(UnitType, EqualsComparesTheFiveMembersOnly) {
    POCO::UnitType warrior;
    warrior.Controller = POCO::UnitController::Player;
    warrior.Race = POCO::UnitRace::Dragon;
    warrior.Class = POCO::UnitClassNew::Warrior;
    EXPECT_FALSE(warrior.Equals(nullptr));

    POCO::UnitType sameButEnvelope = warrior;
    sameButEnvelope.Message = "other";
    sameButEnvelope.MaintenanceHappened = true;
    EXPECT_TRUE(warrior.Equals(&sameButEnvelope));
    EXPECT_TRUE(warrior.Equals(&warrior));

    // AnyClass is compared as an ordinary value here. Equals does no wildcard matching, so a
    // warrior is not equal to the same unit with AnyClass.
    POCO::UnitType anyClass = warrior;
    anyClass.Class = POCO::UnitClassNew::AnyClass;
    EXPECT_FALSE(warrior.Equals(&anyClass));
    // Changes one member per round, so a comparison that forgot a member would fail with that
    // member's number in the message. Both directions are checked because equality has to be
    // symmetric.
    for (int member = 0; member < 5; ++member) {
        POCO::UnitType other = warrior;
        switch (member) {
            case 0: other.Controller = POCO::UnitController::AI; break;
            case 1: other.Race = POCO::UnitRace::Squid; break;
            case 2: other.Class = POCO::UnitClassNew::Mage; break;
            case 3: other.Spec = POCO::UnitSpec::Spec2; break;
            default: other.Special = static_cast<POCO::UnitSpecial>(13); break;
        }
        EXPECT_FALSE(warrior.Equals(&other)) << "member " << member;
        EXPECT_FALSE(other.Equals(&warrior)) << "member " << member;
    }
}

// The end moment itself still counts as active and one second later does not. This differs from
// the playthrough windows further down, which are already closed at their end.
TEST(BoostUtil, ActiveUpToItsEndAndExtendedFromTheLaterOfEndAndNow) {
    const DateTime end = Utc(2024, 3, 1, 12);
    EXPECT_TRUE(POCO::Boss::BoostUtil::IsActive(end, end));
    EXPECT_FALSE(POCO::Boss::BoostUtil::IsActive(end, end.AddSeconds(1)));
    EXPECT_TRUE(POCO::Boss::BoostUtil::IsActive(end, end.AddDays(-3)));
    // Kind never shifts the comparison.
    EXPECT_TRUE(POCO::Boss::BoostUtil::IsActive(DateTime::SpecifyKind(end, DateTimeKind::Local), end));

    // While the boost still runs, the new hours are added to its end, so the day that remains is
    // kept: 24 hours bought one day early end 24 hours after the old end.
    EXPECT_EQ(POCO::Boss::BoostUtil::Extend(end, end.AddDays(-1), 24), end.AddHours(24));
    EXPECT_EQ(POCO::Boss::BoostUtil::Extend(end, end, 2), end.AddHours(2));
    // Once the boost has run out, the hours count from now. Adding 12 hours to the end in March
    // would give a moment long past in May, and the extension would be lost.
    const DateTime later = Utc(2024, 5, 1);
    EXPECT_EQ(POCO::Boss::BoostUtil::Extend(end, later, 12), later.AddHours(12));
    // A default date lies before any real moment, so a boost that was never set starts from now
    // like an expired one.
    EXPECT_EQ(POCO::Boss::BoostUtil::Extend(DateTime(), later, 1), later.AddHours(1));
}

TEST(GuildSkillUtil, TrophiesToTheNextPointAndAChangeOfGuild) {
    // The points gained this week serve as the index into the thresholds. With 1 point the next
    // threshold is 30, so 25 trophies leave 30 - 25 = 5 to go.
    const std::vector<std::int32_t> thresholds{10, 30, 60};
    POCO::Player::GuildSkillDataModel data;
    data.PointsGainedThisWeek = 1;
    data.TrophiesCurrentContribuition = 25;
    EXPECT_EQ(POCO::Player::GuildSkillUtil::TrophiesToNextPoint(data, thresholds), 5);
    // 60 trophies are past the threshold of 30. The result is then no value, not zero or a
    // negative count, so a caller has to check before using it.
    data.TrophiesCurrentContribuition = 60;
    EXPECT_FALSE(POCO::Player::GuildSkillUtil::TrophiesToNextPoint(data, thresholds).has_value());
    // Index 7 lies beyond the three thresholds, so there is no further point to earn and no value
    // comes back.
    data.PointsGainedThisWeek = 7;
    data.TrophiesCurrentContribuition = 0;
    EXPECT_FALSE(POCO::Player::GuildSkillUtil::TrophiesToNextPoint(data, thresholds).has_value());
    // A negative count is treated as zero points and selects the first threshold: 10 - 0 = 10.
    // Used directly as an index it would read before the start of the list.
    data.PointsGainedThisWeek = -2;
    EXPECT_EQ(POCO::Player::GuildSkillUtil::TrophiesToNextPoint(data, thresholds), 10);

    data.LastGuildId = "g1";
    data.TrophiesCurrentContribuition = 40;
    data.TrophiesLifeTimeContribuition = 400;
    data.CurrentPoints = 3;
    // The same guild id must leave the counters alone, otherwise repeating the call would wipe a
    // player's contribution.
    POCO::Player::GuildSkillUtil::ApplyGuildChange(data, "g1");
    EXPECT_EQ(data.TrophiesCurrentContribuition, 40);
    EXPECT_EQ(data.TrophiesLifeTimeContribuition, 400);
    // A different id is stored and both trophy counters restart at zero, while CurrentPoints stays
    // at 3: points already earned go along to the new guild.
    POCO::Player::GuildSkillUtil::ApplyGuildChange(data, "g2");
    EXPECT_EQ(data.LastGuildId, "g2");
    EXPECT_EQ(data.TrophiesCurrentContribuition, 0);
    EXPECT_EQ(data.TrophiesLifeTimeContribuition, 0);
    EXPECT_EQ(data.CurrentPoints, 3);
}

// The level is the first row whose range holds the experience, 0 where no row does: with the rows
// [0, 100) and [100, 250), 99 is level 1, 100 level 2 and 250 level 0.
TEST(ExperienceLevelUtil, LevelOfAnAccumulatedExperience) {
    // The maximum of one row equals the minimum of the next. Because the maximum is exclusive, the
    // ranges leave no gap and 100 belongs to one row alone. LevelExperience is the width of the
    // range, 250 - 100 = 150 in the second row.
    POCO::Experience::ExperienceLevelUtil::Table rows(2);
    rows[0].LevelExperience = 100;
    rows[0].MinAccumulatedExperience = 0;
    rows[0].MaxAccumulatedExperience = 100;
    rows[1].LevelExperience = 150;
    rows[1].MinAccumulatedExperience = 100;
    rows[1].MaxAccumulatedExperience = 250;
    const struct {
        std::int32_t experience;
        std::int32_t level;
    } cases[] = {{0, 1}, {99, 1}, {100, 2}, {249, 2}, {250, 0}, {1000000, 0}, {-1, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(POCO::Experience::ExperienceLevelUtil::LevelOf(rows, c.experience), c.level) << c.experience;
    }
    EXPECT_EQ(POCO::Experience::ExperienceLevelUtil::LevelOf({}, 50), 0);
    // Levels count from 1 while rows count from 0, so level 2 reads rows[1]. Level 0, which
    // LevelOf gives when no row matches, and levels past the table yield 0 instead of an access
    // outside the rows.
    EXPECT_EQ(POCO::Experience::ExperienceLevelUtil::ExperienceToLeave(rows, 2), 150);
    EXPECT_EQ(POCO::Experience::ExperienceLevelUtil::ExperienceToLeave(rows, 3), 0);
    EXPECT_EQ(POCO::Experience::ExperienceLevelUtil::ExperienceToLeave(rows, 0), 0);
}

TEST(TimedEventUtil, DayTableRowsAndDayNumbers) {
    using POCO::Misc::TimedEventUtil;
    POCO::Misc::TimedEventConfig a;
    a.EventType = POCO::Misc::TimedEventType::Xp;
    a.Duration = 3;
    POCO::Misc::TimedEventConfig none;
    none.EventType = POCO::Misc::TimedEventType::DoubleLoot;
    // An entry lasting zero days adds no row, yet it keeps its place in the sequence. That is why
    // the rows of the entry after it carry index 2 and not 1.
    none.Duration = 0;
    POCO::Misc::TimedEventConfig b;
    b.EventType = POCO::Misc::TimedEventType::SoftCurrency;
    b.Duration = 2;
    const std::vector<POCO::Misc::TimedEventConfig> sequence{a, none, b};
    // The table has one row per day of one round, here 3 + 0 + 2 = 5. The start offset counts the
    // days since the event began and the end offset the days until it ends, so the two add up to
    // the duration: the second day of the first entry is 1 and 2.
    const auto table = TimedEventUtil::BuildDayTable(sequence);
    // Stops the test on a wrong size, since the loop below would otherwise index past the five
    // expected rows.
    ASSERT_EQ(table.size(), 5u);
    const struct {
        int index, start, end;
    } expected[] = {{0, 0, 3}, {0, 1, 2}, {0, 2, 1}, {2, 0, 2}, {2, 1, 1}};
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].Index, expected[i].index) << i;
        EXPECT_EQ(table[i].StartDateOffset, expected[i].start) << i;
        EXPECT_EQ(table[i].EndDateOffset, expected[i].end) << i;
    }
    // The sequence repeats in both directions. Day 5 wraps to row 0, day -1 is the last row, and
    // -6 + 10 = 4 is the last row again. A plain C++ remainder would give -1 for both negative
    // days. The result points into the table passed in, so the table has to outlive it.
    EXPECT_EQ(TimedEventUtil::RowOfDay(table, 5), &table[0]);
    EXPECT_EQ(TimedEventUtil::RowOfDay(table, -1), &table[4]);
    EXPECT_EQ(TimedEventUtil::RowOfDay(table, -6), &table[4]);
    // An empty table has no row to wrap to, so the result is null and callers must check for it.
    EXPECT_EQ(TimedEventUtil::RowOfDay({}, 3), nullptr);

    // Whole days round down: the hours before the reference date belong to day -1, not day 0.
    const DateTime reference = Utc(2024, 1, 10);
    // 9 January 12:00 is half a day before the reference and gives -1, where truncation toward
    // zero would give 0 and make day 0 last 48 hours. 8 January 23:00 is 25 hours before and gives
    // -2.
    const struct {
        DateTime moment;
        std::int64_t day;
    } days[] = {{reference, 0},
                {Utc(2024, 1, 10, 23, 59, 59), 0},
                {Utc(2024, 1, 11), 1},
                {Utc(2024, 1, 9, 12), -1},
                {Utc(2024, 1, 9), -1},
                {Utc(2024, 1, 8, 23), -2}};
    for (const auto& d : days) {
        EXPECT_EQ(TimedEventUtil::DayNumber(reference, d.moment), d.day) << d.moment.Ticks();
    }
}

TEST(TimedEventUtil, EventOfADayIsACopyWithTheEntrysDates) {
    using POCO::Misc::TimedEventUtil;
    POCO::Misc::TimedEventConfig entry;
    entry.EventType = POCO::Misc::TimedEventType::Xp;
    entry.Duration = 3;
    const std::vector<POCO::Misc::TimedEventConfig> sequence{entry};
    const auto table = TimedEventUtil::BuildDayTable(sequence);
    // The candidates hold one event of another type and two of the matching type, to show that
    // selection goes by type and that the first match in list order, Id 7, wins over Id 8.
    POCO::EventModel other;
    other.Id = 4;
    other.EventType = POCO::Misc::TimedEventType::SoftCurrency;
    POCO::EventModel xp;
    xp.Id = 7;
    xp.EventType = POCO::Misc::TimedEventType::Xp;
    xp.Multiplier = 0.5f;
    POCO::EventModel laterXp = xp;
    laterXp.Id = 8;
    const DateTime reference = Utc(2024, 1, 10);

    // 11 January 15:00 is day 1, whose row has offsets 1 and 2. Counted from the midnight of that
    // day, the event runs from 11 - 1 = 10 January to 11 + 2 = 13 January. The table must be built
    // from the same sequence, as its rows refer to entries by index.
    const auto event = TimedEventUtil::EventOfDay(sequence, table, {other, xp, laterXp}, reference, Utc(2024, 1, 11, 15));
    ASSERT_TRUE(event.has_value());
    EXPECT_EQ(event->Id, 7);
    EXPECT_EQ(event->StartDateTime, Utc(2024, 1, 10));
    EXPECT_EQ(event->EndDateTime, Utc(2024, 1, 13));
    // The dates are written to the returned copy. The listed event keeps its default start, so the
    // same list can serve for other days.
    EXPECT_EQ(xp.StartDateTime, DateTime());
    // The day before the reference is the last day of the previous round of the sequence.
    const auto before = TimedEventUtil::EventOfDay(sequence, table, {xp}, reference, Utc(2024, 1, 9, 6));
    ASSERT_TRUE(before.has_value());
    // Day -1 wraps to the last row, with offsets 2 and 1: 9 - 2 = 7 January and 9 + 1 = 10
    // January. That end is exactly the start of the round that begins at the reference.
    EXPECT_EQ(before->StartDateTime, Utc(2024, 1, 7));
    EXPECT_EQ(before->EndDateTime, Utc(2024, 1, 10));
    // No value comes back when the day's type has no event in the list, nor when the sequence is
    // empty.
    EXPECT_FALSE(TimedEventUtil::EventOfDay(sequence, table, {other}, reference, reference).has_value());
    EXPECT_FALSE(TimedEventUtil::EventOfDay({}, {}, {xp}, reference, reference).has_value());
}

// The server raises gains the same way: single precision, rounded up.
TEST(TimedEventUtil, BonusIsRoundedUpInSinglePrecision) {
    // The bonus is a fraction added to 1: 10 x 1.25 = 12.5 becomes 13, and 3 x 1.1 = 3.3 becomes
    // 4. A zero or negative bonus leaves the gain as it is, so -0.5 does not halve 10.
    const struct {
        std::int32_t gain;
        float bonus;
        std::int32_t raised;
    } cases[] = {{100, 0.5f, 150}, {10, 0.25f, 13}, {10, 0.0f, 10}, {10, -0.5f, 10}, {7, 1.0f, 14},
                 {3, 0.1f, 4},     {0, 2.0f, 0},
                 // 100 x 1.1: 110 in single precision, 111 in double.
                 {100, 0.1f, 110}};
    for (const auto& c : cases) {
        EXPECT_EQ(POCO::Misc::TimedEventUtil::ApplyBonus(c.gain, c.bonus), c.raised) << c.gain << " " << c.bonus;
    }
}

namespace {

// Builds a complete monthly schedule: the week of the month, the weekday as a number with 0 for
// Sunday, a time of day and a length in days. The nested parts are created anew on each call, so a
// test can drop one without touching another schedule.
POCO::Playthrough::PlaythroughConfig Monthly(int week, int weekday, int hour, int minutes, int seconds, int days) {
    POCO::Playthrough::PlaythroughConfig config;
    config.IsLimited = true;
    config.IsMonthly = true;
    config.MonthlyConfig = std::make_shared<POCO::Playthrough::MonthlyConfig>();
    config.MonthlyConfig->Start = std::make_shared<POCO::Playthrough::MonthlyStartDateConfig>();
    config.MonthlyConfig->Start->Week = week;
    config.MonthlyConfig->Start->DayOfWeek = static_cast<Platform::DayOfWeek>(weekday);
    config.MonthlyConfig->Start->Hour = hour;
    config.MonthlyConfig->Start->Minutes = minutes;
    config.MonthlyConfig->Start->Seconds = seconds;
    config.MonthlyConfig->Duration = std::make_shared<POCO::Playthrough::MonthlyDurationConfig>();
    config.MonthlyConfig->Duration->Days = days;
    return config;
}

}  // namespace

TEST(PlaythroughWindowUtil, FixedAndUnlimitedWindows) {
    using POCO::Playthrough::PlaythroughWindowUtil;
    // A default config is not limited, so it is available without any dates being set.
    POCO::Playthrough::PlaythroughConfig always;
    EXPECT_TRUE(PlaythroughWindowUtil::IsAvailable(always, Utc(2024, 1, 1)));

    POCO::Playthrough::PlaythroughConfig fixed;
    fixed.IsLimited = true;
    // The two dates carry Local and Unspecified kinds on purpose. Their clock values are compared
    // with the UTC moment as they stand, so 10:00 means 10:00 UTC on any machine, whatever its
    // time zone.
    fixed.Start = std::make_shared<POCO::SerializedDateTime>(
        POCO::SerializedDateTime::FromDateTime(DateTime(2024, 5, 1, 10, 0, 0, DateTimeKind::Local)));
    fixed.End = std::make_shared<POCO::SerializedDateTime>(
        POCO::SerializedDateTime::FromDateTime(DateTime(2024, 5, 3, 10, 0, 0, DateTimeKind::Unspecified)));
    // The start is inclusive and the end exclusive: 10:00:00 on 1 May is inside, 10:00:00 on 3 May
    // is outside. Windows that meet at one moment therefore do not overlap.
    EXPECT_FALSE(PlaythroughWindowUtil::IsAvailable(fixed, Utc(2024, 5, 1, 9, 59, 59)));
    EXPECT_TRUE(PlaythroughWindowUtil::IsAvailable(fixed, Utc(2024, 5, 1, 10)));
    EXPECT_TRUE(PlaythroughWindowUtil::IsAvailable(fixed, Utc(2024, 5, 3, 9, 59, 59)));
    EXPECT_FALSE(PlaythroughWindowUtil::IsAvailable(fixed, Utc(2024, 5, 3, 10)));

    // An incomplete window is never offered.
    fixed.End.reset();
    EXPECT_FALSE(PlaythroughWindowUtil::IsAvailable(fixed, Utc(2024, 5, 2)));
    // With its duration this schedule would run from 11 May 10:00 to 13 May 10:00 and include the
    // moment asked for. The refusal therefore comes from the missing part and not from the date.
    auto broken = Monthly(2, 6, 10, 0, 0, 2);
    broken.MonthlyConfig->Duration.reset();
    EXPECT_FALSE(PlaythroughWindowUtil::IsAvailable(broken, Utc(2024, 5, 11, 12)));
}

// A window date that forms none (all zero, as an empty record reads) closes the window and says so on
// the error log; the record keeps what it holds.
TEST(PlaythroughWindowUtil, AWindowDateThatFormsNoDateClosesTheWindowWithItsRangeErrorLogged) {
    using POCO::Playthrough::PlaythroughWindowUtil;
    POCO::Playthrough::PlaythroughConfig fixed;
    // The index appears in the expected log message, which lets a reader of the log find the
    // faulty entry.
    fixed.Index = 4;
    fixed.IsLimited = true;
    fixed.Start = std::make_shared<POCO::SerializedDateTime>(
        POCO::SerializedDateTime::FromDateTime(DateTime(2024, 5, 1, 10, 0, 0, DateTimeKind::Utc)));
    fixed.End = std::make_shared<POCO::SerializedDateTime>();
    // Cleared first so that the check below cannot be met by an entry logged earlier.
    Platform::LogSink::Clear();
    EXPECT_FALSE(PlaythroughWindowUtil::IsAvailable(fixed, Utc(2024, 5, 2)));
    EXPECT_FALSE(PlaythroughWindowUtil::FixedWindow(fixed).has_value());
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, "Playthrough 4 has no window: date record 0-0-0"));
    EXPECT_EQ(fixed.End->Year, 0);

    // With a valid end the same record yields its window again as a pair, start first and end
    // second.
    fixed.End = std::make_shared<POCO::SerializedDateTime>(
        POCO::SerializedDateTime::FromDateTime(DateTime(2024, 5, 3, 10, 0, 0, DateTimeKind::Utc)));
    const auto window = PlaythroughWindowUtil::FixedWindow(fixed);
    ASSERT_TRUE(window.has_value());
    EXPECT_EQ(window->first, DateTime(2024, 5, 1, 10, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(window->second, DateTime(2024, 5, 3, 10, 0, 0, DateTimeKind::Utc));
    // Removes the error logged on purpose, so that later checks of the shared sink do not see it.
    Platform::LogSink::Clear();
}

TEST(PlaythroughWindowUtil, MonthlyWindows) {
    using POCO::Playthrough::PlaythroughWindowUtil;
    // May 2024 begins on a Wednesday.
    const struct {
        // Weeks are calendar weeks, with week 1 the one that holds the 1st. For May 2024, week 2
        // and weekday 6 give Saturday 11 May, and two days from 10:00 end on 13 May at 10:00,
        // exclusive. Saturday 4 May belongs to week 1 and is refused. A duration of zero days has
        // its end at its start, so even the opening moment is outside.
        POCO::Playthrough::PlaythroughConfig config;
        DateTime now;
        bool available;
    } cases[] = {
        {Monthly(2, 6, 10, 0, 0, 2), Utc(2024, 5, 11, 9, 59, 59), false},
        {Monthly(2, 6, 10, 0, 0, 2), Utc(2024, 5, 11, 10), true},
        {Monthly(2, 6, 10, 0, 0, 2), Utc(2024, 5, 13, 9, 59, 59), true},
        {Monthly(2, 6, 10, 0, 0, 2), Utc(2024, 5, 13, 10), false},
        {Monthly(2, 6, 10, 0, 0, 2), Utc(2024, 5, 4, 12), false},
        // Week 1 opens on the Monday before the 1st, but is recognised only from the 1st on.
        {Monthly(1, 1, 0, 0, 0, 3), Utc(2024, 4, 29, 12), false},
        {Monthly(1, 1, 0, 0, 0, 3), Utc(2024, 5, 1, 0), true},
        {Monthly(1, 1, 0, 0, 0, 3), Utc(2024, 5, 1, 23, 59, 59), true},
        {Monthly(1, 1, 0, 0, 0, 3), Utc(2024, 5, 2, 0), false},
        // A window running past its month stays open while the new month has not reached its week.
        {Monthly(5, 0, 0, 0, 0, 10), Utc(2024, 6, 3, 12), true},
        {Monthly(2, 6, 10, 30, 15, 1), Utc(2024, 5, 11, 10, 30, 14), false},
        {Monthly(2, 6, 10, 30, 15, 1), Utc(2024, 5, 11, 10, 30, 15), true},
        {Monthly(2, 6, 10, 0, 0, 0), Utc(2024, 5, 11, 10), false},
        // January looks back to December of the year before; the calendar's first January has none.
        {Monthly(5, 0, 0, 0, 0, 10), Utc(2024, 1, 2, 12), true},
        {Monthly(5, 0, 0, 0, 0, 10), Utc(1, 1, 2, 12), false},
        // Schedule values at the ends of their range move the window out of reach, never overflow.
        {Monthly(std::numeric_limits<int>::max(), 0, 0, 0, 0, 1), Utc(2024, 5, 11, 12), false},
        {Monthly(std::numeric_limits<int>::min(), 0, 0, 0, 0, 1), Utc(2024, 5, 11, 12), false},
        {Monthly(2, 6, std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), 2),
         Utc(2024, 5, 11, 12), false},
        {Monthly(2, 6, std::numeric_limits<int>::min(), 0, 0, 2), Utc(2024, 5, 11, 12), false},
        // A duration at the end of its range keeps the window open from its start on.
        {Monthly(2, 6, 10, 0, 0, std::numeric_limits<int>::max()), Utc(2024, 5, 11, 9, 59, 59), false},
        {Monthly(2, 6, 10, 0, 0, std::numeric_limits<int>::max()), Utc(2024, 5, 11, 10), true},
    };
    for (const auto& c : cases) {
        // The moment is printed on failure because the rows have no name of their own. Several
        // rows share a moment, so the schedule has to be looked up in the table as well.
        EXPECT_EQ(PlaythroughWindowUtil::IsAvailable(c.config, c.now), c.available)
            << c.now.Year() << "-" << c.now.Month() << "-" << c.now.Day() << " " << c.now.Hour() << ":"
            << c.now.Minute() << ":" << c.now.Second();
    }
}
