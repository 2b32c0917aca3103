// Playthroughs: open windows, unlock rules, the offered list and the current playthrough, the
// watcher, and the slots of timed levels with their worked example.

#include <gtest/gtest.h>

#include "core/registry/Alias.h"
#include "core/registry/IServerClock.h"
#include "core/registry/LocalPrefsUtils.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/PlaythroughClientUtil.h"
#include "player/helpers/PlaythroughUtil.h"
#include "support/EngineFixture.h"

using Corvane::Players::Playthrough;
using Corvane::Players::PlaythroughClientUtil;
using Corvane::Players::PlaythroughUtil;
using Platform::DateTime;
using Platform::DateTimeKind;

namespace {

// Stands in for the server's clock with a time that does not move by itself. It is a component so
// that it can live on a game object, and it implements IServerClock so that it can be registered
// under that interface.
class FixedClock : public Platform::Component, public Corvane::Util::IServerClock {
public:
    DateTime Now{2026, 12, 24, 10, 0, 0, DateTimeKind::Utc};
    DateTime ServerDateSkewed() const override { return Now; }
};

// Builds a record of one level played at one moment, the two values that the slot check needs.
std::shared_ptr<POCO::Player::PlayedLevel> Played(int id, DateTime when) {
    auto p = std::make_shared<POCO::Player::PlayedLevel>();
    p->LevelId = id;
    p->LastTimePlayed = when;
    return p;
}

TEST(PlaythroughUtilTest, DailySlotsAnchoredAtTheWeeklyMaintenance) {
    // Thursday 24 December 2026, 10:00; maintenance on Tuesdays at 06:00; one slot a day.
    const DateTime now(2026, 12, 24, 10, 0, 0, DateTimeKind::Utc);
    // From Thursday the 24th the next Tuesday is five days ahead, the 29th, at the hour given.
    const DateTime maintenance = PlaythroughUtil::GetNextMaintenanceDate(now, Platform::DayOfWeek::Tuesday, 6);
    EXPECT_EQ(maintenance, DateTime(2026, 12, 29, 6, 0, 0, DateTimeKind::Utc));
    // Daily slots lie whole steps of 1440 minutes before the maintenance. Back from 29 December
    // 06:00 they fall on the 28th, 27th, 26th and 25th; the one on the 25th is the first after
    // now.
    EXPECT_EQ(PlaythroughUtil::GetNextPlaythroughLevelTime(1440, now, maintenance),
              DateTime(2026, 12, 25, 6, 0, 0, DateTimeKind::Utc));
    // The last slot is one step before the next one: 25 December 06:00 less a day is the 24th at
    // 06:00, four hours before now.
    EXPECT_EQ(PlaythroughUtil::GetLastPlaythroughLevelTime(1440, now, maintenance),
              DateTime(2026, 12, 24, 6, 0, 0, DateTimeKind::Utc));
    struct Row {
        DateTime LastPlayed;
        bool Played;
    };
    // The current slot began at 06:00. A play at 07:00 counts, one at 05:00 belongs to the slot
    // before, and one at exactly 06:00 does not count, so the comparison is strict.
    const Row rows[] = {{DateTime(2026, 12, 24, 7, 0, 0, DateTimeKind::Utc), true},
                        {DateTime(2026, 12, 24, 5, 0, 0, DateTimeKind::Utc), false},
                        {DateTime(2026, 12, 24, 6, 0, 0, DateTimeKind::Utc), false}};
    for (const Row& row : rows) {
        EXPECT_EQ(PlaythroughUtil::HasAlreadyPlayedPlaythroughLevel(9, 1440, now, maintenance, {Played(9, row.LastPlayed)}),
                  row.Played)
            << row.LastPlayed.Ticks();
    }
    // A level without any record counts as not played.
    EXPECT_FALSE(PlaythroughUtil::HasAlreadyPlayedPlaythroughLevel(9, 1440, now, maintenance, {}));
    // A null record is accepted and gives a fixed date of 2000 ticks, far before any real play.
    EXPECT_EQ(PlaythroughUtil::GetLastTimePlayedPlaythroughLevel(nullptr).Ticks(), 2000);
}

TEST(PlaythroughUtilTest, OnTheMaintenanceDayBeforeItsHourTheNextIsAWeekAhead) {
    const DateTime tuesdayMorning(2026, 12, 29, 4, 0, 0, DateTimeKind::Utc);
    // At 04:00 on the maintenance day its hour is still to come, yet the date returned is the
    // following Tuesday, 5 January.
    const DateTime maintenance = PlaythroughUtil::GetNextMaintenanceDate(tuesdayMorning, Platform::DayOfWeek::Tuesday, 6);
    EXPECT_EQ(maintenance, DateTime(2027, 1, 5, 6, 0, 0, DateTimeKind::Utc));
    // The later anchor does not move the daily slots: seven steps of a day back from 5 January
    // 06:00 is 29 December 06:00, two hours after now.
    EXPECT_EQ(PlaythroughUtil::GetNextPlaythroughLevelTime(1440, tuesdayMorning, maintenance),
              DateTime(2026, 12, 29, 6, 0, 0, DateTimeKind::Utc));
    // An untimed level: the server time itself, and played only when played after it.
    EXPECT_EQ(PlaythroughUtil::GetNextPlaythroughLevelTime(0, tuesdayMorning, maintenance), tuesdayMorning);
}

// Gives the static playthrough helper a clock, a player, the windows and the presentation entries.
// These statics outlive a single test, so TearDown has to clear them.
class PlaythroughClientTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Platform::PlayerPrefs::SetStore(nullptr);
        clock = Platform::GameObject::Create("GameManager")->AddComponent<FixedClock>();
        // Registered under the interface, so code that asks for the server's clock gets this one
        // until Alias is released.
        Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Set(clock);
        handler = Platform::GameObject::Create("PlayerHandler")->AddComponent<Corvane::Players::PlayerHandler>();
        auto info = std::make_shared<POCO::Playthrough::PlaythroughInfo>();
        info->PlaythroughConfigs.emplace();
        // The gaps matter: 5 has no config at all, and 9 has a config but no entry in the
        // Playthroughs below. The tests use both as cases of an index that cannot be offered.
        for (int index : {0, 1, 2, 3, 7, 9}) {
            auto config = std::make_shared<POCO::Playthrough::PlaythroughConfig>();
            config->Index = index;
            info->PlaythroughConfigs->push_back(config);
        }
        // A limited window that is closed: no dates form no window.
        auto closed = std::make_shared<POCO::Playthrough::PlaythroughConfig>();
        closed->Index = 4;
        closed->IsLimited = true;
        info->PlaythroughConfigs->push_back(closed);
        PlaythroughClientUtil::PlaythroughInfo = info;
        PlaythroughClientUtil::Playthroughs = {{0, "Main", ""}, {1, "Second", ""}, {2, "Never", ""},
                                               {3, "Third", ""}, {4, "Closed", ""}, {7, "Heroic", ""}};
    }
    void TearDown() override {
        PlaythroughClientUtil::Release();
        EngineFixture::TearDown();
        Corvane::Util::Alias::Release();
        Platform::PlayerPrefs::SetStore(nullptr);
        Corvane::Players::PlayerHandler::SetUniqueDeviceId("");
    }
    // Reduces a list to its indexes in order, so a comparison shows both which playthroughs are
    // offered and how they are sorted.
    static std::vector<int> Indexes(const PlaythroughClientUtil::PlaythroughList& list) {
        std::vector<int> indexes;
        for (const auto& p : list) indexes.push_back(p.Index);
        return indexes;
    }

    // Both pointers only borrow: the components belong to the game objects made in SetUp.
    FixedClock* clock = nullptr;
    Corvane::Players::PlayerHandler* handler = nullptr;
};

