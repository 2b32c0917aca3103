// The timed event calendar: the day table, the running and coming events with their dates, the
// bonus texts, the countdown label and the watcher that raises the change once per change.

#include <gtest/gtest.h>

#include "app/config/MiscColorsConfigurationAsset.h"
#include "core/util/TimeUtil.h"
#include "meta/events/TimedEventUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Label.h"
#include "support/EventCalendarFixture.h"

namespace {

using Corvane::Events::TimedEvent;
using Corvane::Events::TimedEventUtil;
using Platform::DateTime;

// Checks the event calendar, whose base rotation is three days of double loot and two of
// experience, with dates written as Day(n) relative to the reference D. The calendar tests pass a
// moment in or set the clock, then compare type, start and end through ExpectEvent. The countdown
// and watcher tests set the clock, start the timer or call Init, and then run frames, because both
// work as time passes. CountChanges comes before Init, so that a change raised early is counted
// too.
class TimedEventCalendarTest : public TestSupport::EventCalendarFixture {
protected:
    struct Expected {
        Type type;
        DateTime start;
        DateTime end;
    };
    // The assertion on has_value leaves this helper only, not the calling test. It keeps the lines
    // below from reading an empty optional.
    static void ExpectEvent(const std::optional<TimedEvent>& event, const Expected& expected, const std::string& what) {
        ASSERT_TRUE(event.has_value()) << what;
        EXPECT_EQ(event->EventType, expected.type) << what;
        EXPECT_EQ(event->StartDateTime, expected.start) << what << ": start " << event->StartDateTime.Day();
        EXPECT_EQ(event->EndDateTime, expected.end) << what << ": end " << event->EndDateTime.Day();
    }
    // Steps real time in frames of a tenth of a second.
    static void StepSeconds(float seconds) { Step(Platform::Mathf::FloatToInt(seconds * 10.0f), 0.1f); }
    // Zeroes the count and registers the listener; tests read the result from changes. The
    // listener stays registered through Release, so the last test goes on counting after it.
    int CountChanges() {
        changes = 0;
        TimedEventUtil::OnEventChange.Register(&onChange);
        return 0;
    }
    int changes = 0;
    // The action below is given the address of this function object, so it is declared first and
    // thus destroyed after the action.
    std::function<void()> onChangeBody = [this] { ++changes; };
    Corvane::Gameplay::Callbacks::Action<> onChange{&onChangeBody};
};

// A row stands for one day: the rotation entry, the days back to its first day and the days
// forward to the midnight after its last. The two offsets add up to the entry's length: {0, 1, 2}
// is one day in and two to go, of three.
TEST_F(TimedEventCalendarTest, TheDayTableHasOneRowPerDayOfTheRotation) {
    LootAndXp();
    const auto* table = TimedEventUtil::DayTable();
    ASSERT_NE(table, nullptr);
    const struct {
        int index, start, end;
    } rows[] = {{0, 0, 3}, {0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 1, 1}};
    ASSERT_EQ(table->size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ((*table)[i].Index, rows[i].index) << "row " << i;
        EXPECT_EQ((*table)[i].StartDateOffset, rows[i].start) << "row " << i;
        EXPECT_EQ((*table)[i].EndDateOffset, rows[i].end) << "row " << i;
    }
}

// The whole days since the reference, wrapped to five, pick the row. Day 4 at 23:00 takes {1, 1,
// 1}, so the event runs from day 3 to day 5. The end is exclusive: midnight of day 5 already
// belongs to the next round. Day -3 at noon lies 2.5 days before the reference and must round down
// to -3, which gives double loot; rounding towards zero would give experience.
TEST_F(TimedEventCalendarTest, TheRunningEventRunsFromTheMidnightOfItsFirstDayToTheMidnightAfterItsLast) {
    LootAndXp();
    const struct {
        DateTime now;
        Expected expected;
    } rows[] = {
        {Day(1, 10), {Type::DoubleLoot, Day(0), Day(3)}},
        {Day(4, 23), {Type::Xp, Day(3), Day(5)}},
        {Day(5), {Type::DoubleLoot, Day(5), Day(8)}},
        // Before the reference the days count down to the day that holds the moment: the last two
        // days before D are the previous round's Xp days.
        {Day(-2, 12), {Type::Xp, Day(-2), Day(0)}},
        {Day(-1, 23, 59), {Type::Xp, Day(-2), Day(0)}},
        {Day(-3, 12), {Type::DoubleLoot, Day(-5), Day(-2)}},
    };
    for (const auto& row : rows) {
        ExpectEvent(TimedEventUtil::GetCurrentEvent(row.now), row.expected,
                    "day " + std::to_string(row.now.Day()) + " hour " + std::to_string(row.now.Hour()));
    }
}

TEST_F(TimedEventCalendarTest, UpcomingAndNextEventsListTheRunningOneOnlyWhenAsked) {
    LootAndXp();
    const auto upcoming = TimedEventUtil::GetUpcomingEvents(Day(1, 10), 3);
    ASSERT_EQ(upcoming.size(), 3u);
    ExpectEvent(upcoming[0], {Type::DoubleLoot, Day(0), Day(3)}, "first");
    ExpectEvent(upcoming[1], {Type::Xp, Day(3), Day(5)}, "second");
    ExpectEvent(upcoming[2], {Type::DoubleLoot, Day(5), Day(8)}, "third");

    // GetNextEvents and GetNextEvent take no moment and go by the clock, so it has to be set
    // first.
    MoveClockTo(Day(1, 10));
    const auto withCurrent = TimedEventUtil::GetNextEvents(4, true);
    ASSERT_EQ(withCurrent.size(), 4u);
    ExpectEvent(withCurrent[0], {Type::DoubleLoot, Day(0), Day(3)}, "running first");
    ExpectEvent(withCurrent[1], {Type::Xp, Day(3), Day(5)}, "then the next");
    const auto withoutCurrent = TimedEventUtil::GetNextEvents(4, false);
    ASSERT_EQ(withoutCurrent.size(), 4u);
    ExpectEvent(withoutCurrent[0], {Type::Xp, Day(3), Day(5)}, "without the running one");
    // A count of 0 yields ten events, not an empty list.
    EXPECT_EQ(TimedEventUtil::GetNextEvents(0, true).size(), 10u);
    ExpectEvent(TimedEventUtil::GetNextEvent(), {Type::Xp, Day(3), Day(5)}, "next");
}

// Both calls ask for the same day and so start from the same template. If the util handed out a
// shared object, the 7 and day 40 written to the first answer would show in the second.
TEST_F(TimedEventCalendarTest, EveryAnswerIsAFreshCopyOfTheTemplate) {
    LootAndXp();
    std::optional<TimedEvent> first = TimedEventUtil::GetCurrentEvent(Day(1));
    ASSERT_TRUE(first);
    first->Multiplier = 7.0f;
    first->StartDateTime = Day(40);
    const std::optional<TimedEvent> second = TimedEventUtil::GetCurrentEvent(Day(1));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Multiplier, 1.0f);
    EXPECT_EQ(second->StartDateTime, Day(0));
    // The templates' own dates stay as authored.
    EXPECT_EQ(collection->List[0].StartDateTime, DateTime());
}

