// The event banner, the event list with its rows and the events button: what each shows of the
// calendar, when it fades, how its countdown ends, and that none reaches a part that has gone.

#include <gtest/gtest.h>

#include "app/config/MiscColorsConfigurationAsset.h"
#include "app/localization/LocalizationUtil.h"
#include "core/util/TimeUtil.h"
#include "meta/events/EventBaloon.h"
#include "meta/events/EventItem.h"
#include "meta/events/EventsButton.h"
#include "meta/events/EventsPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/text/Format.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "platform/ui/Widget.h"
#include "support/EventCalendarFixture.h"

namespace {

using Corvane::Events::TimedEvent;
using Corvane::Events::TimedEventUtil;
using Corvane::GUI::Panels::Events::EventBaloon;
using Corvane::GUI::Panels::Events::EventItem;
using Corvane::GUI::Panels::Events::EventsButton;
using Corvane::GUI::Panels::Events::EventsPanel;
using Corvane::Utils::TimeUtil;
using Platform::Color;
using Platform::GameObject;

// Neither end colour of the pulse is white, the colour the background starts with, so a test can
// tell an untouched sprite from a pulsing one.
const Color Blue{0.2f, 0.4f, 0.8f, 1.0f};
const Color Red{1.0f, 0.0f, 0.0f, 1.0f};
// No channel is 0 except by change, and alpha is 1, so dimming shows clearly: halved, this becomes
// 0.4, 0.3, 0.2 with alpha still 1.
const Color Label{0.8f, 0.6f, 0.4f, 1.0f};

// Builds a wired banner or list on top of the calendar fixture. Tests follow one order: fill the
// calendar, move the clock, then ask TimedEventUtil for an event, because what counts as current
// or next depends on both earlier steps. After that only stepping frames moves fades, pulses and
// countdowns on.
class EventBannerAndListTest : public TestSupport::EventCalendarFixture {
protected:
    void SetUp() override {
        EventCalendarFixture::SetUp();
        // The {0} takes the event's name, so the running loot event is expected to read "Event:
        // Double loot".
        texts->Data["EventBannerEventName"] = "Event: {0}";
    }
    // Real time in frames of a tenth of a second (the countdowns count real seconds).
    static void StepSeconds(float seconds) { Step(Platform::Mathf::FloatToInt(seconds * 10.0f + 0.5f), 0.1f); }

    // Returns a banner with each part on its own child object, still without an event. The `pulse`
    // argument decides through DoColorTween whether Setup may start the colour tween.
    EventBaloon* Banner(bool pulse = true) {
        GameObject* root = GameObject::Create("Banner");
        auto* banner = root->AddComponent<EventBaloon>();
        auto* father = root->AddComponent<Platform::UI::Widget>();
        // Starting from zero means that any visible alpha seen later comes from the banner's own
        // fade.
        father->SetAlpha(0.0f);
        banner->FatherWidget = father;
        banner->SpriteBackground = Child(root, "Background")->AddComponent<Platform::UI::Sprite>();
        banner->SpriteArrow = Child(root, "Arrow")->AddComponent<Platform::UI::Sprite>();
        banner->LabelEventName = Child(root, "Name")->AddComponent<Platform::UI::Label>();
        banner->LabelEventMultiplier = Child(root, "Multiplier")->AddComponent<Platform::UI::Label>();
        banner->LabelEventDate = Child(root, "Date")->AddComponent<Platform::UI::Label>();
        banner->FirstColor = Blue;
        banner->SecondColor = Red;
        banner->DoColorTween = pulse;
        banner->SpriteBackground->SetColor(Color::white);
        // One frame runs with all the parts in place before a test calls Setup on the banner.
        Step();
        return banner;
    }
    static GameObject* Child(GameObject* parent, const char* name) {
        GameObject* child = GameObject::Create(name);
        child->GetTransform().SetParent(&parent->GetTransform());
        return child;
    }
    static float Alpha(EventBaloon* banner) { return banner->FatherWidget->Alpha(); }
    // The banner of the running event, which ends two seconds on; its ends are counted in `ended`.
    EventBaloon* BannerOfAnEventEndingInTwoSeconds() {
        LootAndXp();
        EventBaloon* banner = Banner();
        // The running event ends when day 3 begins, so this leaves exactly two seconds. The clock
        // has to move before GetCurrentEvent is asked, since the answer follows the clock.
        MoveClockTo(Day(3).AddSeconds(-2));
        // Registered ahead of Setup, so the listener is in place before the countdown can start.
        banner->OnTimerEnded.Register(onEnded);
        banner->Setup(*TimedEventUtil::GetCurrentEvent());
        return banner;
    }
    int ended = 0;
    // `onEnded` below is built from the address of this function, so this must be declared first:
    // members are destroyed in reverse order, and the action then goes before the function it
    // points to.
    std::function<void()> countEnd = [this] { ++ended; };
    Corvane::Gameplay::Callbacks::Action<> onEnded{&countEnd};

