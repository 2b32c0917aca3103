/*
 * Exercises the wiring that CompositionRoot puts in place: type registrations with Alias,
 * ScenePool, GlobalPool and ConfigAssetHolder, and the static Current pointers and hooks through
 * which other layers call the game. The tests expect the root to be installed when their bodies
 * start, and look first at that state, then at what an uninstall clears and a new install brings
 * back. The state is static and outlives a test, so a test that uninstalls also installs again
 * before it ends. Refused registrations show up as a false return and as an error in LogSink,
 * which is why several tests count log entries.
 */
#include "game/CompositionRoot.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/config/ConfigAssetRows.h"
#include "items/config/ConfigAssetRows.h"
#include "core/loop/DeathManager.h"
#include "core/pools/GlobalPool.h"
#include "core/pools/scene/ScenePool.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/registry/IServerClock.h"
#include "core/util/LocalizedText.h"
#include "level/flow/HolderAssetRows.h"
#include "level/flow/PoolKinds.h"
#include "level/presentation/PoolKinds.h"
#include "level/presentation/followers/DialogUtil.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/log/LogSink.h"
#include "pvp/config/ConfigAssetRows.h"
#include "support/GameFixture.h"
#include "support/PlayedTutorialsOfTheGame.h"
#include "units/core/Entity.h"
#include "player/IPlayerPopups.h"
#include "player/handler/IPlayerUpkeep.h"
#include "player/helpers/RewardItemGui.h"
#include "player/model/AvatarComponent.h"
#include "player/platform/IBackKeyInterface.h"
#include "player/platform/IClassSkillsEvents.h"
#include "ui/CVUIStateMachine.h"
#include "level/presentation/cameras/IMenuCameraPanels.h"
#include "screens/lair/ISelectionCamera.h"
#include "guild/IGuildBadges.h"
#include "guild/IGuildNews.h"
#include "meta/achievements/IAchievementBadges.h"
#include "meta/ranking/IRankedLevelView.h"
#include "meta/rewards/IRewardPopups.h"
#include "screens/map/entry/IGuildRaidEntry.h"
#include "meta/shop/IShopChestPopups.h"
#include "meta/shop/IShopRewardPopup.h"
#include "social/inspect/IInspectGuild.h"
#include "social/mail/IMailGuild.h"
#include "social/news/INewsBoard.h"
#include "social/settings/ILanguageFlagAtlas.h"