// An entry whose type has no template still takes up its days: experience holds days 3 and 4, so
// the next double loot starts on day 5.
TEST_F(TimedEventCalendarTest, ATypeWithoutTemplateHasNoEventAndUsesUpItsStep) {
    Rotation({{Type::DoubleLoot, 3}, {Type::Xp, 2}}, {Type::DoubleLoot});
    EXPECT_FALSE(TimedEventUtil::GetCurrentEvent(Day(3)));
    MoveClockTo(Day(3, 12));
    ExpectEvent(TimedEventUtil::GetCurrentOrNextEvent(), {Type::DoubleLoot, Day(5), Day(8)}, "next after the gap");
    // The count is of rotation steps, not of events found: from day 3 the two steps are
    // experience, dropped, and double loot, kept.
    EXPECT_EQ(TimedEventUtil::GetUpcomingEvents(Day(3), 2).size(), 1u);
}

TEST_F(TimedEventCalendarTest, ARotationWithoutDaysOrTemplatesHasNoEventAtAll) {
    const struct {
        const char* name;
        // An initializer_list does not own its elements. The arrays behind these live as long as
        // rows, so a row may be used by reference in the loop but not kept beyond this test.
        std::initializer_list<POCO::Misc::TimedEventConfig> sequence;
        std::initializer_list<Type> templates;
    } rows[] = {
        {"empty rotation", {}, {Type::DoubleLoot}},
        {"no positive duration", {{Type::DoubleLoot, 0}, {Type::Xp, -2}}, {Type::DoubleLoot, Type::Xp}},
        {"no template", {{Type::DoubleLoot, 3}}, {Type::Xp}},
    };
    for (const auto& row : rows) {
        // The util is called statically, so what it holds from one row would otherwise carry over
        // into the next.
        TimedEventUtil::Release();
        Rotation(row.sequence, row.templates);
        MoveClockTo(Day(1));
        EXPECT_FALSE(TimedEventUtil::GetCurrentEvent(Day(1))) << row.name;
        EXPECT_TRUE(TimedEventUtil::GetUpcomingEvents(Day(1), 10).empty()) << row.name;
        EXPECT_FALSE(TimedEventUtil::GetCurrentOrNextEvent()) << row.name;
        EXPECT_FALSE(TimedEventUtil::NextChange(Day(1))) << row.name;
    }
}