TEST_F(PlaythroughClientTest, TheOfferedListFollowsWindowsUnlockRulesAndEntries) {
    // A new player is offered only the main playthrough, although six others have a config.
    EXPECT_EQ(Indexes(PlaythroughClientUtil::SetupAvailablePlaythroughs()), (std::vector<int>{0}));
    // Progression, a boss with a rank and the tutorial's answer change together, so the next list
    // proves their joint effect and not which of them opens which index.
    handler->Player->Progression = {46};
    auto boss = std::make_shared<Corvane::Players::Player::Boss>();
    boss->Rank = 1;
    handler->Player->Bosses = {boss};
    PlaythroughClientUtil::PlaythroughTutorialPlayed = [] { return true; };
    // 2 is never offered, 4 is closed, 9 has no presentation entry.
    EXPECT_EQ(Indexes(PlaythroughClientUtil::SetupAvailablePlaythroughs()), (std::vector<int>{0, 1, 3, 7}));
    EXPECT_EQ(PlaythroughClientUtil::GetConfig(4)->IsLimited, true);
    EXPECT_EQ(PlaythroughClientUtil::GetConfig(5), nullptr);
    // Index 2 has both a config and an entry, but the lookup finds only what is offered, so it
    // gives null.
    EXPECT_EQ(PlaythroughClientUtil::GetPlaythrough(2), nullptr);
    EXPECT_FALSE(PlaythroughClientUtil::IsPlaythroughAvailable(2));
    // The player's flag alone makes 2 available, with no new list built in between. Index 4 stays
    // unavailable, because its window is closed.
    handler->Player->FinishedPlaythroughTutorial = true;
    EXPECT_TRUE(PlaythroughClientUtil::IsPlaythroughAvailable(2));
    EXPECT_FALSE(PlaythroughClientUtil::IsPlaythroughAvailable(4));
}