namespace {

using Corvane::Game::CompositionRoot;
using Corvane::Util::Alias;
using Corvane::Utils::ConfigAssetHolder;
using Corvane::Gameplay::Pool::GlobalPool;
using Corvane::Gameplay::Pool::Scene::ScenePool;
using Platform::LogLevel;
using Platform::LogSink;

// Adds nothing to GameFixture; it gives these tests their own suite name, and they rely on the
// base having the root installed.
class CompositionRootTest : public TestSupport::GameFixture {};

TEST_F(CompositionRootTest, InstallingAgainChangesNothing) {
    ASSERT_TRUE(CompositionRoot::IsInstalled());
    CompositionRoot::Install();
    // A repeated registration logs an error, so a count of zero shows that the second Install did
    // not run the registrations again.
    EXPECT_EQ(LogSink::Count(LogLevel::Error), 0u);
    // One sample each of a registered asset, a pool kind and a hook shows that the repeated call
    // did not drop what was there either.
    EXPECT_TRUE(Alias::IsRegistered<Corvane::Configuration::UnitConfigurationAsset>());
    EXPECT_TRUE(ScenePool::IsKind<Corvane::Gameplay::Unit::Entity>());
    EXPECT_NE(Corvane::Gameplay::Tasks::DeathManager::KillRewardHandler(), nullptr);
}

// A second registration of a type is refused, with an error that names the type.
TEST_F(CompositionRootTest, ATypeRegisteredTwiceIsAnErrorNamingIt) {
    // One way of registering a type: a label for failure messages, the repeated call, and the text
    // its error must contain.
    struct Case {
        const char* what;
        // Each row instantiates a different template, so the calls are wrapped in one common
        // signature; false means the registration was refused.
        std::function<bool()> registerAgain;
        const char* named;
    };
    // Each row picks a type that the install has already registered, so one more call is enough to
    // make the duplicate. A type dropped from the install would make its row fail, because the
    // call would then succeed.
    const Case cases[] = {
        {"registry asset", [] { return Alias::Register<Corvane::Configuration::UnitConfigurationAsset>(); },
         "Corvane::Configuration::UnitConfigurationAsset is registered twice"},
        {"registry asset with tables", [] { return Alias::Register<Corvane::Multiplayer::MinionsAsset>(); },
         "Corvane::Multiplayer::MinionsAsset is registered twice"},
        {"manager", [] { return Alias::RegisterManager<Corvane::Util::IServerClock>(); },
         "Corvane::Util::IServerClock is registered twice"},
        {"holder slot", [] { return ConfigAssetHolder::RegisterAuthored<Corvane::Level::Slots::Locations>(); },
         "Corvane::Level::Slots::Locations is registered twice"},
        {"scene pool kind", [] { return ScenePool::RegisterKind<Corvane::Gameplay::Unit::Entity>(); },
         "Corvane::Gameplay::Unit::Entity is registered twice"},
        {"global pool slot", [] { return GlobalPool::RegisterSlot<Corvane::Gameplay::Level::Slots::Loot>(); },
         "Corvane::Gameplay::Level::Slots::Loot is registered twice"},
    };
    for (const auto& c : cases) {
        // Without clearing per row, the log would still hold the errors of the rows before it, and
        // a failure would be harder to trace to its own call.
        LogSink::Clear();
        EXPECT_FALSE(c.registerAgain()) << c.what;
        EXPECT_TRUE(LogSink::Contains(LogLevel::Error, c.named)) << c.what;
    }
}

// The lair's ring cameras and the screens they select in are joined by the game's own forms, and an
// uninstall leaves none behind.
TEST_F(CompositionRootTest, TheMenuCamerasReachTheLairScreensThroughTheGamesOwnForms) {
    using namespace Corvane;
    EXPECT_NE(Gameplay::Cameras::IMenuCameraPanels::Current, nullptr);
    EXPECT_NE(Lair::ISelectionCamera::Current, nullptr);
    EXPECT_NE(Lair::ISelectionCamera::RaceCamera, nullptr);
    // Both pointers have the same interface type, so setting them to one object would pass the
    // null checks above; this line catches that.
    EXPECT_NE(Lair::ISelectionCamera::Current, Lair::ISelectionCamera::RaceCamera);
    // With no panel up, the form still has to answer: false here, and an empty optional for the
    // boss scale rather than some default number.
    EXPECT_FALSE(Gameplay::Cameras::IMenuCameraPanels::Current->HasCharacterSelectionPanel());
    EXPECT_EQ(Gameplay::Cameras::IMenuCameraPanels::Current->CurrentBossScale(), std::nullopt);
    Lair::ISelectionCamera::Current->TurnTo(2);  // no camera in the scene: nothing to turn
    CompositionRoot::Uninstall();
    EXPECT_EQ(Gameplay::Cameras::IMenuCameraPanels::Current, nullptr);
    EXPECT_EQ(Lair::ISelectionCamera::Current, nullptr);
    EXPECT_EQ(Lair::ISelectionCamera::RaceCamera, nullptr);
    // The pointers are static, so leaving them null here would carry over into whatever runs next
    // in this process.
    CompositionRoot::Install();
}

TEST_F(CompositionRootTest, UninstallForgetsEveryRegistrationAndInstallRestoresThem) {
    CompositionRoot::Uninstall();
    EXPECT_FALSE(Alias::IsRegistered<Corvane::Configuration::UnitConfigurationAsset>());
    EXPECT_FALSE(ScenePool::IsKind<Corvane::Gameplay::Unit::Entity>());
    // The hook must go too: a handler left behind would still be called by DeathManager after the
    // root is gone.
    EXPECT_EQ(Corvane::Gameplay::Tasks::DeathManager::KillRewardHandler(), nullptr);
    EXPECT_EQ(Corvane::Util::LocalizedText::Get("anything"), "");
    Alias::Cache<Corvane::Configuration::UnitConfigurationAsset>();  // nothing registered: nothing happens
    // Counts entries of every level, not just errors, so a warning from the uninstall, the text
    // lookup or the empty Cache call would fail the test as well.
    EXPECT_EQ(LogSink::Entries().size(), 0u);

    CompositionRoot::Install();
    EXPECT_TRUE(Alias::IsRegistered<Corvane::Configuration::UnitConfigurationAsset>());
    EXPECT_TRUE(ScenePool::IsKind<Corvane::Gameplay::Unit::Entity>());
    // Also proves the uninstall was complete: a registration left behind would be refused as a
    // duplicate and logged as an error.
    EXPECT_EQ(LogSink::Count(LogLevel::Error), 0u);
}

// The player's services over the interface are the game's own, and a test's fake gives them back.
TEST_F(CompositionRootTest, ThePlayerReachesTheInterfaceThroughTheGamesOwnServices) {
    using namespace Corvane;
    // These are ASSERTs because several of the pointers are dereferenced further down, where a
    // null would crash the run instead of failing the test.
    ASSERT_NE(Players::IPlayerPopups::Current, nullptr);
    ASSERT_NE(Players::IPlayerUpkeep::Current, nullptr);
    ASSERT_NE(Players::IAvatarTextures::Current, nullptr);
    ASSERT_NE(Players::IRewardAtlases::Current, nullptr);
    ASSERT_NE(Analytics::IClassSkillsEvents::Current, nullptr);
    ASSERT_NE(Device::IBackKeyInterface::Current, nullptr);
    // Tests whether the observer is set, without calling it.
    EXPECT_TRUE(UI::CVUIStateMachine::EnterStateStartObserver);
    // With no interface up, nothing opens and the caller is told so.
    EXPECT_EQ(Players::IPlayerPopups::Current->OpenSimplePopup(nullptr, "T", "D", "Ok"), 0);
    // The daily rewards wait for the quests tutorial: locked before any player, open once a player
    // who has played it is loaded.
    EXPECT_FALSE(Players::IPlayerUpkeep::Current->DailyRewardsUnlocked());
    // Must come after the locked check above, since it changes the player state that the same call
    // reads next.
    TestSupport::PlayTheLairsTutorials();
    EXPECT_TRUE(Players::IPlayerUpkeep::Current->DailyRewardsUnlocked());
    // Starts from a value other than the expected one, so the check below also fails if the
    // callback is never called. The callback has to run before the call returns, as the result is
    // read straight afterwards.
    std::string atlas = "unset";
    Players::IRewardAtlases::Current->GetTrinketItemIconAtlas([&atlas](const std::string& a) { atlas = a; });
    EXPECT_EQ(atlas, "");

    // A narrower pair than Uninstall and Install: it takes away and restores the player's
    // services, so a fake can stand in for them without touching the registrations.
    CompositionRoot::UninstallPlayerServices();
    EXPECT_EQ(Players::IPlayerPopups::Current, nullptr);
    EXPECT_EQ(Analytics::IClassSkillsEvents::Current, nullptr);
    EXPECT_FALSE(UI::CVUIStateMachine::EnterStateStartObserver);
    CompositionRoot::InstallPlayerServices();
    EXPECT_NE(Device::IBackKeyInterface::Current, nullptr);
}

// The seams the guild, the meta-game's screens and the social screens reach upward through are the
// game's own from the install, and go with the uninstall.
TEST_F(CompositionRootTest, TheGuildMetaAndSocialSeamsAreTheGamesOwn) {
    // Names a seam and tells whether it is set at the moment of asking.
    struct Row {
        const char* Seam;
        std::function<bool()> Installed;
    };
    // The lambdas read Current on each call instead of capturing it, so the same rows serve both
    // before and after the uninstall.
    const Row rows[] = {
        {"IGuildBadges", [] { return Corvane::Guild::IGuildBadges::Current != nullptr; }},
        {"IGuildNews", [] { return Corvane::Guild::IGuildNews::Current != nullptr; }},
        {"IAchievementBadges", [] { return Corvane::Achievements::IAchievementBadges::Current != nullptr; }},
        {"IRankedLevelView", [] { return Corvane::Ranking::IRankedLevelView::Current != nullptr; }},
        {"IRewardPopups", [] { return Corvane::LoginRewards::IRewardPopups::Current != nullptr; }},
        {"IShopChestPopups", [] { return Corvane::Shop::IShopChestPopups::Current != nullptr; }},
        {"IShopRewardPopup", [] { return Corvane::Shop::IShopRewardPopup::Current != nullptr; }},
        {"IGuildRaidEntry", [] { return Corvane::GUI::Entry::IGuildRaidEntry::Current != nullptr; }},
        {"IMailGuild", [] { return Corvane::Social::IMailGuild::Current != nullptr; }},
        {"IInspectGuild", [] { return Corvane::Social::IInspectGuild::Current != nullptr; }},
        {"INewsBoard", [] { return Corvane::Social::INewsBoard::Current != nullptr; }},
        {"ILanguageFlagAtlas", [] { return Corvane::Social::Settings::ILanguageFlagAtlas::Current != nullptr; }},
    };
    // EXPECT rather than ASSERT lets the loop go on, so one run reports every empty seam by name.
    for (const Row& row : rows) EXPECT_TRUE(row.Installed()) << row.Seam << " is left empty by the install";
    CompositionRoot::Uninstall();
    for (const Row& row : rows) EXPECT_FALSE(row.Installed()) << row.Seam << " outlives the uninstall";
    CompositionRoot::Install();
}

}  // namespace

