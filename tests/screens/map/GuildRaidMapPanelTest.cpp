// The guild raid map's panel: which raid level it shows, and its play button's way into the level
// through the power-up popup and the guild's start of the level, remembering the level played.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/registry/LocalPrefsUtils.h"
#include "core/registry/ScopedSlot.h"
#include "level/flow/HolderAssetRows.h"
#include "level/flow/scene/LevelManager.h"
#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"
#include "platform/storage/PlayerPrefs.h"
#include "screens/map/entry/IGuildRaidEntry.h"
#include "screens/map/worldmap/GuildRaidMapPanel.h"
#include "support/MapScreenFixture.h"
#include "support/RecordingLevelEntryPopups.h"
#include "ui/CVUIStateMachine.h"

namespace {

using Corvane::GUI::WorldMap::GuildRaidMapPanel;
using Corvane::Level::LevelManager;
using Corvane::Utils::LocalPrefsUtils;

// Stands in for the guild's side of starting a raid level. It notes the level id and keeps the
// callback without calling it, so a test decides when, or whether, the guild's start goes through.
// The other arguments are ignored.
class RecordingGuildStarts final : public Corvane::GUI::Entry::IGuildRaidEntry {
public:
    std::vector<int> LevelIds;
    std::vector<std::function<void()>> Started;
    void StartPlayGuildRaid(int levelId, int, const std::vector<int>&, int, std::function<void()> started) override {
        LevelIds.push_back(levelId);
        Started.push_back(std::move(started));
    }
};

Corvane::Level::Level RaidLevel(int id, bool active = true) {
    Corvane::Level::Level level;
    level.Id = id;
    level.IsActive = active;
    level.PlayThroughIndex = 2;
    return level;
}

// Builds two raid locations, puts recorders in the slots for the entry popups and the guild, and
// opens the real panel against them. A play runs from PlayButton to a recorded popup request, from
// the test's answer to a recorded guild start, and from that callback to the game scene. Each
// stage waits for the test, so it can cancel or destroy the panel in between.
class GuildRaidMapPanelTest : public TestSupport::MapScreenFixture {
protected:
    void SetUp() override {
        MapScreenFixture::SetUp();
        // Starts the test without stored values, which the cancel test needs to show that no key
        // was written.
        Platform::PlayerPrefs::SetStore(nullptr);
        handler->Player->SetCurrentBoss(boss);
        holder = Platform::GameObject::Create("Holder")->AddComponent<Corvane::Utils::ConfigAssetHolder>();
        Corvane::Util::Alias::Holder = Platform::ObjectRef<Corvane::Utils::ConfigAssetHolder>(holder);
        Corvane::Level::LocationAsset first;
        first.Id = 91;
        first.HasGuildRaidLevel = true;
        // An inactive raid level and a level outside the raid ids are not offered.
        first.Levels = {RaidLevel(10001), RaidLevel(10009, false), RaidLevel(7)};
        Corvane::Level::LocationAsset second;
        second.Id = 92;
        second.HasGuildRaidLevel = true;
        second.Levels = {RaidLevel(10002)};
        // Of the four levels given, two count as raid levels: 10001 at index 0 from location 91,
        // and 10002 at index 1 from location 92. The tests below rely on these indexes.
        holder->Edit<Corvane::Level::Slots::GuildRaidLevels>() = {first, second};
        popupsSlot.emplace(Corvane::GUI::Entry::ILevelEntryPopups::Current, &popups);
        guildSlot.emplace(Corvane::GUI::Entry::IGuildRaidEntry::Current, &guild);
        Platform::GameObject::Create("StateMachine")->AddComponent<Corvane::UI::CVUIStateMachine>();
        // The panel comes last, once the holder, the recorders and the state machine it works with
        // are in place.
        panel = Platform::GameObject::Create("GuildRaidMap")->AddComponent<GuildRaidMapPanel>();
    }
    void TearDown() override {
        // The slots point at recorders owned by this fixture, and the current level and location
        // at rows in the holder. They are cleared before the base teardown so that nothing global
        // still refers to them.
        popupsSlot.reset();
        guildSlot.reset();
        LevelManager::CurrentLevel = nullptr;
        LevelManager::CurrentLocation = nullptr;
        Corvane::Util::Alias::Holder = {};
        Platform::PlayerPrefs::Release();
        MapScreenFixture::TearDown();
    }
    // Gives -1 when no level is current, a value none of the levels here uses, so a missing level
    // shows up as a plain mismatch.
    int ShownId() const { return LevelManager::CurrentLevel.Get() != nullptr ? LevelManager::CurrentLevel.Get()->Id : -1; }
    // The change of scene is recognised by the state's name in the log, so renaming the state or
    // dropping that message breaks these checks.
    bool GameSceneRequested() const { return Platform::LogSink::Contains("GameSceneState"); }