// The row is chosen by time since the reference, but its offsets are applied to the midnight of
// the asked day. Day 3 at 9:00 is 2 days and 23 hours after the reference, so it takes {0, 2, 1}:
// two days back is day 1, one forward is day 4. An hour later three full days have passed, and {1,
// 0, 2} gives days 3 to 5.
TEST_F(TimedEventCalendarTest, AReferenceOffMidnightMovesTheChangeButKeepsTheDatesOnMidnights) {
    LootAndXp();
    collection->ReferenceDate = Corvane::Util::SerializedDateTime::FromDateTime(D.AddHours(10));
    ExpectEvent(TimedEventUtil::GetCurrentEvent(Day(3, 9)), {Type::DoubleLoot, Day(1), Day(4)}, "before 10:00");
    ExpectEvent(TimedEventUtil::GetCurrentEvent(Day(3, 10)), {Type::Xp, Day(3), Day(5)}, "from 10:00");
}

// The multiplier is the bonus on top of the normal amount, so 0.5 reads 1.5. A whole result has no
// decimals, and 0.1f must read 1.1 without the digits of float rounding. A type without a text of
// its own gets a message naming it.
TEST_F(TimedEventCalendarTest, TheShortTextShowsOnePlusTheMultiplierInItsShortestForm) {
    const struct {
        Type type;
        float multiplier;
        const char* text;
    } rows[] = {
        {Type::SoftCurrency, 0.5f, "<EventBannerGold>1.5"},
        {Type::DoubleLoot, 1.0f, "<EventBannerLoot>2"},
        {Type::SpecialShop, 0.25f, "<EventBannerLoot>1.25"},
        {Type::Xp, 0.1f, "<EventBannerXP>1.1"},
        {Type::None, 1.0f, "THERE'S NO SHORT DESCRIPTION FOR THE TIMED EVENT TYPE: None"},
    };
    for (const auto& row : rows) {
        TimedEvent event;
        event.EventType = row.type;
        event.Multiplier = row.multiplier;
        EXPECT_EQ(TimedEventUtil::GetEventShortDescription(event), row.text) << static_cast<int>(row.type);
    }
    TimedEvent unnamed;
    unnamed.NameKey = "NotInTheTable";
    EXPECT_EQ(TimedEventUtil::GetEventName(unnamed), "(missing)");
}

TEST_F(TimedEventCalendarTest, TheCountdownCountsToTheStartOrTheEndInTheirColours) {
    auto* label = Platform::GameObject::Create("Banner")->AddComponent<Platform::UI::Label>();
    Platform::Component* owner = label;
    label->SetText("old");
    TimedEvent coming;
    coming.StartDateTime = Day(1);
    coming.EndDateTime = Day(2);
    // The 90.9 seconds left are shown as 90: the fraction is dropped, not rounded up to 91.
    MoveClockTo(Day(1).AddSeconds(-90.9));
    int ended = 0;
    EXPECT_FALSE(TimedEventUtil::StartEventTimer(coming, label, [&] { ++ended; }, owner).IsNone());
    Step();
    EXPECT_EQ(label->Text(), Corvane::Utils::TimeUtil::GetTimeFormatted(90, "<EventsStart>{0}", true));
    EXPECT_EQ(label->GetColor(), Corvane::Configuration::MiscColorsConfigurationAsset{}.UpcomingEventColor);

    // The label and owner are used again. This event has already started, so the countdown aims at
    // its end and takes the other text and colour.
    TimedEvent running = coming;
    running.StartDateTime = Day(0);
    running.EndDateTime = Day(1);
    MoveClockTo(Day(1).AddSeconds(-30));
    EXPECT_FALSE(TimedEventUtil::StartEventTimer(running, label, [&] { ++ended; }, owner).IsNone());
    Step();
    EXPECT_EQ(label->Text(), Corvane::Utils::TimeUtil::GetTimeFormatted(30, "<EventsEnd>{0}", true));
    EXPECT_EQ(label->GetColor(), Corvane::Configuration::MiscColorsConfigurationAsset{}.StartEventColor);

    // An event over, or none: the label is emptied and nothing counts.
    MoveClockTo(Day(1).AddSeconds(1));
    EXPECT_TRUE(TimedEventUtil::StartEventTimer(running, label, [&] { ++ended; }, owner).IsNone());
    EXPECT_EQ(label->Text(), "");
    EXPECT_TRUE(TimedEventUtil::StartEventTimer(std::nullopt, label, [&] { ++ended; }, owner).IsNone());
    StepSeconds(3.0f);
    EXPECT_EQ(ended, 0);
}

