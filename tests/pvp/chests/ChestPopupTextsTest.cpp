// What the chest popup says of a chest: its contents, the skip button's text, the notice after a
// video, and the day's videos starting again on a new server day.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/localization/LocalizationUtil.h"
#include "net/records/pvp/MultiplayerData.h"
#include "platform/time/DateTime.h"
#include "pvp/config/MultiplayerConfiguration.h"
#include "pvp/team/chests/ChestGUIUtil.h"

namespace {

using Corvane::Multiplayer::ChestGUIUtil;

// Installs a small text table as the static LocalizationUtil::Main, so the expected strings depend
// on the entries here and not on the game's own texts. The functions under test look their words
// up there when they are called.
class ChestPopupTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto texts = std::make_shared<Corvane::Localization::LocalizationManager>();
        // Singular and plural are separate entries, and {0} and {1} mark where values go in.
        // Changing a word here changes the expected strings below.
        texts->Data = {{"GenericFormationSingularKey", "formation"}, {"GenericFormationPluralKey", "formations"},
                       {"GenericMinionSingularKey", "minion"},       {"GenericMinionPluralKey", "minions"},
                       {"GenericAndKey", "and"},                     {"ContainsFormationKey", "Contains {0}"},
                       {"GenericOpenKey", "Open"},                   {"FormatSkipXKey", "Skip {0}"},
                       {"TimeMinuteSuffixKey", "m"},                 {"TimeHourSuffixKey", "h"},
                       {"CageCooldownReducedWarning", "{0}{1} saved"}};
        Corvane::Localization::LocalizationUtil::Main = texts;
    }
    // Main is static and would carry this table into tests of other fixtures.
    void TearDown() override { Corvane::Localization::LocalizationUtil::Main = nullptr; }
};

// A count of 0 drops its noun and the joining "and" with it. With both at 0 the template is still
// filled, with empty text, which is why the last case ends in a space.
TEST_F(ChestPopupTextsTest, TheContentsNameFormationsThenMinionsInTheirNumber) {
    struct Case {
        int formations;
        int minions;
        const char* text;
    };
    for (const Case& c : {Case{1, 3, "Contains 1 formation and 3 minions"}, Case{2, 1, "Contains 2 formations and 1 minion"},
                          Case{1, 0, "Contains 1 formation"}, Case{0, 2, "Contains 2 minions"}, Case{0, 0, "Contains "}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ChestGUIUtil::ContentsText(c.formations, c.minions), c.text);
    }
}

// The comparison is strict: 299 seconds are less than the 300 a video removes and give "Open",
// while 300 give "Skip 5". The number is what one video saves, 300 / 60, so 4,000 seconds left
// show the same 5.
TEST_F(ChestPopupTextsTest, TheSkipButtonOpensWhenOneVideoEndsTheWait) {
    Corvane::Multiplayer::MultiplayerConfiguration config;
    config.SecondsToReducePerVideo = 300;
    EXPECT_EQ(ChestGUIUtil::SkipTimeText(100, config), "Open");
    EXPECT_EQ(ChestGUIUtil::SkipTimeText(299, config), "Open");
    // The duration's unit suffixes come from the game's text hook, which this test does not install.
    EXPECT_EQ(ChestGUIUtil::SkipTimeText(300, config), "Skip 5");
    EXPECT_EQ(ChestGUIUtil::SkipTimeText(4000, config), "Skip 5");
}

// The seconds are divided by 60 and never turned into hours: 5,400 gives 90m and 7,200 gives 120m.
// {0} takes the number and {1} the minute suffix.
TEST_F(ChestPopupTextsTest, TheNoticeAfterAVideoCountsWholeMinutes) {
    Corvane::Multiplayer::MultiplayerConfiguration config;
    struct Case {
        int seconds;
        const char* text;
    };
    for (const Case& c : {Case{300, "5m saved"}, Case{1800, "30m saved"}, Case{5400, "90m saved"}, Case{7200, "120m saved"}}) {
        SCOPED_TRACE(c.seconds);
        config.SecondsToReducePerVideo = c.seconds;
        EXPECT_EQ(ChestGUIUtil::ReducedCooldownWarning(config), c.text);
    }
}

// The calendar day decides, not the hours gone by. A video at 00:30 is seven and a half hours old
// and keeps the count at 5; one at 23:59 the day before is barely half an hour older and sets it
// to 0. A default date, for a player who never watched, also falls on another day.
TEST_F(ChestPopupTextsTest, TheDaysVideosStartAgainOnANewServerDay) {
    const Platform::DateTime morning(2026, 5, 2, 8, 0, 0, Platform::DateTimeKind::Utc);
    struct Case {
        const char* name;
        Platform::DateTime lastVideo;
        int countAfter;
    };
    for (const Case& c : {Case{"earlier the same day", Platform::DateTime(2026, 5, 2, 0, 30, 0, Platform::DateTimeKind::Utc), 5},
                          Case{"late the day before", Platform::DateTime(2026, 5, 1, 23, 59, 0, Platform::DateTimeKind::Utc), 0},
                          Case{"never", Platform::DateTime(), 0}}) {
        SCOPED_TRACE(c.name);
        POCO::Multiplayer::MultiplayerData data;
        data.WatchedVideoCount = 5;
        data.LastWatchedVideo = c.lastVideo;
        ChestGUIUtil::ResetDailyVideos(data, morning);
        EXPECT_EQ(data.WatchedVideoCount, c.countAfter);
    }
}

}  // namespace