    Corvane::Utils::ConfigAssetHolder* holder = nullptr;
    TestSupport::RecordingLevelEntryPopups popups;
    std::optional<Corvane::Util::ScopedSlot<Corvane::GUI::Entry::ILevelEntryPopups*>> popupsSlot;
    RecordingGuildStarts guild;
    std::optional<Corvane::Util::ScopedSlot<Corvane::GUI::Entry::IGuildRaidEntry*>> guildSlot;
    GuildRaidMapPanel* panel = nullptr;
};

TEST_F(GuildRaidMapPanelTest, TheRaidLevelsAreTheActiveGuildRaidLevelsOfEveryRaidLocationInOrder) {
    const auto levels = GuildRaidMapPanel::RaidLevels();
    ASSERT_EQ(levels.size(), 2u);
    // Each entry pairs a level with its own location, which the panel needs because its index runs
    // across both locations.
    EXPECT_EQ(levels[0].Level->Id, 10001);
    EXPECT_EQ(levels[0].Location->Id, 91);
    EXPECT_EQ(levels[1].Level->Id, 10002);
    EXPECT_EQ(levels[1].Location->Id, 92);
}

TEST_F(GuildRaidMapPanelTest, TheMapOpensOnTheLastRaidLevelPlayedWhileItIsOneOfThem) {
    struct Case {
        int stored;
        bool set;
        int shownId;
        int location;
    };
    // Nothing stored yet reads -1; a stored index past the levels (the wrap's count) shows the first.
    for (const Case c : {Case{0, false, 10001, 91}, Case{1, true, 10002, 92}, Case{0, true, 10001, 91}, Case{2, true, 10001, 91},
                         Case{-1, true, 10001, 91}}) {
        // The store is emptied for each case, so an unset case does not read the value left by the
        // one before it.
        Platform::PlayerPrefs::SetStore(nullptr);
        if (c.set) LocalPrefsUtils::SetLastGuildRaidLevel(c.stored);
        // The same panel is opened again for each case, so it must read the stored index on each
        // opening. Stored 1 shows 10002, while 2 is past the two levels and falls back to index 0,
        // level 10001.
        panel->StartOpeningPanel();
        EXPECT_EQ(ShownId(), c.shownId) << "stored " << c.stored << (c.set ? "" : " (unset)");
        ASSERT_NE(LevelManager::CurrentLocation.Get(), nullptr);
        EXPECT_EQ(LevelManager::CurrentLocation.Get()->Id, c.location);
    }
    // The first level is the fallback only if there is one. With a count of zero the result is -1,
    // so callers must not use it as an index unchecked.
    EXPECT_EQ(GuildRaidMapPanel::ShownIndex(0, 0), -1) << "no raid level shows none";
}

TEST_F(GuildRaidMapPanelTest, PlayAsksForPowerUpsThenStartsTheShownLevelForTheGuildAndRemembersIt) {
    LocalPrefsUtils::SetLastGuildRaidLevel(1);
    panel->StartOpeningPanel();
    panel->PlayButton();
    panel->PlayButton();
    ASSERT_EQ(popups.PowerUps.size(), 1u) << "a second tap while the popup is open opens no second one";
    EXPECT_TRUE(guild.LevelIds.empty());
    // Plays the part of the player confirming the popup with no power-ups chosen. Until this call
    // the guild has been asked for nothing.
    popups.PowerUps[0](true, {});
    ASSERT_EQ(guild.LevelIds, (std::vector<int>{10002}));
    // The stored value is the level's index in the raid list, 1, and not its id, 10002. It is what
    // the map reads to choose the level on its next opening.
    EXPECT_EQ(Platform::PlayerPrefs::GetInt("LastGuildRaidLevelPlayed", -1), 1);
    EXPECT_EQ(transport->SentCount(), 0u) << "a guild raid level is not opened as a campaign level";
    EXPECT_FALSE(GameSceneRequested()) << "the level waits for the guild's start";
    // Runs the callback the panel handed to the guild. The scene is requested from there, not when
    // the popup is confirmed.
    guild.Started[0]();
    EXPECT_TRUE(GameSceneRequested());
}

TEST_F(GuildRaidMapPanelTest, ACancelledPopupStartsNothingAndRemembersNothing) {
    panel->StartOpeningPanel();
    panel->PlayButton();
    ASSERT_EQ(popups.PowerUps.size(), 1u);
    popups.PowerUps[0](false, {});
    EXPECT_TRUE(guild.LevelIds.empty());
    // The key must be absent altogether. Opening the map on the first level by default must not
    // count as having played it.
    EXPECT_FALSE(Platform::PlayerPrefs::HasKey("LastGuildRaidLevelPlayed"));
    panel->PlayButton();
    // The guard against a second tap has to be lifted by the cancel, or the button would stay dead
    // for as long as this panel is open.
    EXPECT_EQ(popups.PowerUps.size(), 2u) << "after a cancel the play button opens the popup again";
}

TEST_F(GuildRaidMapPanelTest, APanelGoneWhileThePopupOrTheGuildsStartIsPendingIsNeverReached) {
    panel->StartOpeningPanel();
    panel->PlayButton();
    ASSERT_EQ(popups.PowerUps.size(), 1u);
    Platform::Object::Destroy(panel->GetGameObject());
    Step();
    // The popup's answer outlives the panel that asked for it. Confirming it now must neither
    // reach the destroyed panel nor ask the guild to start a level.
    popups.PowerUps[0](true, {});
    EXPECT_TRUE(guild.LevelIds.empty()) << "a panel gone before the popup answered starts nothing";

    auto* second = Platform::GameObject::Create("GuildRaidMap")->AddComponent<GuildRaidMapPanel>();
    second->StartOpeningPanel();
    second->PlayButton();
    // The recorder still holds the first panel's request, so the second panel's is at index 1. The
    // guild's list was empty until now, so its callback is at index 0.
    popups.PowerUps[1](true, {});
    ASSERT_EQ(guild.Started.size(), 1u);
    Platform::Object::Destroy(second->GetGameObject());
    Step();
    // The guild's start arrives after the second panel is gone. The callback itself is still valid
    // to call, but it must not request the scene.
    guild.Started[0]();
    EXPECT_FALSE(GameSceneRequested()) << "a panel gone before the guild took the start opens no level";
}

}  // namespace