// The countdown belongs to the owner, a different object from the label, so destroying the label
// must not stop it. The callback is still due after two seconds, and the extra time shows that it
// comes only once.
TEST_F(TimedEventCalendarTest, ACountdownWhoseLabelIsDestroyedKeepsCountingWithoutReachingIt) {
    Platform::Component* owner = Platform::GameObject::Create("Row")->AddComponent<Platform::UI::Widget>();
    auto* label = Platform::GameObject::Create("Label")->AddComponent<Platform::UI::Label>();
    TimedEvent running;
    running.StartDateTime = Day(0);
    running.EndDateTime = Day(1);
    MoveClockTo(Day(1).AddSeconds(-2));
    int ended = 0;
    TimedEventUtil::StartEventTimer(running, label, [&] { ++ended; }, owner);
    Step();
    Platform::Object::Destroy(label->GetGameObject());
    StepSeconds(4.0f);
    EXPECT_EQ(ended, 1);
}

TEST_F(TimedEventCalendarTest, TheWatcherRaisesOnceAtTheEndOfBackToBackEventsWithTheEndedWarning) {
    LootAndXp();
    CountChanges();
    MoveClockTo(Day(2, 23, 59).AddSeconds(57));
    TimedEventUtil::Init();
    StepSeconds(2.0f);
    EXPECT_EQ(changes, 0);
    StepSeconds(2.0f);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(warnings->CurrentText(), "<WarningEventEnded>Double loot");
    // The next event began at that midnight: no start warning, and nothing more until its end.
    StepSeconds(1.0f);
    EXPECT_EQ(warnings->CurrentText(), "<WarningEventEnded>Double loot");
    StepSeconds(10.0f);
    EXPECT_EQ(changes, 1);
}

// Double loot has no template here, so days 0 to 2 are a gap and the first change is the start of
// experience on day 3.
TEST_F(TimedEventCalendarTest, TheWatcherStartedInAGapRaisesAtTheNextStartWithTheStartedWarning) {
    Rotation({{Type::DoubleLoot, 3}, {Type::Xp, 2}}, {Type::Xp});
    CountChanges();
    MoveClockTo(Day(3).AddSeconds(-1.5));
    TimedEventUtil::Init();
    StepSeconds(3.0f);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(warnings->CurrentText(), "<WarningEventStarted>Experience");
}

// At the start the next change is a day and a half away. A watcher that slept through that whole
// span would miss the moved clock, so it has to look at the clock again in between.
TEST_F(TimedEventCalendarTest, TheWatcherNoticesAClockMovedForwardAndRaisesOnceForOneChange) {
    LootAndXp();
    CountChanges();
    MoveClockTo(Day(1, 12));
    TimedEventUtil::Init();
    StepSeconds(2.0f);
    EXPECT_EQ(changes, 0);
    // A correction from the server lands the clock just before the end; the long wait must not hide it.
    MoveClockTo(Day(3).AddSeconds(-0.5));
    StepSeconds(1.5f);
    EXPECT_EQ(changes, 1);
    // A correction back across the change does not raise it again once it is past.
    MoveClockTo(Day(3).AddSeconds(2));
    StepSeconds(3.0f);
    EXPECT_EQ(changes, 1);
}

TEST_F(TimedEventCalendarTest, WithAReferenceOffMidnightTheWatcherRaisesOnceWhenTheAnswerChanges) {
    LootAndXp();
    collection->ReferenceDate = Corvane::Util::SerializedDateTime::FromDateTime(D.AddHours(10));
    CountChanges();
    // The calendar moves on at 10:00 while the dates it gives stay on midnights: one change, at 10:00.
    MoveClockTo(Day(3, 10).AddSeconds(-1));
    TimedEventUtil::Init();
    StepSeconds(3.0f);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(warnings->CurrentText(), "<WarningEventEnded>Double loot");
    // Day 4 is the end date double loot carried before 10:00 on day 3. Passing that midnight must
    // raise nothing: the dates given for experience shift by a day, but the running event is the
    // same.
    MoveClockTo(Day(4).AddSeconds(-1));
    StepSeconds(3.0f);
    EXPECT_EQ(changes, 1);
}

TEST_F(TimedEventCalendarTest, ANewStartReplacesTheWatcherAndACalendarWithoutEventsRaisesNothing) {
    Rotation({{Type::DoubleLoot, 3}}, {Type::Xp});
    CountChanges();
    MoveClockTo(Day(3).AddSeconds(-1));
    TimedEventUtil::Init();
    TimedEventUtil::Init();
    StepSeconds(5.0f);
    EXPECT_EQ(changes, 0);
    // The watcher stays on even when the calendar has no change to wait for.
    EXPECT_TRUE(TimedEventUtil::IsWatching());

    LootAndXp();
    TimedEventUtil::Release();
    MoveClockTo(Day(3).AddSeconds(-1));
    TimedEventUtil::Init();
    TimedEventUtil::Init();
    StepSeconds(2.0f);
    // Two watchers running side by side would each raise the change and make this 2.
    EXPECT_EQ(changes, 1);
}

}  // namespace