    // A list whose row template has a picture and three labels in `Label` colour.
    EventsPanel* List() {
        // Returns a panel that is wired but not opened, so it has no rows until OpenPanel or
        // SetupEvents fills it from the calendar.
        GameObject* root = GameObject::Create("Events");
        auto* panel = root->AddComponent<EventsPanel>();
        GameObject* grid = Child(root, "Grid");
        panel->EventsGrid = grid->AddComponent<Platform::UI::Grid>();
        GameObject* none = Child(root, "NoEvents");
        panel->NoEventsLabel = none;
        // A dormant template, as the scenes hold it.
        GameObject* row = Child(root, "EventRow");
        row->SetActive(false);
        auto* item = row->AddComponent<EventItem>();
        auto* widget = row->AddComponent<Platform::UI::Widget>();
        // Rows come from this template, so a row seen at alpha 1 has been faded in rather than
        // left at a default.
        widget->SetAlpha(0.0f);
        item->Widget = widget;
        item->TextureEventIcon = Child(row, "Icon")->AddComponent<Platform::UI::Texture>();
        item->LabelEventName = Child(row, "Name")->AddComponent<Platform::UI::Label>();
        item->LabelEventDescription = Child(row, "Description")->AddComponent<Platform::UI::Label>();
        item->LabelEventDate = Child(row, "Date")->AddComponent<Platform::UI::Label>();
        // The icon is a Texture and the others are Labels; a braced list in a range-for needs one
        // element type, hence the casts to their common Widget base.
        for (Platform::UI::Widget* w : {static_cast<Platform::UI::Widget*>(item->TextureEventIcon.Get()),
                                        static_cast<Platform::UI::Widget*>(item->LabelEventName.Get()),
                                        static_cast<Platform::UI::Widget*>(item->LabelEventDescription.Get()),
                                        static_cast<Platform::UI::Widget*>(item->LabelEventDate.Get())}) {
            w->SetColor(Label);
        }
        panel->RowTemplate = row;
        Step();
        return panel;
    }
    // Gives the rows in the panel's own order as plain pointers. A row that has been destroyed
    // keeps its place and reads as null, so callers that destroy rows must expect that.
    static std::vector<EventItem*> Rows(const EventsPanel& panel) {
        std::vector<EventItem*> rows;
        for (const auto& ref : panel.EventsItems()) rows.push_back(ref.Get());
        return rows;
    }
    // [DoubleLoot 3 days, Xp 2 days, SoftCurrency 2 days], every type with its template.
    void LootXpGold() {
        // The steps add up to a seven-day cycle: loot fills days 1 and 2 and ends as day 3 begins,
        // then Xp and gold follow for two days each, and loot comes round again.
        Rotation({{Type::DoubleLoot, 3}, {Type::Xp, 2}, {Type::SoftCurrency, 2}}, {Type::DoubleLoot, Type::Xp, Type::SoftCurrency});
    }
    // Alpha stays as it is; only red, green and blue are dimmed.
    static Color Halved(Color c) { return {c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, c.a}; }
    // Builds the expected label with the same formatter the game uses, so the tests pin the
    // seconds and the text key and not the layout of the time itself.
    static std::string Countdown(int seconds, const char* key) {
        return TimeUtil::GetTimeFormatted(seconds, std::string("<") + key + ">{0}", true);
    }
};

TEST_F(EventBannerAndListTest, ABannerOfAComingEventStaysHiddenAndARunningOneFadesInAndCountsToItsEnd) {
    LootAndXp();
    EventBaloon* banner = Banner();
    MoveClockTo(Day(3).AddMinutes(-10));
    // Kept as a copy, so it goes on describing the same event after the clock moves.
    TimedEvent coming = *TimedEventUtil::GetNextEvent();
    ASSERT_EQ(coming.EventType, Type::Xp);
    banner->Setup(coming);
    EXPECT_FALSE(banner->ShouldBeOpen());
    StepSeconds(1.0f);
    // A full second is longer than the wait and the fade together (0.6 seconds), so zero here
    // means that no fade was started, not that one is still pending.
    EXPECT_EQ(Alpha(banner), 0.0f);
    EXPECT_FALSE(banner->IsCounting());
    EXPECT_FALSE(banner->IsShown());

    TimedEvent running = *TimedEventUtil::GetCurrentEvent();
    // The event was fetched ten minutes before its end; the shorter remaining time must come from
    // the clock at the moment of Setup, giving 100 seconds and not 600.
    MoveClockTo(Day(3).AddSeconds(-100));
    banner->Setup(running);
    EXPECT_TRUE(banner->ShouldBeOpen());
    EXPECT_EQ(banner->LabelEventName->Text(), "Event: Double loot");
    EXPECT_EQ(banner->LabelEventMultiplier->Text(), "<EventBannerLoot>2");
    // The fade waits a tenth of a second, then takes half a second.
    Step(1, 0.05f);
    // Two frames of 0.05 seconds use up exactly the tenth of a second of waiting, so alpha must
    // still be zero after them.
    Step(1, 0.05f);
    EXPECT_EQ(Alpha(banner), 0.0f);
    StepSeconds(0.3f);
    EXPECT_GT(Alpha(banner), 0.0f);
    EXPECT_LT(Alpha(banner), 1.0f);
    // With this, 0.8 seconds have passed since Setup, beyond the 0.6 the wait and fade need. It is
    // also less than one second, so the countdown checked below still reads 100.
    StepSeconds(0.4f);
    EXPECT_EQ(Alpha(banner), 1.0f);
    EXPECT_TRUE(banner->IsCounting());
    EXPECT_EQ(banner->LabelEventDate->Text(), Countdown(100, "EventsEnd"));
}

TEST_F(EventBannerAndListTest, ABannerWhoseEventEndsRaisesOnceThenFadesOutASecondLater) {
    EventBaloon* banner = BannerOfAnEventEndingInTwoSeconds();
    // One second in, the fade is complete and half of the event's two seconds are left.
    StepSeconds(1.0f);
    EXPECT_EQ(Alpha(banner), 1.0f);
    EXPECT_EQ(ended, 0);
    // The count ends with the event, two seconds on; the banner stays a second longer.
    StepSeconds(1.5f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Alpha(banner), 1.0f);
    // The refresh found the event over: the banner fades and stops pulsing and counting.
    StepSeconds(1.2f);
    EXPECT_EQ(Alpha(banner), 0.0f);
    EXPECT_FALSE(banner->IsPulsing());
    EXPECT_FALSE(banner->IsCounting());
    EXPECT_FALSE(banner->IsShown());
    // Checked again after the refresh, because refreshing with an event that is already over must
    // not raise the end a second time.
    EXPECT_EQ(ended, 1);
}

TEST_F(EventBannerAndListTest, TheBackgroundPulsesBetweenTheTwoColoursOnlyWhenAsked) {
    LootAndXp();
    // Ten o'clock on the first day is 38 hours from the event's end, so no ending disturbs the
    // colours while they are sampled.
    MoveClockTo(Day(1, 10));
    const struct {
        bool pulse;
        bool moves;
    } cases[] = {{true, true}, {false, false}};
    // Each case gets a fresh banner, so the second one cannot inherit a running tween or a changed
    // colour from the first.
    for (const auto& c : cases) {
        EventBaloon* banner = Banner(c.pulse);
        banner->Setup(*TimedEventUtil::GetCurrentEvent());
        StepSeconds(0.5f);
        const Color half = banner->SpriteBackground->GetColor();
        StepSeconds(0.5f);
        // One second is one full leg of the pulse, from the first colour to the second; the sample
        // half a second later must already have left red again.
        const Color full = banner->SpriteBackground->GetColor();
        StepSeconds(0.5f);
        if (c.moves) {
            EXPECT_NE(half, Blue) << "pulse";
            EXPECT_EQ(full, Red) << "pulse";
            EXPECT_EQ(banner->SpriteArrow->GetColor(), banner->SpriteBackground->GetColor()) << "pulse";
            EXPECT_NE(banner->SpriteBackground->GetColor(), Red) << "pulse: on its way back";
        } else {
            // Without the pulse the background must keep the white it was built with, and not even
            // take FirstColor.
            EXPECT_EQ(full, Color::white) << "no pulse";
            EXPECT_FALSE(banner->IsPulsing()) << "no pulse";
        }
    }
}

TEST_F(EventBannerAndListTest, ALanguageChangeRefreshesAShownBannerAndADisabledOneNoLonger) {
    LootAndXp();
    MoveClockTo(Day(1, 10));
    EventBaloon* banner = Banner();
    banner->Setup(*TimedEventUtil::GetCurrentEvent());
    // The second Setup is deliberate: it must not register the banner with the language event
    // again, which the tween count below would reveal as four instead of two.
    banner->Setup(*TimedEventUtil::GetCurrentEvent());
    // Changing the text alone alters nothing on screen; the label picks it up only when the banner
    // refreshes.
    texts->Data["NameLoot"] = "Doppelte Beute";
    Corvane::Localization::LocalizationUtil::Fonts[EventBaloon::AlagardFont] = "Alagard-de";
    // One refresh makes one pulse and one fade; a banner heard twice would make two of each.
    const int tweens = Platform::Tweening::Tweens::TotalCreated();
    Corvane::Localization::LocalizationUtil::OnLanguageChanged.Call();
    EXPECT_EQ(Platform::Tweening::Tweens::TotalCreated() - tweens, 2);
    EXPECT_EQ(banner->LabelEventName->Text(), "Event: Doppelte Beute");
    EXPECT_EQ(banner->LabelEventName->Font, "Alagard-de");
    EXPECT_EQ(banner->LabelEventDate->Font, "Alagard-de");

    // A disabled banner must stop listening, so after the next language change its label still
    // holds the German name and not the French one.
    banner->GetGameObject()->SetActive(false);
    texts->Data["NameLoot"] = "Double butin";
    Corvane::Localization::LocalizationUtil::OnLanguageChanged.Call();
    EXPECT_EQ(banner->LabelEventName->Text(), "Event: Doppelte Beute");
    Corvane::Localization::LocalizationUtil::Fonts.clear();
}

TEST_F(EventBannerAndListTest, ABannerNamedByIdShowsTheCalendarsEventOfThatIdElseFadesOut) {
    LootAndXp();
    MoveClockTo(Day(1, 10));
    EventBaloon* banner = Banner();
    const TimedEvent running = *TimedEventUtil::GetCurrentEvent();
    // The cast selects the base type's Setup, which takes an id and looks the event up in the
    // calendar instead of receiving the event itself.
    static_cast<Corvane::UI::EventBaloonBase*>(banner)->Setup(running.Id);
    ASSERT_TRUE(banner->Event().has_value());
    EXPECT_EQ(banner->Event()->EndDateTime, Day(3));
    EXPECT_TRUE(banner->IsShown());
    // No event in the calendar has this id, so the banner must drop the event it held and hide,
    // not go on showing the previous one.
    static_cast<Corvane::UI::EventBaloonBase*>(banner)->Setup(999);
    EXPECT_FALSE(banner->Event().has_value());
    EXPECT_FALSE(banner->IsShown());
}

TEST_F(EventBannerAndListTest, ABannerGoneWhileFadingAndCountingIsReachedByNothing) {
    EventBaloon* banner = BannerOfAnEventEndingInTwoSeconds();
    // Half of the fade's waiting time has passed and the countdown is running, so both are pending
    // when the banner is destroyed.
    Step(1, 0.05f);
    Platform::Object::Destroy(banner->GetGameObject());
    // Three seconds pass the event's end at two seconds, so a countdown that outlived the banner
    // would have raised `ended` by now.
    StepSeconds(3.0f);
    EXPECT_EQ(ended, 0);
    // No longer a listener of the language either.
    Corvane::Localization::LocalizationUtil::OnLanguageChanged.Call();
}

TEST_F(EventBannerAndListTest, TheListShowsTheRunningEventFirstThenThreeComingOnesDimmed) {
    LootXpGold();
    MoveClockTo(Day(1, 10));
    EventsPanel* panel = List();
    panel->OpenPanel();
    StepSeconds(0.5f);
    const std::vector<EventItem*> rows = Rows(*panel);
    ASSERT_EQ(rows.size(), 4u);
    // From 10:00 on day 1 to the start of day 3 is 14 + 24 = 38 hours. The running loot ends at
    // the very moment Xp starts, so the first two rows share that figure. Gold starts 48 hours
    // after Xp (86), and the next loot 48 hours after gold (134), when the cycle wraps round.
    const struct {
        Type type;
        bool running;
        int seconds;
    } expected[] = {{Type::DoubleLoot, true, 38 * 3600 - 5}, {Type::Xp, false, 38 * 3600 - 5},
                    {Type::SoftCurrency, false, 86 * 3600 - 5}, {Type::DoubleLoot, false, 134 * 3600 - 5}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const EventItem* row = rows[i];
        ASSERT_TRUE(row->Event.has_value()) << "row " << i;
        EXPECT_EQ(row->Event->EventType, expected[i].type) << "row " << i;
        EXPECT_TRUE(row->GetGameObject()->ActiveSelf()) << "row " << i;
        EXPECT_EQ(row->Widget->Alpha(), 1.0f) << "row " << i;
        // The object's name starts with the row's position padded to two characters, so the names
        // follow the order of the list.
        EXPECT_EQ(row->GetGameObject()->Name().substr(0, 2), Platform::Format::Padded(static_cast<std::int64_t>(i), 2)) << "row " << i;
        const Color shown = expected[i].running ? Label : Halved(Label);
        EXPECT_EQ(row->LabelEventName->GetColor(), shown) << "row " << i;
        EXPECT_EQ(row->TextureEventIcon->GetColor(), shown) << "row " << i;
        const Corvane::Configuration::MiscColorsConfigurationAsset colours;
        // The date label is the exception to the dimming: it takes a configured colour for running
        // or coming events instead of half of its own.
        EXPECT_EQ(row->LabelEventDate->GetColor(), expected[i].running ? colours.StartEventColor : colours.UpcomingEventColor) << "row " << i;
        EXPECT_EQ(row->LabelEventDate->Text(), Countdown(expected[i].seconds, expected[i].running ? "EventsEnd" : "EventsStart"))
            << "row " << i;
    }
    EXPECT_FALSE(panel->NoEventsLabel->ActiveSelf());
}

TEST_F(EventBannerAndListTest, AListThatGetsFewerEventsKeepsItsFirstRowsAndFadesOutTheRest) {
    LootXpGold();
    MoveClockTo(Day(1, 10));
    EventsPanel* panel = List();
    panel->OpenPanel();
    StepSeconds(0.5f);
    ASSERT_EQ(Rows(*panel).size(), 4u);
    const std::vector<EventItem*> before = Rows(*panel);
    // Seven one-day steps without a template after the gold days: ten steps hold three events now.
    TimedEventUtil::Release();
    // The same first three steps as before, so the rows that remain keep their events while only
    // the fourth loses its own.
    Rotation({{Type::DoubleLoot, 3}, {Type::Xp, 2}, {Type::SoftCurrency, 2}, {Type::SpecialShop, 1}, {Type::SpecialShop, 1},
              {Type::SpecialShop, 1}, {Type::SpecialShop, 1}, {Type::SpecialShop, 1}, {Type::SpecialShop, 1}, {Type::SpecialShop, 1}},
             {Type::DoubleLoot, Type::Xp, Type::SoftCurrency});
    // Guards the setup: if the calendar still held a fourth event, the checks on the last row
    // would say nothing about shrinking.
    ASSERT_EQ(TimedEventUtil::GetNextEvents(4, true).size(), 3u);
    panel->SetupEvents(false);
    StepSeconds(0.5f);
    const std::vector<EventItem*> after = Rows(*panel);
    // Compares pointers, so it proves that the row objects themselves are reused in place and that
    // the surplus row stays in the list instead of being removed.
    ASSERT_EQ(after, before);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(after[i]->GetGameObject()->ActiveSelf()) << "row " << i;
    EXPECT_EQ(after[0]->Event->EventType, Type::DoubleLoot);
    EXPECT_EQ(after[1]->Event->EventType, Type::Xp);
    EXPECT_FALSE(after[3]->Event.has_value());
    // Inactive only once its fade has run, which is why half a second is stepped before looking.
    EXPECT_FALSE(after[3]->GetGameObject()->ActiveSelf());
}

TEST_F(EventBannerAndListTest, AnEmptyCalendarShowsTheNoEventsLine) {
    // The rotation does have a step, but its type has no template, and a step without a template
    // yields no event.
    Rotation({{Type::Xp, 2}}, {});
    MoveClockTo(Day(1, 10));
    EventsPanel* panel = List();
    panel->OpenPanel();
    StepSeconds(0.5f);
    EXPECT_TRUE(Rows(*panel).empty());
    EXPECT_TRUE(panel->NoEventsLabel->ActiveSelf());
}

TEST_F(EventBannerAndListTest, RedrawingAComingRowKeepsItsColoursAtHalfTheStoredOnes) {
    LootXpGold();
    MoveClockTo(Day(1, 10));
    EventsPanel* panel = List();
    panel->OpenPanel();
    StepSeconds(0.5f);
    EventItem* coming = Rows(*panel)[1];
    // Opening the list has already dimmed the row once. If each Set halved the current colour, red
    // would fall from 0.4 to 0.05 here; it stays at 0.4 because the dimming starts from the stored
    // colour.
    for (int i = 0; i < 3; ++i) coming->Set();
    EXPECT_EQ(coming->LabelEventName->GetColor(), Halved(Label));
    EXPECT_EQ(coming->LabelEventDescription->GetColor(), Halved(Label));
    // Disabled, the row gets its own colours back.
    coming->GetGameObject()->SetActive(false);
    EXPECT_EQ(coming->LabelEventName->GetColor(), Label);
}

TEST_F(EventBannerAndListTest, ARunningRowWhoseEventEndsFadesOutAndTheListIsRebuilt) {
    LootXpGold();
    MoveClockTo(Day(3).AddSeconds(-1));
    EventsPanel* panel = List();
    panel->OpenPanel();
    StepSeconds(0.5f);
    ASSERT_EQ(Rows(*panel)[0]->Event->EventType, Type::DoubleLoot);
    // Long enough for the remaining half second of the event, the row's fade and the rebuild that
    // follows it.
    StepSeconds(4.0f);
    const std::vector<EventItem*> rows = Rows(*panel);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0]->Event->EventType, Type::Xp);
    EXPECT_TRUE(rows[0]->GetGameObject()->ActiveSelf());
    // Xp was a dimmed, coming row before; now that it runs it must show the full colour, even if
    // the row object was used for another state earlier.
    EXPECT_EQ(rows[0]->LabelEventName->GetColor(), Label);
}

