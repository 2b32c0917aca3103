/*
 * Checks which tutorial is chosen for a player, or that none is. The first test hands a bare
 * Player to the static lair chooser. The fixture's tests instead join a manager to a live
 * PlayerHandler, shape that player's progress, call OnPlayerLoaded and then enter a UI state or
 * open a popup. What started is read back from the prefab paths gathered in the held content and
 * from the manager's current tutorial. Content, handler instance, device preferences and a few
 * static pointers outlive a single test, so whatever sets them also puts them back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "net/records/pvp/MultiplayerData.h"
#include "pvp/match/MultiplayerGameplayManager.h"
#include "player/handler/PlayerHandler.h"
#include "items/bosses/BossInformation.h"
#include "player/model/Player.h"
#include "support/EngineFixture.h"
#include "support/HeldTemplateContent.h"
#include "player/helpers/CampaignLevel.h"
#include "tutorial/engine/TutorialManager.h"
#include "ui/CVUIPanelType.h"
#include "ui/IUIContent.h"
#include "ui/CVUIStateMachine.h"
#include "app/localization/LocalizationUtil.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/PopupHandler.h"
#include "ui/WarningHandler.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/registry/LocalPrefsUtils.h"
#include "level/flow/scene/LevelManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/device/NativeDialog.h"
#include "platform/device/StorePage.h"
#include "screens/map/entry/PowerUpPopup.h"

namespace {

using Corvane::Players::Player;
using Corvane::Players::PlayerHandler;
using Corvane::Tutorials::TutorialManager;
using Corvane::Tutorials::TutorialType;
using Corvane::UI::CVUIPanelType;
using T = TutorialType;

// Turns campaign places 1 to upTo into the ids Progression holds, in rising order; an upTo below 1
// gives an empty list. The conversion matters, since a row below shows that the raw numbers 1 to 4
// choose nothing.
std::vector<int> Levels(int upTo) {
    std::vector<int> levels;
    for (int number = 1; number <= upTo; ++number) levels.push_back(Corvane::Players::CampaignLevel::Id(number));
    return levels;
}

// Sets the ten flags that would otherwise make a lair entry start something. Boss creation, boss
// for hire and the multiplayer data stay untouched, so tests that need those set them separately.
void FinishEveryLairTutorial(Player& p) {
    p.FinishedWorldMapTutorial = p.FinishedClassSkillTutorial = p.FinishedInventoryTutorial = true;
    p.FinishedCraftingTutorial = p.FinishedRaidTutorial = p.FinishedShopTutorial = true;
    p.FinishedQuestsTutorial = p.FinishedOptionalObjectivesTutorial = p.FinishedGuildTutorial = true;
    p.FinishedPlaythroughTutorial = true;
}

struct LairCase {
    const char* Name;
    std::vector<int> Cleared;
    // A plain function pointer, so a row can take a named function or a lambda without captures; a
    // lambda that captures would not convert.
    void (*Finish)(Player&);
    // The two introduction flags reach the chooser as arguments beside the player. With nothing
    // cleared, PreInitialPlayed alone turns the result from None to Multiplayer.
    bool InitialPlayed;
    bool PreInitialPlayed;
    T Chosen;
};

// The rows pin the order of choice. With four levels cleared and the world map, class skills and
// inventory finished, Craft is next; finish crafting as well and the fourth level gives Raid.
// Multiplayer comes up once the lair tutorials are finished, and an unfinished Playthrough still
// goes before it.
TEST(TutorialChoice, TheLairRunsTheWorldMapFirstThenTheLowestClearedLevelsTutorialThenTheIntroduction) {
    const LairCase cases[] = {
        {"a new player with level 1", Levels(1), [](Player&) {}, false, false, T::WorldMap},
        {"levels 1 to 4, class skills and inventory done", Levels(4),
         [](Player& p) { p.FinishedWorldMapTutorial = p.FinishedClassSkillTutorial = p.FinishedInventoryTutorial = true; },
         false, false, T::Craft},
        {"levels 1 to 10, every lair tutorial done", Levels(10), FinishEveryLairTutorial, false, false, T::Multiplayer},
        {"and the introduction played", Levels(10), FinishEveryLairTutorial, true, false, T::None},
        {"nothing cleared, the pre-introduction played", {}, [](Player& p) { p.FinishedWorldMapTutorial = true; }, false, true, T::Multiplayer},
        {"nothing cleared", {}, [](Player& p) { p.FinishedWorldMapTutorial = true; }, false, false, T::None},
        // The requirements count places in the campaign, whose levels ship from 1101 on.
        {"the campaign's first level, 1101", {1101}, [](Player& p) { p.FinishedWorldMapTutorial = true; }, false, false, T::ClassSkill},
        {"the campaign's fourth level, 1104, over the first three", {1101, 1102, 1103, 1104},
         [](Player& p) { p.FinishedWorldMapTutorial = p.FinishedClassSkillTutorial = p.FinishedInventoryTutorial = p.FinishedCraftingTutorial = true; },
         false, false, T::Raid},
        {"levels 1 to 4 are no campaign level", {1, 2, 3, 4}, [](Player& p) { p.FinishedWorldMapTutorial = true; }, false, false, T::None},
        {"level 9 over the introduction", Levels(10),
         [](Player& p) { FinishEveryLairTutorial(p); p.FinishedPlaythroughTutorial = false; }, false, false, T::Playthrough},
    };
    for (const LairCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new player for each row, so flags set by one row's Finish cannot reach the next.
        Player player;
        player.Progression = c.Cleared;
        c.Finish(player);
        EXPECT_EQ(TutorialManager::ChooseLairTutorial(player, c.InitialPlayed, c.PreInitialPlayed), c.Chosen);
    }
}

// Holds a manager already listening to a handler that has not reported its load. A test first
// prepares the player, then calls OnPlayerLoaded, because state entries before that start nothing.
class TutorialChoiceInTheManagerTest : public TestSupport::EngineFixture {
protected:
    // The order counts: the engine base comes up before a game object is created, and the handler
    // has to exist before the manager can listen to it.
    void SetUp() override {
        TestSupport::EngineFixture::SetUp();
        Corvane::UI::UIContent::Install(&content);
        // The game object owns the component; the fixture keeps a plain pointer. The handler comes
        // with a Player, which the tests use without creating one.
        handler = Platform::GameObject::Create("Players")->AddComponent<PlayerHandler>();
        PlayerHandler::SetInstance(handler);
        manager.ListenForPlayer(*handler);
        // A device that has not met the play-again tutorial.
        Platform::PlayerPrefs::DeleteKey(TutorialManager::PlayAgainRecordKey);
    }
    // Undoes the set-up with the engine base last. The play-again record would otherwise outlast
    // the test, and the installed content is a member that dies with the fixture, so the global
    // pointer to it is cleared. The handler is not dereferenced here, because one test destroys it
    // beforehand.
    void TearDown() override {
        Platform::PlayerPrefs::DeleteKey(TutorialManager::PlayAgainRecordKey);
        manager.Release();
        Corvane::UI::UIContent::Install(nullptr);
        PlayerHandler::SetInstance(nullptr);
        TestSupport::EngineFixture::TearDown();
    }

    TutorialManager manager;
    // Asked collects the requested prefab paths in order and keeps growing until a test clears it.
    // Requests stay pending until Arrive, so a started tutorial goes on counting as running.
    TestSupport::HeldTemplateContent content;
    PlayerHandler* handler = nullptr;
};

TEST_F(TutorialChoiceInTheManagerTest, AStateEntryStartsItsTutorialOnlyOnceThePlayerIsLoadedAndNoneRuns) {
    manager.OnStartEnterState(static_cast<int>(CVUIPanelType::CharHandling));
    EXPECT_TRUE(content.Asked.empty()) << "before the player's load";
    handler->OnPlayerLoaded.Call();
    manager.OnStartEnterState(static_cast<int>(CVUIPanelType::CharHandling));
    EXPECT_EQ(content.Asked, std::vector<std::string>{"tutorials/interfaces/FirstBoss-Tutorial.prefab"});
    EXPECT_TRUE(manager.Running());
    // A due lair tutorial waits while the first one runs.
    manager.OnStartEnterState(static_cast<int>(CVUIPanelType::Lair));
    // The count stays at 1 although this new player has lair tutorials open: a running tutorial
    // blocks the next choice.
    EXPECT_EQ(content.Asked.size(), 1u);
}

// The choices read the player of the handler that reported the first load, as it holds it now: not
// the player of a handler standing in meanwhile, the new player of a reload (the old one is freed),
// and none once that handler has gone.
TEST_F(TutorialChoiceInTheManagerTest, AStateEntryChoosesFromThePlayerOfTheHandlerCachedAtTheLoadWhileItLives) {
    // OnStartEnterState takes the panel as an int, hence the casts throughout.
    const auto charHandling = static_cast<int>(CVUIPanelType::CharHandling);
    const std::string firstBoss = "tutorials/interfaces/FirstBoss-Tutorial.prefab";
    handler->OnPlayerLoaded.Call();
    auto* standIn = Platform::GameObject::Create("StandIn")->AddComponent<PlayerHandler>();
    standIn->Player->FinishedBossCreationTutorial = true;
    PlayerHandler::SetInstance(standIn);
    ASSERT_EQ(manager.CachedPlayer(), handler->Player.get());
    manager.OnStartEnterState(charHandling);
    EXPECT_EQ(content.Asked, std::vector<std::string>{firstBoss}) << "the loaded player has no boss yet";
    // Lets the pending request through, after which the manager no longer runs a tutorial. Without
    // this the entries below would be blocked by the first run and prove nothing about the reload.
    content.Arrive();
    ASSERT_FALSE(manager.Running());

    // Both outcomes are tried on purpose: a finished flag must silence the entry and an unfinished
    // one must start it, so a remembered answer could not satisfy both rows.
    const struct {
        const char* Name;
        bool FinishedBossCreation;
        bool Asked;
    } reloads[] = {
        {"a reloaded player with a boss", true, false},
        {"a reloaded player without one", false, true},
    };
    for (const auto& reload : reloads) {
        SCOPED_TRACE(reload.Name);
        content.Asked.clear();
        // Under AddressSanitizer a player kept from before the reload would be read after its free.
        handler->Player = std::make_unique<Player>();
        handler->Player->FinishedBossCreationTutorial = reload.FinishedBossCreation;
        EXPECT_EQ(manager.CachedPlayer(), handler->Player.get());
        manager.OnStartEnterState(charHandling);
        EXPECT_EQ(content.Asked, reload.Asked ? std::vector<std::string>{firstBoss} : std::vector<std::string>{});
        content.Arrive();
    }

    content.Asked.clear();
    standIn->Player->FinishedBossCreationTutorial = false;
    // DestroyImmediate removes the handler at once, so the next line can expect a null player
    // without stepping the engine.
    Platform::Object::DestroyImmediate(handler->GetGameObject());
    handler = nullptr;
    EXPECT_EQ(manager.CachedPlayer(), nullptr);
    manager.OnStartEnterState(charHandling);
    EXPECT_TRUE(content.Asked.empty()) << "the handler of the load has gone";
    EXPECT_FALSE(manager.Running());
}

// The arena's chooser: the quick-play skip's tutorial starts in a quick-play match only, once the
// championship's has been played and while the skip's has not.
TEST_F(TutorialChoiceInTheManagerTest, TheArenaStartsTheSkipsTutorialInAQuickPlayMatchAfterTheChampionshipsOnly) {
    using POCO::Multiplayer::Tutorial;
    using Corvane::Multiplayer::GameType;
    using Corvane::Multiplayer::MultiplayerGameplayManager;
    // One row of the arena test. The first row meets every condition, and each later one breaks a
    // single condition: championship played, skip not played, quick-play match.
    struct Case {
        const char* name;
        std::vector<Tutorial> played;
        GameType type;
        bool starts;
    };
    const std::vector<Case> cases = {
        {"quick play after the championship's", {Tutorial::Championship}, GameType::QUICK_PLAY, true},
        {"the championship's not played", {}, GameType::QUICK_PLAY, false},
        {"the skip's played already", {Tutorial::Championship, Tutorial::QuickplaySkip}, GameType::QUICK_PLAY, false},
        {"a championship match", {Tutorial::Championship}, GameType::TOURNAMENT, false},
    };
    // One load serves all rows. The multiplayer data is replaced afterwards, and the choice still
    // sees it because the manager reads the player as it stands at the entry.
    handler->OnPlayerLoaded.Call();
    const GameType before = MultiplayerGameplayManager::CurrentGameType;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ends what the row before may have started; otherwise the first row's tutorial would
        // block the rest and they would pass for the wrong reason.
        manager.FinishTutorial();
        content.Asked.clear();
        handler->Player->MultiplayerData = std::make_shared<POCO::Multiplayer::MultiplayerData>();
        handler->Player->MultiplayerData->Tutorials = c.played;
        MultiplayerGameplayManager::CurrentGameType = c.type;
        manager.OnStartEnterState(static_cast<int>(CVUIPanelType::Multiplayer_GameplaySceneState));
        EXPECT_EQ(content.Asked.size(), c.starts ? 1u : 0u);
        // The current multiplayer tutorial is compared just for the row that starts one; the
        // others are judged by the empty request list.
        if (c.starts) {
            EXPECT_EQ(manager.MultiplayerCurrentTutorial, Tutorial::QuickplaySkip);
        }
    }
    // The game type is static and would carry over into later tests. The checks above are EXPECTs,
    // which do not leave the body on failure, so this line is still reached.
    MultiplayerGameplayManager::CurrentGameType = before;
}

TEST_F(TutorialChoiceInTheManagerTest, TheLairOpensBossesForHireAtLevelFiveWithoutTheirTutorial) {
    FinishEveryLairTutorial(*handler->Player);
    handler->Player->Progression = Levels(5);
    handler->OnPlayerLoaded.Call();
    // Shows that the load alone does not unlock bosses for hire, even with level 5 already
    // cleared; the lair entry below does it.
    ASSERT_FALSE(manager.BossForHireUnlocked());
    manager.OnStartEnterState(static_cast<int>(CVUIPanelType::Lair));
    EXPECT_TRUE(manager.BossForHireUnlocked());
    EXPECT_FALSE(manager.Running());
    EXPECT_EQ(manager.SingleCurrentTutorial, T::None);
}

// The play-again tutorial follows the playthroughs' tutorial run on the device: at each lair entry
// after it was recorded with nothing else due, in this run and the next, until it is played to its
// end, which the device keeps; a player who played the playthroughs' tutorial elsewhere is not led
// back into a level.
TEST_F(TutorialChoiceInTheManagerTest, ThePlayAgainTutorialFollowsThePlaythroughsTutorialAtEachQuietLairEntryUntilPlayedToItsEnd) {
    const std::string playthrough = "tutorials/interfaces/Playthrough-Tutorial.prefab";
    const std::string playAgain = "tutorials/interfaces/PlayAgain-Tutorial.prefab";
    // The reference stays good through the test because handler->Player is changed in place here
    // and not replaced, also across the simulated restart.
    Player& player = *handler->Player;
    FinishEveryLairTutorial(player);
    // With the other lair flags set and nine levels cleared, this leaves the playthroughs'
    // tutorial as the one that is due.
    player.FinishedPlaythroughTutorial = false;
    player.Progression = Levels(9);
    handler->OnPlayerLoaded.Call();
    manager.OnStartEnterState(static_cast<int>(CVUIPanelType::Lair));
    ASSERT_EQ(content.Asked, std::vector<std::string>{playthrough});
    // Gone unrecorded: the playthroughs' tutorial is due again, the play-again one waits behind it.
    manager.FinishTutorial();
    manager.OnStartEnterState(static_cast<int>(CVUIPanelType::Lair));
    ASSERT_EQ(content.Asked, (std::vector<std::string>{playthrough, playthrough}));
    // Set while the tutorial still runs, unlike the first pass, which ended without the flag and
    // so came up again at the next entry.
    player.FinishedPlaythroughTutorial = true;
    manager.FinishTutorial();
    EXPECT_FALSE(manager.HasBeenPlayed(T::PlayAgain));
    manager.OnStartEnterState(static_cast<int>(CVUIPanelType::Lair));
    ASSERT_EQ(content.Asked, (std::vector<std::string>{playthrough, playthrough, playAgain}));
    EXPECT_EQ(manager.SingleCurrentTutorial, T::PlayAgain);
    // Gone with the lair before its end: the next quiet entry runs it again, the next run's too.
    manager.FinishTutorial();
    manager.OnStartEnterState(static_cast<int>(CVUIPanelType::Lair));
    ASSERT_EQ(content.Asked, (std::vector<std::string>{playthrough, playthrough, playAgain, playAgain}));
    // Releasing, listening again and repeating the load play the part of a new run. The device
    // preferences are not cleared, so what carries over from the earlier run has to come from
    // them.
    manager.Release();
    manager.ListenForPlayer(*handler);
    handler->OnPlayerLoaded.Call();
    manager.OnStartEnterState(static_cast<int>(CVUIPanelType::Lair));
    // Two playthrough requests and three play-again ones make 5. It is an ASSERT because back() on
    // an empty vector is undefined.
    ASSERT_EQ(content.Asked.size(), 5u);
    EXPECT_EQ(content.Asked.back(), playAgain) << "the next run";
    // Its end is stored: neither this run nor the next starts it again.
    TutorialManager::RecordPlayAgainPlayed();
    manager.FinishTutorial();
    EXPECT_TRUE(manager.HasBeenPlayed(T::PlayAgain));
    manager.OnStartEnterState(static_cast<int>(CVUIPanelType::Lair));
    EXPECT_EQ(content.Asked.size(), 5u) << "played to its end";
    manager.Release();
    manager.ListenForPlayer(*handler);
    handler->OnPlayerLoaded.Call();
    manager.OnStartEnterState(static_cast<int>(CVUIPanelType::Lair));
    EXPECT_EQ(content.Asked.size(), 5u) << "played to its end, in the next run";
    EXPECT_FALSE(manager.Running());
    // A playthroughs' tutorial run again leaves the stored end as it is.
    manager.RunTutorial(T::Playthrough);
    // RunTutorial starts the tutorial directly, without the chooser, so this covers a repeat that
    // the finished flag would keep a lair entry from choosing.
    EXPECT_TRUE(manager.HasBeenPlayed(T::PlayAgain));
}

// The same nine levels as in the test above, but the playthroughs' flag is already set at the load
// and SetUp removed the device's record. Nothing links this device to that tutorial, so the entry
// stays quiet.
TEST_F(TutorialChoiceInTheManagerTest, ALoadedPlayerPastThePlaythroughsTutorialIsNotLedToPlayAgain) {
    FinishEveryLairTutorial(*handler->Player);
    handler->Player->Progression = Levels(9);
    handler->OnPlayerLoaded.Call();
    manager.OnStartEnterState(static_cast<int>(CVUIPanelType::Lair));
    EXPECT_TRUE(content.Asked.empty());
    EXPECT_FALSE(manager.Running());
}

// The player has finished no tutorial here, so the inventory state starting its own shows that
// open lair tutorials do not hold it back.
TEST_F(TutorialChoiceInTheManagerTest, TheInventoryAndGuildStatesStartTheirTutorialsWhenDue) {
    handler->Player->Progression = Levels(9);
    handler->OnPlayerLoaded.Call();
    manager.OnStartEnterState(static_cast<int>(CVUIPanelType::LairSocialGuild));
    EXPECT_TRUE(content.Asked.empty()) << "no guild tutorial finished, no guild";
    manager.OnStartEnterState(static_cast<int>(CVUIPanelType::LairBossInventory));
    EXPECT_EQ(content.Asked, std::vector<std::string>{"tutorials/interfaces/ItemSkins-Tutorial.prefab"});
    // Mail is chosen by no state.
    manager.FinishTutorial();
    manager.OnStartEnterState(static_cast<int>(CVUIPanelType::LairMailBox));
    // Still the inventory's single request. That run was ended first, so a running tutorial cannot
    // be the reason the mail state starts none.
    EXPECT_EQ(content.Asked.size(), 1u);
}

}  // namespace

namespace {

// Goes through the machine's own event, which carries the panel type itself, instead of calling
// OnStartEnterState. The machine is created after the manager began listening for the player and
// is heard all the same.
TEST_F(TutorialChoiceInTheManagerTest, TheStateMachinesEntriesChooseFromThePlayersLoadAndAMachineGoneIsLeftQuietly) {
    auto* machine = Platform::GameObject::Create("UIStateMachine")->AddComponent<Corvane::UI::CVUIStateMachine>();
    machine->OnEnterStateStart.Call(CVUIPanelType::Lair);
    EXPECT_TRUE(content.Asked.empty()) << "before the player's load";
    handler->OnPlayerLoaded.Call();
    machine->OnEnterStateStart.Call(CVUIPanelType::Lair);
    EXPECT_EQ(content.Asked, std::vector<std::string>{"tutorials/interfaces/Play-Tutorial.prefab"}) << "a new player's lair";
    manager.FinishTutorial();
    // The machine goes before the run's end: the manager's release reaches nothing that is gone.
    Platform::Object::Destroy(machine->GetGameObject());
    // Destroy is followed by a step so that the machine is really gone before the release.
    // TearDown releases the manager a second time, so Release has to bear being repeated.
    Step();
    manager.Release();
    EXPECT_FALSE(manager.Running());
}

TEST_F(TutorialChoiceInTheManagerTest, ThePlayerPastLevelTenIsAskedToRateTheGameOnceWhateverTheAnswer) {
    using Platform::NativeDialog;
    // Button 0 declines and 1 confirms; Dismissed stands for closing the dialog without a choice.
    // Of the three, confirming alone opens a store page.
    struct Row {
        const char* name;
        int button;
        int storePages;
    };
    const Row rows[] = {{"denied", 0, 0}, {"dismissed", NativeDialog::Dismissed, 0}, {"confirmed", 1, 1}};
    FinishEveryLairTutorial(*handler->Player);
    handler->Player->Progression = Levels(9);
    handler->OnPlayerLoaded.Call();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Clears the askedForRating mark of the previous row, without which the later rows would
        // see no dialog. The store page count is reset next, since it is compared as an absolute
        // number.
        Platform::PlayerPrefs::DeleteAll();
        Platform::StorePage::Release();
        handler->Player->Progression = Levels(9);
        manager.OnStartEnterState(static_cast<int>(CVUIPanelType::Lair));
        EXPECT_TRUE(NativeDialog::Open().empty()) << "level 10 not cleared";
        handler->Player->Progression = Levels(10);
        handler->Player->MultiplayerData = std::make_shared<POCO::Multiplayer::MultiplayerData>();
        // Marks the multiplayer introduction as played. In the lair table, ten cleared levels with
        // the lair tutorials finished choose Multiplayer until that is so.
        handler->Player->MultiplayerData->Tutorials.emplace(std::vector<POCO::Multiplayer::Tutorial>{POCO::Multiplayer::Tutorial::Initial});
        manager.OnStartEnterState(static_cast<int>(CVUIPanelType::Lair));
        // An ASSERT, because the lines below index the first open dialog.
        ASSERT_EQ(NativeDialog::Open().size(), 1u);
        EXPECT_EQ(NativeDialog::Open()[0].Title, "Rate Tyrantfall!");
        EXPECT_EQ(NativeDialog::Open()[0].Message, "Mortal! Why don't you do something decent with your time and rate our game?!");
        EXPECT_EQ(NativeDialog::Open()[0].Buttons.size(), 2u);
        ASSERT_TRUE(NativeDialog::Answer(r.button));
        // The mark is expected after a refusal and a dismissal too, which is why the third entry
        // below finds no dialog in any row.
        EXPECT_EQ(Platform::PlayerPrefs::GetInt("askedForRating", 0), 1);
        EXPECT_EQ(Platform::StorePage::RatingPagesOpened(), r.storePages);
        manager.OnStartEnterState(static_cast<int>(CVUIPanelType::Lair));
        EXPECT_TRUE(NativeDialog::Open().empty()) << "asked once";
    }
    NativeDialog::Release();
    Platform::StorePage::Release();
    Platform::PlayerPrefs::DeleteAll();
}

TEST_F(TutorialChoiceInTheManagerTest, TheHubWarnsOncePerDeviceThatMinionClassesOpenAfterTheClassSkills) {
    // The warning is remembered in the device preferences, so a mark left by an earlier test would
    // keep it from showing.
    Platform::PlayerPrefs::DeleteAll();
    auto* warnings = Platform::GameObject::Create("WarningLine")->AddComponent<Corvane::UI::WarningHandler>();
    handler->OnPlayerLoaded.Call();
    manager.OnStartEnterState(static_cast<int>(CVUIPanelType::LairHub));
    EXPECT_TRUE(warnings->CurrentText().empty()) << "the class skills' tutorial is not played";
    handler->Player->FinishedClassSkillTutorial = true;
    manager.OnStartEnterState(static_cast<int>(CVUIPanelType::LairHub));
    // Compares with the localized text for the key, so the wording can change freely. The same key
    // names the device's record on the next line, and its spelling must match in both.
    EXPECT_EQ(warnings->CurrentText(), Corvane::Localization::LocalizationUtil::MainText("WarningMinionsClasUnlocked"));
    EXPECT_TRUE(Corvane::Utils::LocalPrefsUtils::GetWarning("WarningMinionsClasUnlocked")) << "kept for the device";
    // Overwrites the line with other text. If the warning were left standing, a second showing
    // would look the same as none.
    warnings->Warning("another");
    manager.OnStartEnterState(static_cast<int>(CVUIPanelType::LairHub));
    EXPECT_EQ(warnings->CurrentText(), "another") << "shown once";
    EXPECT_FALSE(manager.Running());
    Platform::PlayerPrefs::DeleteAll();
}

TEST_F(TutorialChoiceInTheManagerTest, ThePowerUpPopupStartsTheBossForHireTutorialPastLevelFiveUntilItIsPlayed) {
    auto* holder = Platform::GameObject::Create("Holder")->AddComponent<Corvane::Utils::ConfigAssetHolder>();
    Corvane::Utils::ConfigAssetHolder::MockupInstance(holder);
    Corvane::Level::Level level;
    // A static pointer to a local variable, so it has to be cleared before the test returns.
    Corvane::Level::LevelManager::CurrentLevel = &level;
    auto* powerUps = Platform::GameObject::Create("PowerUpPopup")->AddComponent<Corvane::GUI::Panels::PowerUpPopup>();
    auto* other = Platform::GameObject::Create("Other")->AddComponent<Corvane::UI::GenericConfirmationPopup>();
    handler->OnPlayerLoaded.Call();
    struct Row {
        const char* name;
        // Typed as the general popup, so that the power-up popup, an unrelated one and null all
        // fit the same column.
        Corvane::UI::GenericConfirmationPopup* popup;
        int cleared;
        bool played;
        bool starts;
    };
    // The first four rows each change one thing from the last: the popup, the cleared level, or
    // the played flag. The last starts the tutorial, so each change is enough by itself to prevent
    // it.
    const Row rows[] = {
        {"another popup", other, 5, false, false},
        {"level 5 not cleared", powerUps, 4, false, false},
        {"the tutorial played", powerUps, 5, true, false},
        {"no popup", nullptr, 5, false, false},
        {"the power-up popup past level 5", powerUps, 5, false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        content.Asked.clear();
        handler->Player->Progression = Levels(r.cleared);
        handler->Player->FinishedBossForHireTutorial = r.played;
        manager.OnPopupOpen(r.popup);
        EXPECT_EQ(manager.SingleCurrentTutorial, r.starts ? T::BossForHire : T::None);
        EXPECT_EQ(content.Asked, r.starts ? std::vector<std::string>{"tutorials/interfaces/PowerUp-BossForHire-Tutorial.prefab"} : std::vector<std::string>{});
        // Ends a started tutorial so that none is still running when the statics below are reset.
        manager.FinishTutorial();
    }
    Corvane::Level::LevelManager::CurrentLevel = nullptr;
    Corvane::Utils::ConfigAssetHolder::ResetInstance();
}

// GetMinitonTexturePath is static and works through TutorialManager::Current, so the fixture's
// manager is put there first. The result is a race and the given mood joined by a hyphen, such as
// Squid-Happy.
TEST_F(TutorialChoiceInTheManagerTest, ASpeakersTextureNamesTheCurrentBosssRaceOrOneDrawnBeforeThePlayer) {
    TutorialManager::Current = &manager;
    const std::string beforeLoad = TutorialManager::GetMinitonTexturePath("Happy");
    // Before the load there is no boss to go by and the race is drawn, so any of the three names
    // is accepted.
    EXPECT_TRUE(beforeLoad == "Dragon-Happy" || beforeLoad == "Skeleton-Happy" || beforeLoad == "Squid-Happy") << beforeLoad;
    auto boss = std::make_shared<Corvane::Units::Items::BossInformation>();
    boss->UnitType.Race = Corvane::Units::UnitRace::Squid;
    // The same boss goes into the player's list and becomes the current one before the load, so
    // the name afterwards is fixed and can be compared exactly.
    handler->Player->Bosses.push_back(boss);
    handler->Player->SetCurrentBoss(boss);
    handler->OnPlayerLoaded.Call();
    EXPECT_EQ(TutorialManager::GetMinitonTexturePath("Happy"), "Squid-Happy");
    // The manager is a fixture member, so the static pointer must not outlive this test.
    TutorialManager::Current = nullptr;
}

}  // namespace
