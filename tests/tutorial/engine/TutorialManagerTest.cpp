/*
 * Checks how the tutorial manager keeps its unlock flags, the current tutorial of each family and
 * the one template load that may be under way. Flags go up in two ways: from a player's finished
 * tutorials, read directly or at the first load after `ListenForPlayer`, and from `RunTutorial`,
 * which raises those of the kind asked for. `HasBeenPlayed` reads the flags back for the
 * single-player kinds, but looks multiplayer tutorials up in the current player's list. Tests that
 * need a load to stay open install held content and take it out again at their end; others find
 * the asset's name in the error log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "support/EngineFixture.h"
#include "support/HeldTemplateContent.h"
#include "platform/storage/PlayerPrefs.h"
#include "tutorial/engine/InterfaceTutorialScript.h"
#include "tutorial/engine/TutorialManager.h"
#include "ui/IUIContent.h"

namespace {

using Corvane::Players::Player;
using Corvane::Players::PlayerHandler;
using Corvane::Tutorials::TutorialManager;
using Corvane::Tutorials::TutorialType;
using T = TutorialType;
using POCO::Multiplayer::Tutorial;

// A tutorial whose finish waits for the test.
class HeldTutorial final : public Corvane::Tutorials::InterfaceTutorialScript {
protected:
    // Empty, so an instance of this script stays current until something else ends it.
    void FinishTutorial() override {}
};

// What every loaded player has unlocked whatever it has finished.
const std::set<T> AlwaysPlayed = {T::BossCreation, T::Friends, T::Events};

// Collects the kinds that count as played, so that a test can compare whole sets and catch a flag
// raised by mistake as well as one missing.
std::set<T> PlayedTypes(const TutorialManager& manager) {
    std::set<T> played;
    // Walks the enum by number. A kind with a value above 28 would not be looked at, so the bound
    // has to grow with the enum or the comparisons miss it.
    for (int value = 0; value <= 28; ++value) {
        if (manager.HasBeenPlayed(static_cast<T>(value))) played.insert(static_cast<T>(value));
    }
    return played;
}

// Takes the set by value and adds the always open kinds to the copy. With({T::Inventory}) holds
// four kinds, and With({}) just the three of `AlwaysPlayed`.
std::set<T> With(std::set<T> types) {
    types.insert(AlwaysPlayed.begin(), AlwaysPlayed.end());
    return types;
}

class TutorialManagerTest : public TestSupport::EngineFixture {
protected:
    void TearDown() override {
        // The playthroughs' tutorial run here marks the play-again one due on the device.
        Platform::PlayerPrefs::DeleteKey(Corvane::Tutorials::TutorialManager::PlayAgainRecordKey);
        // Release comes while the handler still exists and before the engine is torn down, so the
        // manager stops listening first. Some tests have released it already, so a second release
        // must do no harm.
        manager.Release();
        PlayerHandler::SetInstance(nullptr);
        TestSupport::EngineFixture::TearDown();
    }

    // Makes the handler the shared instance too. The multiplayer lookup needs that, as it finds
    // the player there without `ListenForPlayer` having been called.
    PlayerHandler* MakeHandler() {
        auto* handler = Platform::GameObject::Create("Players")->AddComponent<PlayerHandler>();
        PlayerHandler::SetInstance(handler);
        return handler;
    }

    // Fresh for each test, as the framework builds a new fixture every time; within a test it is
    // shared by all the rows of a table.
    TutorialManager manager;
};

// One row sets a single finished flag through the member pointer. `Played` lists what that flag
// opens beyond the kinds in `AlwaysPlayed`, so an empty set still expects those three.
struct FinishedCase {
    const char* Name;
    bool Player::*Finished;
    std::set<T> Played;
};

TEST_F(TutorialManagerTest, EachFinishedTutorialUnlocksExactlyItsFeatures) {
    const std::vector<FinishedCase> cases = {
        {"class skill", &Player::FinishedClassSkillTutorial, {T::ClassSkill}},
        {"inventory", &Player::FinishedInventoryTutorial, {T::Inventory}},
        {"crafting", &Player::FinishedCraftingTutorial, {T::Craft, T::Recipes}},
        {"raid", &Player::FinishedRaidTutorial, {T::Raid}},
        {"mail", &Player::FinishedMailTutorial, {T::Mail}},
        {"shop", &Player::FinishedShopTutorial, {T::Shop, T::Boosters}},
        {"optional objectives", &Player::FinishedOptionalObjectivesTutorial, {T::OptionalObjectives}},
        {"boss for hire", &Player::FinishedBossForHireTutorial, {T::BossForHire}},
        {"playthrough", &Player::FinishedPlaythroughTutorial, {T::Playthrough}},
        {"guild", &Player::FinishedGuildTutorial, {T::Guild}},
        {"quests", &Player::FinishedQuestsTutorial, {T::DailyMissions, T::DailyRewards, T::Achievements}},
        {"multiplayer", &Player::FinishedMultiplayerInitialTutorial, {T::Multiplayer}},
        // These open nothing of their own.
        {"guild raid", &Player::FinishedGuildRaidTutorial, {}},
        {"item skins", &Player::FinishedItemSkinsTutorial, {}},
        {"world map", &Player::FinishedWorldMapTutorial, {}},
    };
    for (const FinishedCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The player is new in each row but the manager is not. The exact comparison therefore
        // also shows that flags are set anew and not added up: after the "class skill" row,
        // ClassSkill must be down again for "inventory".
        Player player;
        player.*c.Finished = true;
        manager.SetInitialFeatureStatus(player);
        EXPECT_EQ(PlayedTypes(manager), With(c.Played));
    }
}

// Reads the flag fields themselves rather than going through `HasBeenPlayed`, which covers flags
// such as UpgradingUnlocked or MentorsUnlocked that a lookup by kind might not show.
TEST_F(TutorialManagerTest, QuestsAloneOpenTheQuestFeaturesAndTheAlwaysOpenOnes) {
    Player player;
    player.FinishedQuestsTutorial = true;
    manager.SetInitialFeatureStatus(player);
    const TutorialManager::UnlockFlags& f = manager.Flags;
    EXPECT_TRUE(f.DailyMissionsUnlocked && f.DailyRewardsUnlocked && f.AchievementsUnlocked);
    EXPECT_TRUE(f.BossCreationUnlocked && f.FriendsUnlocked && f.EventsUnlocked);
    EXPECT_FALSE(f.ClassSkillsUnlocked || f.InventoryUnlocked || f.CraftingUnlocked || f.RaidUnlocked || f.MailUnlocked ||
                 f.RecipesUnlocked || f.ShopUnlocked || f.OptionalObjectivesUnlocked || f.BoostersUnlocked || f.BossForHireUnlocked ||
                 f.PlaythroughsUnlocked || f.UpgradingUnlocked || f.InscriptionUnlocked || f.RaceSkillsUnlocked || f.GuildUnlocked ||
                 f.GuildRaidUnlocked || f.MentorsUnlocked || f.LeaderboardsUnlocked || f.GlobalWarUnlocked || f.MultiplayerUnlocked);
    // The interface reads the same flags through its seam.
    Corvane::UI::ITutorialProgress& seam = manager;
    EXPECT_TRUE(seam.DailyRewardsUnlocked());
    EXPECT_TRUE(seam.DailyMissionsUnlocked());
    EXPECT_FALSE(seam.InventoryUnlocked());
    EXPECT_FALSE(seam.GuildUnlocked());
    EXPECT_FALSE(seam.ShopUnlocked());
}

TEST_F(TutorialManagerTest, SomeTutorialsNeverCountAsPlayed) {
    // Has finished the tutorials of these very kinds, among others, so a missing flag on the
    // player cannot be why they do not count.
    Player veteran;
    for (bool Player::*finished :
         {&Player::FinishedClassSkillTutorial, &Player::FinishedInventoryTutorial, &Player::FinishedCraftingTutorial,
          &Player::FinishedRaidTutorial, &Player::FinishedQuestsTutorial, &Player::FinishedGuildRaidTutorial,
          &Player::FinishedItemSkinsTutorial, &Player::FinishedWorldMapTutorial, &Player::FinishedGuildTutorial}) {
        veteran.*finished = true;
    }
    manager.SetInitialFeatureStatus(veteran);
    // Running them makes no difference either. Together with the finished flags above, both ways a
    // kind can come to count as played are tried.
    manager.RunTutorial(T::ItemSkins);
    manager.RunTutorial(T::WorldMap);
    manager.RunTutorial(T::GuildRaid);
    for (T type : {T::None, T::ItemSkins, T::WorldMap, T::GuildRaid}) {
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_FALSE(manager.HasBeenPlayed(type));
    }
}

// One row for each kind asked for. `Raised` leaves out the always open kinds, because no player is
// loaded here and only the run itself raises flags. A row with an asset but an empty `Raised` is a
// kind whose start alone does not make it count as played.
struct RunCase {
    T Type;
    std::string Asset;  // empty: nothing to load
    std::set<T> Raised;
};

TEST_F(TutorialManagerTest, RunningAKindRaisesItsFlagsAndRunsWhileItsTemplateLoads) {
    const std::vector<RunCase> cases = {
        {T::ClassSkill, "ClassSkill-Tutorial.prefab", {T::ClassSkill}},
        {T::Inventory, "Inventory-Tutorial.prefab", {T::Inventory}},
        {T::Shop, "Shop-Booster-Tutorial.prefab", {T::Shop, T::Boosters}},
        {T::BossCreation, "FirstBoss-Tutorial.prefab", {}},
        {T::Mail, "Mailbox-Tutorial.prefab", {T::Mail}},
        {T::Guild, "Guild-Tutorial.prefab", {T::Guild}},
        {T::Achievements, "Quests-Tutorial.prefab", {T::DailyMissions, T::DailyRewards, T::Achievements}},
        {T::OptionalObjectives, "OptionalObjectives-Tutorial.prefab", {}},
        {T::Craft, "Crafting-Tutorial.prefab", {T::Recipes, T::Craft}},
        {T::BossForHire, "PowerUp-BossForHire-Tutorial.prefab", {}},
        {T::Raid, "Raid-Tutorial.prefab", {T::Raid}},
        {T::GuildRaid, "GuildRaid-Tutorial.prefab", {}},
        {T::Playthrough, "Playthrough-Tutorial.prefab", {T::Playthrough}},
        {T::ItemSkins, "ItemSkins-Tutorial.prefab", {}},
        {T::Multiplayer, "Multiplayer-Introduction-Tutorial.prefab", {}},
        {T::WorldMap, "Play-Tutorial.prefab", {}},
        {T::Recipes, "", {}},
        {T::None, "", {}},
        {T::Friends, "", {}},
    };
    TestSupport::HeldTemplateContent content;
    Corvane::UI::UIContent::Install(&content);
    for (const RunCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Type));
        // Takes down the flags of the row before as well. Without it ClassSkill, raised by the
        // first row, would still be up when the second expects Inventory alone.
        manager.Release();
        Platform::LogSink::Clear();
        // The held content keeps every name it was asked for, so the list is emptied to leave just
        // this row's request.
        content.Asked.clear();
        manager.RunTutorial(c.Type);
        // The kind becomes current even if it has nothing to load, as with Recipes; only `Running`
        // tells whether a tutorial is under way.
        EXPECT_EQ(manager.SingleCurrentTutorial, c.Type);
        EXPECT_EQ(PlayedTypes(manager), c.Raised);
        if (c.Asset.empty()) {
            EXPECT_TRUE(content.Asked.empty());
            EXPECT_FALSE(manager.Running());
            EXPECT_EQ(Platform::LogSink::Count(Platform::LogLevel::Error), 0u);
            continue;
        }
        // Running while its template loads, from the interface tutorials' bundle.
        EXPECT_EQ(content.Asked, std::vector<std::string>{"tutorials/interfaces/" + c.Asset});
        EXPECT_TRUE(manager.Running());
        EXPECT_EQ(Platform::LogSink::Count(Platform::LogLevel::Error), 0u);
        // A template that never comes ends the run with its error, so later tutorials are not held back.
        content.Arrive();
        EXPECT_FALSE(manager.Running());
        EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, "\"tutorials/interfaces/" + c.Asset + "\" did not arrive"));
    }
    // The content is a local of this test, so it has to be taken out before it goes out of scope,
    // or the interface would keep a pointer to it.
    Corvane::UI::UIContent::Install(nullptr);
}

// A kind asked for while another's template loads raises its flags and becomes current, as every
// request does, but its template is not loaded beside the first: the first still runs to its finish.
TEST_F(TutorialManagerTest, AKindAskedForWhileAnotherRunsRaisesItsFlagsButLoadsNoSecondTemplate) {
    TestSupport::HeldTemplateContent content;
    Corvane::UI::UIContent::Install(&content);
    Platform::LogSink::Clear();
    manager.RunTutorial(T::Shop);
    manager.RunTutorial(T::Inventory);
    // The current kind and the template being loaded may differ: here the first is Inventory while
    // the second is still the shop's. Code that needs to know what is really running has to ask
    // for the loading asset, not the current kind.
    EXPECT_EQ(manager.SingleCurrentTutorial, T::Inventory);
    EXPECT_EQ(PlayedTypes(manager), (std::set<T>{T::Shop, T::Boosters, T::Inventory}));
    EXPECT_EQ(content.Asked, std::vector<std::string>{"tutorials/interfaces/Shop-Booster-Tutorial.prefab"});
    EXPECT_TRUE(manager.Running());
    EXPECT_EQ(manager.LoadingAsset(), "Shop-Booster-Tutorial.prefab");
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, "\"Inventory-Tutorial.prefab\" asked for while \"Shop-Booster-Tutorial.prefab\" runs"));
    Corvane::UI::UIContent::Install(nullptr);
}

// T::Multiplayer belongs to the single-player enum, yet running it also sets the current tutorial
// of the multiplayer family. Its own flag stays down, since that comes from the player's finished
// flag and not from the run.
TEST_F(TutorialManagerTest, TheIntroductionMakesTheInitialMultiplayerTutorialCurrent) {
    manager.RunTutorial(T::Multiplayer);
    EXPECT_EQ(manager.MultiplayerCurrentTutorial, Tutorial::Initial);
    EXPECT_FALSE(manager.HasBeenPlayed(T::Multiplayer));
}

// No content is installed, so each load fails at once, and the error naming the asset shows which
// template was chosen. The two rows with an empty name ask for nothing and so must log no error.
TEST_F(TutorialManagerTest, MultiplayerTutorialsLoadTheirSettingsTemplates) {
    const std::vector<std::pair<Tutorial, std::string>> cases = {
        {Tutorial::LoseFight, "Multiplayer-Quickplay-Lose-Tutorial.prefab"},
        {Tutorial::RematchFight, "Multiplayer-Quickplay-Rematch-Tutorial.prefab"},
        {Tutorial::WinStreak, "Multiplayer-Win-Streak-Tutorial.prefab"},
        {Tutorial::Championship, "Multiplayer-Championship-Tutorial.prefab"},
        {Tutorial::QuickplaySkip, "Multiplayer-Quickplay-Skip-Tutorial.prefab"},
        {Tutorial::FreeChest, "Multiplayer-Free-Cage-Tutorial.prefab"},
        {Tutorial::PreInitial, "Pre-Multiplayer-Tutorial.prefab"},
        {Tutorial::None, ""},
        {Tutorial::Initial, ""},
    };
    for (const auto& [tutorial, asset] : cases) {
        SCOPED_TRACE(static_cast<int>(tutorial));
        // Cleared for each row, so that a name logged by an earlier one cannot satisfy the check.
        Platform::LogSink::Clear();
        manager.RunTutorial(tutorial);
        EXPECT_EQ(manager.MultiplayerCurrentTutorial, tutorial);
        if (asset.empty()) {
            EXPECT_EQ(Platform::LogSink::Count(Platform::LogLevel::Error), 0u);
        } else {
            EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, "\"" + asset + "\""));
        }
    }
    // A scene may name another template.
    manager.WinStreakTutorialPath = "Streak.prefab";
    Platform::LogSink::Clear();
    manager.RunTutorial(Tutorial::WinStreak);
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, "\"Streak.prefab\""));
}

TEST_F(TutorialManagerTest, MultiplayerTutorialsArePlayedWhenThePlayersListHoldsThem) {
    PlayerHandler* handler = MakeHandler();
    handler->Player->MultiplayerData = std::make_shared<POCO::Multiplayer::MultiplayerData>();
    // Just these two are listed, so any other tutorial, such as Interface below, has to come back
    // as not played.
    handler->Player->MultiplayerData->Tutorials = std::vector<Tutorial>{Tutorial::Initial, Tutorial::WinStreak};
    EXPECT_TRUE(manager.HasBeenPlayed(Tutorial::Initial));
    EXPECT_TRUE(manager.HasBeenPlayed(Tutorial::WinStreak));
    EXPECT_FALSE(manager.HasBeenPlayed(Tutorial::Interface));
    // Through the seam too.
    EXPECT_TRUE(static_cast<Corvane::UI::ITutorialProgress&>(manager).HasBeenPlayedMultiplayer(5));
    EXPECT_FALSE(static_cast<Corvane::UI::ITutorialProgress&>(manager).HasBeenPlayedMultiplayer(2));
    // A player without multiplayer data has played none of them; the lookup has to cope with the
    // missing pointer.
    handler->Player->MultiplayerData.reset();
    EXPECT_FALSE(manager.HasBeenPlayed(Tutorial::Initial));
}

TEST_F(TutorialManagerTest, ALevelRequiresTheFirstUnplayedTutorialUpToIt) {
    // Raised by hand, without a player. This marks the tutorials of levels 1 to 3 in the default
    // table as played, so Raid, at level 4, is the first one still open.
    manager.Flags.ClassSkillsUnlocked = true;
    manager.Flags.InventoryUnlocked = true;
    manager.Flags.CraftingUnlocked = true;
    // Levels by the shipped campaign's ids: its fourth level is 1104.
    EXPECT_TRUE(manager.GetTutorialRequirementByLevelId(1104));  // the raid tutorial of the fourth level
    // Level 3 is below Raid's, and everything up to it has been played, so nothing is required.
    EXPECT_FALSE(manager.GetTutorialRequirementByLevelId(1103));
    EXPECT_FALSE(manager.GetTutorialRequirementByLevelId(4)) << "no campaign level";
    EXPECT_FALSE(manager.GetTutorialRequirementByLevelId(0));
    // With Raid played, 1104 needs nothing more. 1105 still does, because BossForHire and Shop
    // both stand at level 5 and neither flag is up.
    manager.Flags.RaidUnlocked = true;
    EXPECT_FALSE(manager.GetTutorialRequirementByLevelId(1104));
    EXPECT_TRUE(manager.GetTutorialRequirementByLevelId(1105));
}

// The table holds plain level numbers from 1 to 9, not campaign ids such as 1104. The order
// counts, since the first unplayed entry is the one required: at level 5 BossForHire comes before
// Shop.
TEST_F(TutorialManagerTest, TheDefaultLevelTableIsTheTenTutorialsInOrder) {
    const std::vector<std::pair<T, int>> expected = {{T::ClassSkill, 1}, {T::Inventory, 2},        {T::Craft, 3},
                                                     {T::Raid, 4},       {T::BossForHire, 5},      {T::Shop, 5},
                                                     {T::Achievements, 6}, {T::OptionalObjectives, 7}, {T::Guild, 8},
                                                     {T::Playthrough, 9}};
    // Stops the test if the sizes differ, as the loop below indexes both lists by the same number.
    ASSERT_EQ(manager.TutorialByLevel.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(manager.TutorialByLevel[i].TutorialType, expected[i].first) << i;
        EXPECT_EQ(manager.TutorialByLevel[i].LevelId, expected[i].second) << i;
    }
}

// The mode's tutorial last asked for is still named once it ended, or once its template never came;
// asking for none names nothing new.
TEST_F(TutorialManagerTest, TheModesLastTutorialIsNamedAfterItEnds) {
    EXPECT_EQ(manager.LastMultiplayerTutorial, Tutorial::None);
    manager.RunTutorial(Tutorial::LoseFight);
    // The template has already failed to load by now, so this also finishes with no script there.
    manager.FinishTutorial();
    EXPECT_EQ(manager.MultiplayerCurrentTutorial, Tutorial::None);
    EXPECT_EQ(manager.LastMultiplayerTutorial, Tutorial::LoseFight);
    // None does become the current tutorial, but it must not overwrite the last one named.
    manager.RunTutorial(Tutorial::None);
    EXPECT_EQ(manager.LastMultiplayerTutorial, Tutorial::LoseFight);
}

// One tutorial of each family is asked for, then a single finish follows. It takes no argument
// saying which family ended, so both have to go back to None.
TEST_F(TutorialManagerTest, FinishingResetsBothFamiliesWhicheverRan) {
    manager.RunTutorial(T::Craft);
    manager.RunTutorial(Tutorial::WinStreak);
    manager.FinishTutorial();
    EXPECT_EQ(manager.SingleCurrentTutorial, T::None);
    EXPECT_EQ(manager.MultiplayerCurrentTutorial, Tutorial::None);
    EXPECT_FALSE(manager.Running());
    // The flags raised by the run stay up.
    EXPECT_TRUE(manager.HasBeenPlayed(T::Craft));
}

TEST_F(TutorialManagerTest, OnlyTheFirstPlayerLoadSetsTheFlags) {
    PlayerHandler* handler = MakeHandler();
    // Only subscribes. The flags are read when the event is called, which is why the set below is
    // still empty.
    manager.ListenForPlayer(*handler);
    // Before the load nothing is played.
    EXPECT_TRUE(PlayedTypes(manager).empty());
    handler->Player->FinishedInventoryTutorial = true;
    handler->OnPlayerLoaded.Call();
    EXPECT_EQ(PlayedTypes(manager), With({T::Inventory}));
    // Set after the first load, so the second call would raise Guild if the manager were still
    // listening to it.
    handler->Player->FinishedGuildTutorial = true;
    handler->OnPlayerLoaded.Call();
    EXPECT_FALSE(manager.HasBeenPlayed(T::Guild));
}

TEST_F(TutorialManagerTest, AHandlerDestroyedBeforeItsLoadLeavesTheManagerIdle) {
    PlayerHandler* handler = MakeHandler();
    manager.ListenForPlayer(*handler);
    // Destroyed at once rather than at the end of the frame, and without the event ever having
    // been called, so the manager is left with a subscription to a handler that no longer exists.
    Platform::Object::DestroyImmediate(handler->GetGameObject());
    Step();
    // Releasing (the run's end) with the handler gone reaches nothing.
    manager.Release();
    EXPECT_TRUE(PlayedTypes(manager).empty());
}

TEST_F(TutorialManagerTest, AReleasedManagerIsNotReachedByALaterLoad) {
    PlayerHandler* handler = MakeHandler();
    // Held by pointer so the test can really free it, not just release it, before the handler
    // calls its listeners.
    auto released = std::make_unique<TutorialManager>();
    released->ListenForPlayer(*handler);
    released->Release();
    released.reset();
    handler->Player->FinishedInventoryTutorial = true;
    // Under AddressSanitizer a listener left behind would be a use after free here.
    handler->OnPlayerLoaded.Call();
    // The handler's event still works for others. The fixture's manager takes this as its own
    // first load, although the handler has called the event before.
    manager.ListenForPlayer(*handler);
    handler->OnPlayerLoaded.Call();
    EXPECT_TRUE(manager.HasBeenPlayed(T::Inventory));
}

TEST_F(TutorialManagerTest, ListeningToASecondHandlerLeavesTheFirst) {
    PlayerHandler* first = MakeHandler();
    // Made directly and not by `MakeHandler`, which would make it the shared instance in place of
    // the first.
    PlayerHandler* second = Platform::GameObject::Create("Players2")->AddComponent<PlayerHandler>();
    manager.ListenForPlayer(*first);
    // Listening again moves the subscription, so one manager follows one handler at a time. The
    // first handler's call below must neither raise Mail nor use up the single load the manager
    // waits for, or Raid would stay down afterwards.
    manager.ListenForPlayer(*second);
    first->Player->FinishedMailTutorial = true;
    first->OnPlayerLoaded.Call();
    EXPECT_FALSE(manager.HasBeenPlayed(T::Mail));
    second->Player->FinishedRaidTutorial = true;
    second->OnPlayerLoaded.Call();
    EXPECT_TRUE(manager.HasBeenPlayed(T::Raid));
}

TEST_F(TutorialManagerTest, AManagerGoneWhileItsTemplateLoadsIsNotReachedByItsArrival) {
    TestSupport::HeldTemplateContent content;
    Corvane::UI::UIContent::Install(&content);
    Platform::GameObject* prototype = Platform::GameObject::Create("InventoryTutorial");
    prototype->AddComponent<HeldTutorial>();
    // Inactive, the prototype is left out of the search for scripts below, so a script found there
    // could only be an instance made from it.
    prototype->SetActive(false);
    content.Templates["Inventory-Tutorial.prefab"] = prototype;
    auto gone = std::make_unique<TutorialManager>();
    gone->RunTutorial(T::Inventory);
    // Makes sure the load is really waiting; if it had been answered already, freeing the manager
    // would prove nothing.
    ASSERT_EQ(content.PendingCount(), 1u);
    // Freed without `Release`, so destroying the manager must by itself be enough to cut it off
    // from the pending answer.
    gone.reset();
    Platform::LogSink::Clear();
    // Under AddressSanitizer an answer reaching the freed manager would be a use after free; it
    // instantiates no tutorial either.
    content.Arrive();
    Step();
    EXPECT_TRUE(Platform::Object::FindObjectsOfType<Corvane::Tutorials::InterfaceTutorialScript>().empty());
    EXPECT_EQ(Platform::LogSink::Count(Platform::LogLevel::Error), 0u);
    // A living manager's load of the same template still runs it.
    manager.RunTutorial(T::Inventory);
    content.Arrive();
    EXPECT_NE(manager.CurrentTutorialScript(), nullptr);
    Corvane::UI::UIContent::Install(nullptr);
}

}  // namespace