TEST_F(EventBannerAndListTest, ARowGoneWhileItsCountdownRunsIsReachedByNothing) {
    LootXpGold();
    MoveClockTo(Day(3).AddSeconds(-1));
    EventsPanel* panel = List();
    panel->OpenPanel();
    StepSeconds(0.2f);
    EventItem* first = Rows(*panel)[0];
    // Destroyed with about 0.8 seconds of its countdown left, so the end falls due while the row
    // no longer exists.
    Platform::Object::Destroy(first->GetGameObject());
    StepSeconds(4.0f);
    // The place is still there but empty, and Xp is still second: with its row gone, the ending
    // caused no rebuild.
    EXPECT_EQ(Rows(*panel)[0], nullptr);
    EXPECT_EQ(Rows(*panel)[1]->Event->EventType, Type::Xp);
}

TEST_F(EventBannerAndListTest, TheClosedListDeactivatesItsRowsAndOnlyOnePanelIsTheInstance) {
    LootXpGold();
    MoveClockTo(Day(1, 10));
    EventsPanel* panel = List();
    EXPECT_EQ(EventsPanel::Instance(), panel);
    panel->OpenPanel();
    StepSeconds(0.5f);
    panel->ClosePanel();
    StepSeconds(0.5f);
    // Closing keeps the rows in the list for the next opening and only deactivates them, so the
    // pointers are still valid here.
    for (EventItem* row : Rows(*panel)) EXPECT_FALSE(row->GetGameObject()->ActiveSelf());
    Platform::Object::Destroy(panel->GetGameObject());
    Step();
    EXPECT_EQ(EventsPanel::Instance(), nullptr);
}