// Mend: before any list is built there is no playthrough to read; the answer is 0, not a crash.
TEST_F(PlaythroughClientTest, BeforeAnyListTheCurrentIndexIsTheFirst) {
    EXPECT_EQ(PlaythroughClientUtil::GetCurrentPlaythroughIndex(), 0);
    EXPECT_EQ(PlaythroughClientUtil::CurrentPlaythrough(), nullptr);
}

TEST_F(PlaythroughClientTest, AStoredIndexNotOfferedFallsBackToTheFirstOnce) {
    int changes = 0;
    // The event is given the address of the listener, so the counter has to stay in place while
    // the event can still fire.
    struct Counter {
        int* Count;
        void operator()() const { ++*Count; }
    } counter{&changes};
    PlaythroughClientUtil::OnChangePlayThroughIndex.Register(&counter);
    // Index 5 has no config and so can never be in the list that Setup builds.
    Corvane::Utils::LocalPrefsUtils::SetPlaythrough(5);
    PlaythroughClientUtil::Setup();
    EXPECT_EQ(PlaythroughClientUtil::GetCurrentPlaythroughIndex(), 0);
    // The fallback is also written back to the preferences, so the missing index is not met again
    // on the next read.
    EXPECT_EQ(Corvane::Utils::LocalPrefsUtils::GetPlaythrough(), 0);
    EXPECT_EQ(changes, 1);
    // A second read finds a valid index and must not report another change.
    EXPECT_EQ(PlaythroughClientUtil::GetCurrentPlaythroughIndex(), 0);
    EXPECT_EQ(changes, 1);
    // A switch to an index not offered stores it and leaves no current playthrough.
    PlaythroughClientUtil::ChangePlaythrough(3);
    EXPECT_EQ(PlaythroughClientUtil::CurrentPlaythrough(), nullptr);
    EXPECT_EQ(Corvane::Utils::LocalPrefsUtils::GetPlaythrough(), 3);
    // The change is reported even though no current playthrough results, so a listener has to
    // expect a null one.
    EXPECT_EQ(changes, 2);
}

TEST_F(PlaythroughClientTest, TheWatcherReportsAChangedListWithThePreviousOne) {
    std::vector<std::vector<int>> reported;
    struct Listener {
        std::vector<std::vector<int>>* Reported;
        void operator()(const PlaythroughClientUtil::PlaythroughList& previous) const {
            std::vector<int> indexes;
            for (const auto& p : previous) indexes.push_back(p.Index);
            Reported->push_back(indexes);
        }
    } listener{&reported};
    PlaythroughClientUtil::OnPlaythroughsChanged.Register(&listener);
    PlaythroughClientUtil::Setup();
    PlaythroughClientUtil::StartWatcher();
    // The watcher gets time to run while the list stays the same; a report here would mean that it
    // fires without a change.
    Step(40);
    EXPECT_TRUE(reported.empty());
    handler->Player->Progression = {46};
    // The new progression reaches the list only through Setup. The watcher then sees a list that
    // differs from the one it knew.
    PlaythroughClientUtil::Setup();
    Step(40);
    ASSERT_EQ(reported.size(), 1u);
    // The listener receives the list from before the change, which held only 0; the new one is
    // read from the helper.
    EXPECT_EQ(reported[0], std::vector<int>{0});
    // The list now shrinks again, a change that a running watcher would report, so the unchanged
    // count proves that it has stopped.
    PlaythroughClientUtil::StopWatcher();
    handler->Player->Progression = {};
    PlaythroughClientUtil::Setup();
    Step(40);
    EXPECT_EQ(reported.size(), 1u);
}

TEST(PlaythroughListTest, ListsDifferByIndexesNotOrder) {
    const PlaythroughClientUtil::PlaythroughList a = {{0, "", ""}, {1, "", ""}};
    const PlaythroughClientUtil::PlaythroughList reversed = {{1, "", ""}, {0, "", ""}};
    // As long as the first list but with 3 in place of 1, so comparing sizes alone would miss the
    // difference.
    const PlaythroughClientUtil::PlaythroughList swapped = {{0, "", ""}, {3, "", ""}};
    EXPECT_FALSE(PlaythroughClientUtil::ArePlaythroughsDifferent(a, reversed));
    EXPECT_TRUE(PlaythroughClientUtil::ArePlaythroughsDifferent(a, swapped));
    EXPECT_TRUE(PlaythroughClientUtil::ArePlaythroughsDifferent(a, {{0, "", ""}}));
    std::vector<int> gone;
    // The action runs for entries of the first list that the second lacks. Here that is 1; the 3
    // found only in the second list is not passed.
    PlaythroughClientUtil::CompareTwoPlaythroughsAndAct(a, swapped, [&](const Playthrough& p) { gone.push_back(p.Index); });
    EXPECT_EQ(gone, std::vector<int>{1});
}

}  // namespace