namespace {

// Combat chatter in a level follows the player's stored setting "ChatBubbles_Settings" (on until it
// is turned off), and a dialogue's unit group is the unit rules' grouping; an uninstall takes both away.
// A change kept for a fault: docs/status.md "Changed behaviours", the row "the level's chat lines switch".
TEST_F(CompositionRootTest, ChatBubblesFollowTheStoredSettingAndDialogueGroupsAreTheUnitRules) {
    using Corvane::Dialogue::DialogUtil;
    using Corvane::Dialogue::UnitGroup;
    // Without parentheses this asks whether the hook is set; with them, as below, it asks for the
    // hook's answer. ASSERT stops the test before an unset hook is called.
    ASSERT_TRUE(DialogUtil::ChatBubblesEnabled);
    ASSERT_TRUE(DialogUtil::IsUnitOnGroup);
    // A value left in the store from earlier would hide the default that applies when the key is
    // absent.
    Platform::PlayerPrefs::DeleteKey("ChatBubbles_Settings");
    EXPECT_TRUE(DialogUtil::ChatBubblesEnabled()) << "on until the player turns them off";
    // The answer changes with no reinstall in between, so the hook has to read the store on each
    // call rather than keep the value it saw at install.
    Platform::PlayerPrefs::SetInt("ChatBubbles_Settings", 0);
    EXPECT_FALSE(DialogUtil::ChatBubblesEnabled());
    Platform::PlayerPrefs::SetInt("ChatBubbles_Settings", 1);
    EXPECT_TRUE(DialogUtil::ChatBubblesEnabled());
    // Stored settings are not part of the uninstall checked below, so the test removes its own
    // key.
    Platform::PlayerPrefs::DeleteKey("ChatBubbles_Settings");
    // The same id gives true for one group and false for the other, so the group argument decides
    // the answer here.
    EXPECT_TRUE(DialogUtil::IsUnitOnGroup(12345, UnitGroup::AllUnits));
    EXPECT_FALSE(DialogUtil::IsUnitOnGroup(12345, UnitGroup::None));

    CompositionRoot::Uninstall();
    // The hook itself must be empty now, which is different from a hook that is set and answers
    // false.
    EXPECT_FALSE(DialogUtil::ChatBubblesEnabled);
    EXPECT_FALSE(DialogUtil::IsUnitOnGroup);
    CompositionRoot::Install();
    EXPECT_TRUE(DialogUtil::ChatBubblesEnabled);
}

}  // namespace