TEST_F(EventBannerAndListTest, AnEventsButtonWhoseEventEndsShowsNothingUntilEnabledAgain) {
    LootAndXp();
    MoveClockTo(Day(3).AddSeconds(-2));
    GameObject* object = GameObject::Create("EventsButton");
    // Created inactive so that the label is assigned before the button is first enabled, when it
    // looks up its event.
    object->SetActive(false);
    auto* button = object->AddComponent<EventsButton>();
    button->LabelEventDate = object->AddComponent<Platform::UI::Label>();
    object->SetActive(true);
    Step();
    EXPECT_EQ(button->LabelEventDate->Text(), Countdown(2, "EventsEnd"));
    StepSeconds(5.0f);
    // The label is cleared, yet the button keeps the event that has ended; it does not move on to
    // Xp by itself.
    EXPECT_EQ(button->LabelEventDate->Text(), "");
    ASSERT_TRUE(button->Event.has_value());
    EXPECT_EQ(button->Event->EventType, Type::DoubleLoot);
    object->SetActive(false);
    // Enabling is what makes the button ask the calendar again, and by now Xp is the running
    // event.
    object->SetActive(true);
    Step();
    EXPECT_EQ(button->Event->EventType, Type::Xp);
    EXPECT_FALSE(button->LabelEventDate->Text().empty());
}

TEST_F(EventBannerAndListTest, AnEventsButtonGoneWhileItWaitsIsReachedByNothing) {
    LootAndXp();
    MoveClockTo(Day(3).AddSeconds(-1));
    GameObject* object = GameObject::Create("EventsButton");
    auto* button = object->AddComponent<EventsButton>();
    // The label lives on an object of its own, so it outlasts the button and can still be read at
    // the end.
    auto* label = GameObject::Create("Label")->AddComponent<Platform::UI::Label>();
    button->LabelEventDate = label;
    Step();
    // The event ended one second in, so the button is destroyed after its countdown, during the
    // wait that follows.
    StepSeconds(2.2f);
    Platform::Object::Destroy(object);
    StepSeconds(3.0f);
    EXPECT_EQ(label->Text(), "");
}

}  // namespace
