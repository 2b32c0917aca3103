// The mode's win-streak and championship tutorials on what the game installs and ships: a player whose
// played list holds the interface, lose and rematch tutorials enters the mode's lair from the lair as
// the game does (the boot's state machine, against the development server), where the tutorial
// manager starts the win-streak tutorial from its shipped template. A player two wins from a chest
// hears of the streak, plays the tutorial's quick-play match through the arena to its end and comes
// back home through the end-of-match card, where the chest the win brought to slot 0 is opened from
// its lifted slot, unlocked with its whole opening time and a free open-now price, and opened at once
// for free by the development server; `WinStreak` is recorded there, and the championship tutorial
// follows on the same home. Entered again, the lair starts the championship tutorial: the championship area, the league reward popup naming the next league's
// reward, the championship's fight button playing the tutorial championship match to its end and back
// home, then the league bar and the league points a win gives and a loss takes, and `Championship` is
// recorded; a player with league points starts at the bar.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/PlayerHandlerLoader.h"
#include "app/assets/AssetBundleUtil.h"
#include "app/assets/CVAssetManager.h"
#include "core/registry/Alias.h"
#include "game/ArenaScene.h"
#include "game/BattleOutcome.h"
#include "game/GameScenes.h"
#include "net/records/pvp/MultiplayerData.h"
#include "net/records/pvp/TimedChest.h"
#include "net/records/pvp/Tutorial.h"
#include "platform/engine/GameObject.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/log/LogSink.h"
#include "platform/ui/Label.h"
#include "platform/ui/TouchDriver.h"
#include "player/handler/IMultiplayerRewards.h"
#include "player/model/Player.h"
#include "pvp/match/GameType.h"
#include "pvp/match/LeagueUtil.h"
#include "pvp/match/MultiplayerGameplayManager.h"
#include "pvp/match/MultiplayerGameplayUtil.h"
#include "pvp/match/MultiplayerPool.h"
#include "pvp/team/chests/ChestGUIUtil.h"
#include "pvp/team/chests/QuickplayChestSlot.h"
#include "pvp/shop/MultiplayerShopGUIUtil.h"
#include "pvp/team/shop/MultiplayerShopPanel.h"
#include "pvp/ui/MultiplayerGenericConfirmationPopup.h"
#include "app/localization/LocalizeLabel.h"
#include "pvp/ui/MultiplayerEndGamePanel.h"
#include "pvp/ui/MultiplayerHomePanel.h"
#include "pvp/ui/MultiplayerLeagueRewardPopup.h"
#include "pvp/ui/MultiplayerRewardPopup.h"
#include "screens/map/chests/OpenChestItem.h"
#include "screens/map/chests/OpenChestPopup.h"
#include "pvp/ui/TimedChestInfoPopup.h"
#include "support/ArenaTeams.h"
#include "support/ContentBundles.h"
#include "support/DevServerClient.h"
#include "support/DevServerSession.h"
#include "support/ModeLairHome.h"
#include "support/ShippedModeLairFixture.h"
#include "support/ShippedTexts.h"
#include "tutorial/engine/InterfaceTutorialDialogueBox.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/pvp/MultiplayerChampionshipTutorialScript.h"
#include "tutorial/pvp/MultiplayerFirstFightTutorialReferences.h"
#include "tutorial/pvp/MultiplayerInterfacePartOneTutorialScript.h"
#include "tutorial/pvp/MultiplayerWinStreakTutorialScript.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUISceneState.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"
#include "ui/PopupHandler.h"
#include "ui/UIButtonEnhanced.h"
#include "ui/widgets/UISimplePosAnimator.h"

namespace {

using namespace Corvane;
using Tutorials::MultiplayerChampionshipTutorialScript;
using Tutorials::MultiplayerWinStreakTutorialScript;
using Corvane::UI::CVUIPanelType;
using Corvane::UI::CVUIState;
namespace Records = POCO::Multiplayer;

class StreakAndChampionshipTutorialsInTheGameTest : public TestSupport::ShippedModeLairFixture {
protected:
    // The player as the server and the client both hold it, its played tutorials those before the
    // streak's unless `shape` adds more; then the mode's lair entered from the lair through the boot's
    // state machine, until its home has opened.
    void EnterTheModesLair(const char* device, const std::function<void(Records::MultiplayerData&)>& shape) {
        ASSERT_TRUE(TestSupport::OpenContentBundles(*holder));
        TestSupport::LoadShippedTexts();
        ASSERT_TRUE(session.Start()) << session.server.Problem();
        ASSERT_NO_FATAL_FAILURE(StandTheBootsMachineInTheLair());

        const std::string id = client.Create(device, "Streaker");
        ASSERT_FALSE(id.empty());
        auto stored = client.Load(device);
        ASSERT_TRUE(stored);
        auto mode = TestSupport::ArenaTeam({{1, 101}, {2, 201}, {3, 301}}, {0, 1, 3}, 1);
        mode->League = 1;
        mode->Tutorials.emplace(std::vector{Records::Tutorial::PreInitial, Records::Tutorial::Initial, Records::Tutorial::Interface,
                                            Records::Tutorial::LoseFight, Records::Tutorial::RematchFight});
        mode->Chests.emplace();
        shape(*mode);
        stored->MultiplayerData = mode;
        ASSERT_EQ(session.server.StorePlayer(*stored), 200);
        auto& player = *handler->Player;
        player.Id = id;
        player.MultiplayerData = client.Load(device)->MultiplayerData;
        player.FinishedMultiplayerInitialTutorial = true;
        ASSERT_NE(Players::IMultiplayerRewards::Current, nullptr);
        player.MultiplayerInventory = Players::IMultiplayerRewards::Current->GetMultiplayerMinions(player.MultiplayerData);
        ASSERT_NE(App::PlayerHandlerLoader::AddPlayerServices, nullptr);
        App::PlayerHandlerLoader::AddPlayerServices(*handler);
        handler->OnPlayerLoaded.Call();
        handler->StartCoroutine(Corvane::Assets::AssetBundleUtil::Init());
        ASSERT_TRUE(session.RunUntil([] { return Corvane::Assets::AssetBundleUtil::LoadedAssetBundleTableCorrectly; }, 300));
        // As the start-up leaves a returning player: the main bundles open (the health bars' among
        // them) and every configuration asset cached (the minions' models the arena shows).
        bool mainBundles = false;
        Corvane::Assets::CVAssetManager::SetupMainBundles([&mainBundles] { mainBundles = true; });
        ASSERT_TRUE(session.RunUntil([&mainBundles] { return mainBundles; }, 600));
        Util::Alias::InitCacheAllAssets();
        machine->OpenState(CVUIPanelType::Multiplayer_LairSceneState);
        ASSERT_TRUE(session.RunUntil([this] { return AtHome(); }, 900)) << "the mode's lair opens on its home" << Where();
    }
    // The mode's home, its scene state and its own state entered and still.
    bool AtHome() const {
        const CVUIState* current = CVUIState::CurrentState();
        return machine->CurrentState && machine->CurrentState->State == CVUIPanelType::Multiplayer_LairSceneState && !machine->IsAnimating() &&
               current != nullptr && current->Type == CVUIPanelType::Multiplayer_HomeState && !current->HasRunningTasks();
    }
    std::string Where() const {
        const CVUIState* current = CVUIState::CurrentState();
        std::string where = "; scene state " + std::to_string(machine->CurrentState ? static_cast<int>(machine->CurrentState->State) : -1) + ", state " +
                            std::to_string(current != nullptr ? static_cast<int>(current->Type) : -1) + (machine->IsAnimating() ? ", animating" : "");
        for (const auto& e : Platform::LogSink::Entries()) {
            if (e.Level != Platform::LogLevel::Log) where += "\n  " + e.Message;
        }
        return where;
    }
    // The tutorial's match of that kind, from the arena's choice screen, its fight button under the
    // tutorial's arrow, through the battle to its end (won, as the tutorial's opponent is authored),
    // the end-of-match card's OK and back on the mode's home.
    void PlayTheMatchAndComeHome(Multiplayer::GameType type) {
        Tutorials::MultiplayerFirstFightTutorialReferences* arena = nullptr;
        ASSERT_TRUE(session.RunUntil([this, &arena] {
            const CVUIState* current = CVUIState::CurrentState();
            arena = Platform::Object::FindObjectOfType<Tutorials::MultiplayerFirstFightTutorialReferences>();
            return machine->CurrentState && machine->CurrentState->State == CVUIPanelType::Multiplayer_GameplaySceneState && current != nullptr &&
                   current->Type == CVUIPanelType::Multiplayer_ChooseTeamState && !current->HasRunningTasks() && !machine->IsAnimating() &&
                   arena != nullptr;
        }, 3000)) << "the tutorial's match opens the arena's choice screen" << Where();
        EXPECT_EQ(Multiplayer::MultiplayerGameplayManager::CurrentGameType, type);
        // The match's start loaded the arena's two bundles before the scene opened: the scene bundle
        // of the arena's own folder with the assets bundle of the other arena's folder.
        const bool championship = type == Multiplayer::GameType::TOURNAMENT || type == Multiplayer::GameType::TUTORIAL_TOURNAMENT;
        for (const char* bundle : {championship ? "scenes/multiplayertournament/scene" : "scenes/multiplayerbattlefield/scene",
                                   championship ? "scenes/multiplayerbattlefield/assets" : "scenes/multiplayertournament/assets"}) {
            EXPECT_NE(Corvane::Assets::AssetBundleUtil::GetAssetBundleFromMemory(bundle), nullptr) << bundle;
        }
        ASSERT_NE(arena->ChooseFightButton.Get(), nullptr);
        session.RunUntil([] { return false; }, 30);
        Game::BattleOutcome::Reset();
        ASSERT_TRUE(Tap(arena->ChooseFightButton->GetGameObject()));
        ASSERT_TRUE(session.RunUntil([] { return Game::BattleOutcome::Ended() != 0; }, 20000)) << "the battle is fought to its end" << Where();
        EXPECT_EQ(Multiplayer::MultiplayerGameplayManager::Result(), std::optional<bool>(true)) << "won, as the tutorial's opponent is authored";
        Multiplayer::GUI::Panels::MultiplayerEndGamePanel* card = nullptr;
        ASSERT_TRUE(session.RunUntil([&card] {
            card = Platform::Object::FindObjectOfType<Multiplayer::GUI::Panels::MultiplayerEndGamePanel>();
            return card != nullptr && card->Finished();
        }, 1800)) << "the result's answer opens the end-of-match card" << Where();
        Corvane::UI::UIButtonEnhanced* ok = card->OkButton.Get();
        ASSERT_NE(ok, nullptr);
        ASSERT_TRUE(session.RunUntil([ok] { return ok->GetGameObject()->ActiveInHierarchy(); }, 300));
        ASSERT_TRUE(Tap(ok->GetGameObject()));
        ASSERT_TRUE(session.RunUntil([this] { return AtHome(); }, 3000)) << "the card's OK leads back to the mode's home" << Where();
    }
    // The script of that kind once its step `step` shows and its cooldown is over.
    template <class Script>
    Script* AtStep(int step, int frames = 900) {
        Script* found = nullptr;
        session.RunUntil([&found, step] {
            found = Platform::Object::FindObjectOfType<Script>();
            return found != nullptr && found->GetCurrentStep() == step && !found->NextStepCooldownRunning() && !BlockerUp(found);
        }, frames);
        return found != nullptr && found->GetCurrentStep() == step ? found : nullptr;
    }
    static bool BlockerUp(Tutorials::InterfaceTutorialScript* script) {
        const Platform::GameObject* blocker = script->TransitionBlocker.Get();
        return blocker != nullptr && blocker->ActiveSelf();
    }
    template <class P>
    P* Shown(int frames = 300) {
        return TestSupport::ModePopupShown<P>(session, frames);
    }
    bool Tap(Platform::GameObject* target) {
        EXPECT_NE(target, nullptr);
        if (target == nullptr) return false;
        const Platform::UI::TouchResult touch = Platform::UI::TouchDriver::Tap(target);
        const bool reached = touch.Reached;
        EXPECT_TRUE(reached) << target->Name() << " landed on " << (touch.Hit ? touch.Hit->Name() : std::string("nothing"));
        return reached;
    }
    static std::string SpokenText(Tutorials::InterfaceTutorialScript* script) {
        Tutorials::InterfaceTutorialDialogueBox* speaker = script->CurrentSpeaker();
        if (speaker == nullptr || speaker->Label.empty() || !speaker->Label[0]) return {};
        return speaker->Label[0]->Text();
    }
    bool RecordedOnTheServer(const char* device, Records::Tutorial tutorial) {
        auto stored = client.Load(device);
        if (!stored || !stored->MultiplayerData || !stored->MultiplayerData->Tutorials) return false;
        const auto& played = *stored->MultiplayerData->Tutorials;
        return std::find(played.begin(), played.end(), tutorial) != played.end();
    }

    // The chest of slot 0 from the chest's step on: its lifted slot, the popup's unlock and open-now,
    // the opening and the rewards; free of rubies.
    void OpenTheChestAtOnce(int rubies) {
    // The lifted slot opens the chest's popup.
    Multiplayer::QuickplayChestSlot* slot = Multiplayer::ChestGUIUtil::HomeSlot(0);
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(Tap(slot->GetGameObject()));
    auto* popup = Shown<Multiplayer::GUI::Panels::TimedChestInfoPopup>();
    ASSERT_NE(popup, nullptr) << "the chest's popup";
    ASSERT_NE(AtStep<MultiplayerWinStreakTutorialScript>(3), nullptr) << "the unlock step";

    ASSERT_TRUE(Tap(popup->References.UnlockButton.Get()));
    ASSERT_NE(AtStep<MultiplayerWinStreakTutorialScript>(4), nullptr) << "the open-now step";
    const Records::TimedChest* chest = Multiplayer::ChestGUIUtil::GetTimeChestBySlotId(0);
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(chest->OpeningStarted);
    EXPECT_EQ(Multiplayer::ChestGUIUtil::CurrentChestUnlocking, std::optional<std::int32_t>(0));
    ASSERT_NE(popup->References.OpenNowButton.Get(), nullptr);
    EXPECT_TRUE(popup->References.OpenNowButton->ActiveSelf());
    ASSERT_NE(popup->References.OpenNowCounterLabel.Get(), nullptr);
    EXPECT_EQ(popup->References.OpenNowCounterLabel->DesiredKey, "GenericFreeKey") << "the open-now price shows as free";

    ASSERT_TRUE(Tap(popup->References.OpenNowButton.Get()));
    ASSERT_NO_FATAL_FAILURE(OpenedToItsRewards(nullptr));
    EXPECT_EQ(Multiplayer::ChestGUIUtil::GetTimeChestBySlotId(0), nullptr) << "the chest has left its slot";
    EXPECT_EQ(handler->Player->HardCurrency(), rubies) << "opened for free";

    }
    // The chest's opening, pressed on until its rewards show, and the rewards collected; `models`
    // gathers the names of the chests the opening shows.
    void OpenedToItsRewards(std::vector<std::string>* models) {
        Multiplayer::GUI::Panels::MultiplayerRewardPopup* rewards = nullptr;
        int frames = 0;
        ASSERT_TRUE(session.RunUntil([&rewards, &frames, models] {
            Corvane::UI::PopupHandler* popups = Corvane::UI::PopupHandler::Instance();
            Corvane::UI::GenericConfirmationPopup* shown = popups != nullptr && !popups->IsAnimating() ? popups->CurrentPopup() : nullptr;
            rewards = dynamic_cast<Multiplayer::GUI::Panels::MultiplayerRewardPopup*>(shown);
            if (rewards != nullptr) return true;
            auto* opening = dynamic_cast<GUI::Panels::OpenChestPopup*>(shown);
            if (models != nullptr && opening != nullptr && opening->CurrentChest() != nullptr) {
                const std::string name = opening->CurrentChest()->GetGameObject()->Name();
                if (std::find(models->begin(), models->end(), name) == models->end()) models->push_back(name);
            }
            Corvane::UI::UIButtonEnhanced* next = opening != nullptr ? opening->NextButtonBehaviour.Get() : nullptr;
            if (++frames >= 15 && next != nullptr && Platform::UI::TouchDriver::Tap(next->GetGameObject()).Reached) frames = 0;
            return false;
        }, 1800)) << "the chest's opening hands its content to the rewards";
        ASSERT_TRUE(Tap(rewards->CollectButton.Get()));
    }
};

TEST_F(StreakAndChampionshipTutorialsInTheGameTest, TheWinStreakTutorialOpensTheStreaksChestAtOnceForFreeIsRecordedAndTheChampionshipFollowsAtHome) {
    constexpr const char* device = "streak-device";
    EnterTheModesLair(device, [](Records::MultiplayerData& mode) {
        // The streak's match is behind: its win left a chest in slot 0 and the count began again.
        mode.WinsToChest = 0;
        auto chest = std::make_shared<Records::TimedChest>();
        chest->SlotIndex = 0;
        chest->Rarity = Records::Rarity::Common;
        mode.Chests->push_back(chest);
    });
    ASSERT_FALSE(HasFatalFailure());
    const int rubies = handler->Player->HardCurrency();
    const auto before = client.Load(device);
    ASSERT_TRUE(before);
    auto* script = AtStep<MultiplayerWinStreakTutorialScript>(2);
    ASSERT_NE(script, nullptr) << "the win-streak tutorial starts at its chest's step on the lair's entry";
    ASSERT_NE(Tutorials::TutorialManager::Current, nullptr);
    EXPECT_EQ(Tutorials::TutorialManager::Current->MultiplayerCurrentTutorial, Records::Tutorial::WinStreak);
    EXPECT_EQ(Tutorials::TutorialManager::Current->LoadingAsset(), "Multiplayer-Win-Streak-Tutorial.prefab");

    OpenTheChestAtOnce(rubies);
    ASSERT_FALSE(HasFatalFailure());
    const auto after = client.Load(device);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->HardCurrency, before->HardCurrency) << "the server took no rubies for it";
    auto* last = AtStep<MultiplayerWinStreakTutorialScript>(5);
    ASSERT_NE(last, nullptr) << "the closing words";
    ASSERT_TRUE(Tap(last->NextButton.Get()));
    ASSERT_TRUE(session.RunUntil([] { return Platform::Object::FindObjectOfType<MultiplayerWinStreakTutorialScript>() == nullptr; }, 900));
    EXPECT_TRUE(RecordedOnTheServer(device, Records::Tutorial::WinStreak));
    // The shipped template lets the scene choose again as the script goes: the championship's
    // tutorial starts on the same home, with no screen entered in between.
    ASSERT_TRUE(session.RunUntil([] { return Platform::Object::FindObjectOfType<MultiplayerChampionshipTutorialScript>() != nullptr; }, 600))
        << Where();
    EXPECT_EQ(Tutorials::TutorialManager::Current->MultiplayerCurrentTutorial, Records::Tutorial::Championship);
    EXPECT_EQ(Tutorials::TutorialManager::Current->LoadingAsset(), "Multiplayer-Championship-Tutorial.prefab");
    EXPECT_TRUE(AtHome()) << Where();
}

// Two wins behind: the streak is told, the tutorial's quick-play match is won in the arena and its
// chest, which the development server put in slot 0 for the third win, is opened back home.
TEST_F(StreakAndChampionshipTutorialsInTheGameTest, TwoWinsFromAChestTheWinStreakTutorialsMatchIsWonInTheArenaAndItsChestOpenedBackHome) {
    constexpr const char* device = "streak-match-device";
    EnterTheModesLair(device, [](Records::MultiplayerData& mode) { mode.WinsToChest = 2; });
    ASSERT_FALSE(HasFatalFailure());
    const int rubies = handler->Player->HardCurrency();
    auto* script = AtStep<MultiplayerWinStreakTutorialScript>(0);
    ASSERT_NE(script, nullptr) << "two wins from a chest: the streak first" << Where();
    EXPECT_EQ(Tutorials::TutorialManager::Current->MultiplayerCurrentTutorial, Records::Tutorial::WinStreak);
    const Platform::ObjectRef<MultiplayerWinStreakTutorialScript> running(script);
    ASSERT_TRUE(Tap(script->NextButton.Get()));
    ASSERT_NE(AtStep<MultiplayerWinStreakTutorialScript>(1), nullptr) << "the fight step";
    auto* home = script->HomePanel();
    ASSERT_NE(home, nullptr);
    ASSERT_NE(home->QuickplayFightButton.Get(), nullptr);
    ASSERT_TRUE(Tap(home->QuickplayFightButton->GetGameObject()));
    PlayTheMatchAndComeHome(Multiplayer::GameType::TUTORIAL_QUICKPLAY);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(running.Get(), nullptr) << "the tutorial lives through the match's scene";
    const auto* mode = handler->Player->MultiplayerData.get();
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->WinsToChest, 0) << "the third win brought the chest and the count began again";
    ASSERT_NE(Multiplayer::ChestGUIUtil::GetTimeChestBySlotId(0), nullptr) << "the win's chest stands in slot 0";
    ASSERT_NE(AtStep<MultiplayerWinStreakTutorialScript>(2), nullptr) << "the home's entry moves on to the chest" << Where();

    OpenTheChestAtOnce(rubies);
    ASSERT_FALSE(HasFatalFailure());
    auto* last = AtStep<MultiplayerWinStreakTutorialScript>(5);
    ASSERT_NE(last, nullptr) << "the closing words";
    ASSERT_TRUE(Tap(last->NextButton.Get()));
    ASSERT_TRUE(session.RunUntil([&running] { return running.Get() == nullptr; }, 900)) << "the finished tutorial goes" << Where();
    EXPECT_TRUE(RecordedOnTheServer(device, Records::Tutorial::WinStreak));
}

TEST_F(StreakAndChampionshipTutorialsInTheGameTest, TheChampionshipTutorialNamesTheNextLeaguesRewardPlaysTheTutorialChampionshipAndIsRecordedBackHome) {
    constexpr const char* device = "championship-device";
    EnterTheModesLair(device, [](Records::MultiplayerData& mode) { mode.Tutorials->push_back(Records::Tutorial::WinStreak); });
    ASSERT_FALSE(HasFatalFailure());
    auto* script = AtStep<MultiplayerChampionshipTutorialScript>(0);
    ASSERT_NE(script, nullptr) << "the championship tutorial starts at its area on the lair's entry";
    EXPECT_EQ(Tutorials::TutorialManager::Current->LoadingAsset(), "Multiplayer-Championship-Tutorial.prefab");
    auto* home = script->HomePanel();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(Tap(script->NextButton.Get()));

    // The league button and its popup's close share a step, as their defaults do.
    ASSERT_NE(AtStep<MultiplayerChampionshipTutorialScript>(1), nullptr);
    EXPECT_EQ(SpokenText(script), "Reach the next league and you win League chest! Tap the reward to see it, then close it.");
    // The shipped arrows: the reward's shows on its step, at its place on a plain screen.
    ASSERT_NE(script->RewardArrow.Get(), nullptr);
    ASSERT_NE(script->FightArrowAnimator.Get(), nullptr);
    EXPECT_TRUE(script->RewardArrow->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(script->FightArrowAnimator->GetGameObject()->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(script->RewardArrow->iniPos.x, 720.0f);
    EXPECT_FLOAT_EQ(script->FightArrowAnimator->iniPos.x, 505.0f);
    ASSERT_TRUE(Tap(home->LeagueRewardButton.Get()));
    auto* popup = Shown<Multiplayer::GUI::Panels::MultiplayerLeagueRewardPopup>();
    ASSERT_NE(popup, nullptr) << "the league reward popup";
    ASSERT_NE(popup->CancelButtonBehaviour.Get(), nullptr);
    ASSERT_TRUE(Tap(popup->CancelButtonBehaviour->GetGameObject()));
    ASSERT_NE(AtStep<MultiplayerChampionshipTutorialScript>(2), nullptr) << "the close moves on to the fight";
    EXPECT_FALSE(script->RewardArrow->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(script->FightArrowAnimator->GetGameObject()->ActiveInHierarchy()) << "the fight's arrow on its step";

    const Platform::ObjectRef<MultiplayerChampionshipTutorialScript> running(script);
    Multiplayer::MultiplayerGameplayManager::CurrentGameType = Multiplayer::GameType::QUICK_PLAY;
    ASSERT_TRUE(Tap(home->ChampionshipFightButton->GetGameObject()));
    EXPECT_EQ(Multiplayer::MultiplayerGameplayManager::CurrentGameType, Multiplayer::GameType::TUTORIAL_TOURNAMENT)
        << "the tutorial's championship match";

    // The match won in the arena's tournament scene, back on the home: the bar, then the points.
    PlayTheMatchAndComeHome(Multiplayer::GameType::TUTORIAL_TOURNAMENT);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(running.Get(), nullptr) << "the tutorial lives through the match's scene";
    // The shipped configuration: 25 league points a win.
    EXPECT_EQ(handler->Player->MultiplayerData->Experience, 25);
    auto* bar = AtStep<MultiplayerChampionshipTutorialScript>(3);
    ASSERT_NE(bar, nullptr) << "the home's entry moves on to the league bar" << Where();
    ASSERT_NE(bar->HomePanel(), nullptr) << "the home found again";
    ASSERT_TRUE(Tap(bar->NextButton.Get()));
    ASSERT_NE(AtStep<MultiplayerChampionshipTutorialScript>(4), nullptr);
    EXPECT_EQ(SpokenText(bar), "A win gives you 25 league points; a loss takes 15.");
    ASSERT_TRUE(Tap(bar->NextButton.Get()));
    ASSERT_TRUE(session.RunUntil([&running] { return running.Get() == nullptr; }, 900)) << "the finished tutorial goes" << Where();
    EXPECT_TRUE(RecordedOnTheServer(device, Records::Tutorial::Championship));
}

TEST_F(StreakAndChampionshipTutorialsInTheGameTest, WithLeaguePointsTheChampionshipTutorialReadsTheBarAndThePointsAndIsRecorded) {
    constexpr const char* device = "points-device";
    EnterTheModesLair(device, [](Records::MultiplayerData& mode) {
        mode.Tutorials->push_back(Records::Tutorial::WinStreak);
        mode.Experience = 40;
    });
    ASSERT_FALSE(HasFatalFailure());
    auto* script = AtStep<MultiplayerChampionshipTutorialScript>(3);
    ASSERT_NE(script, nullptr) << "a player with league points starts at the league bar";
    ASSERT_TRUE(Tap(script->NextButton.Get()));
    ASSERT_NE(AtStep<MultiplayerChampionshipTutorialScript>(4), nullptr);
    // The shipped configuration: 25 points a win, 15 a loss.
    EXPECT_EQ(SpokenText(script), "A win gives you 25 league points; a loss takes 15.");
    ASSERT_TRUE(Tap(script->NextButton.Get()));
    ASSERT_TRUE(session.RunUntil([] { return Platform::Object::FindObjectOfType<MultiplayerChampionshipTutorialScript>() == nullptr; }, 900));
    EXPECT_TRUE(RecordedOnTheServer(device, Records::Tutorial::Championship));
}

// On a notched screen, as the device reports it, the win-streak tutorial moves its right-anchored widget
// clear of the corners, to -375, as it is made.
class StreakTutorialOnANotchedScreenTest : public StreakAndChampionshipTutorialsInTheGameTest {
protected:
    bool NotchedScreen() const override { return true; }
};

TEST_F(StreakTutorialOnANotchedScreenTest, TheWinStreakTutorialMovesItsRightAnchorInFromTheCorners) {
    EnterTheModesLair("streak-notched-device", [](Records::MultiplayerData& mode) { mode.WinsToChest = 2; });
    ASSERT_FALSE(HasFatalFailure());
    auto* script = AtStep<MultiplayerWinStreakTutorialScript>(0);
    ASSERT_NE(script, nullptr);
    ASSERT_NE(script->RightMidAnchor.Get(), nullptr) << "the shipped tutorial links its right-anchored widget";
    EXPECT_EQ(script->RightMidAnchor->RightAnchor.Absolute, -375);
}

// The championship tutorial's two arrows move in to x 680 (the reward's) and 465 (the fight's) at
// both ends of their runs, their heights kept.
TEST_F(StreakTutorialOnANotchedScreenTest, TheChampionshipTutorialMovesItsArrowsInFromTheEdge) {
    EnterTheModesLair("championship-notched-device", [](Records::MultiplayerData& mode) { mode.Tutorials->push_back(Records::Tutorial::WinStreak); });
    ASSERT_FALSE(HasFatalFailure());
    auto* script = AtStep<MultiplayerChampionshipTutorialScript>(0);
    ASSERT_NE(script, nullptr);
    ASSERT_NE(script->RewardArrow.Get(), nullptr) << "the shipped tutorial links its arrows";
    ASSERT_NE(script->FightArrowAnimator.Get(), nullptr);
    struct ArrowRow {
        const Corvane::UI::UISimplePosAnimator* arrow;
        float x, iniY, endY;
    };
    for (const ArrowRow& row : {ArrowRow{script->RewardArrow.Get(), 680.0f, 180.0f, 205.0f},
                                ArrowRow{script->FightArrowAnimator.Get(), 465.0f, -120.0f, -95.0f}}) {
        EXPECT_FLOAT_EQ(row.arrow->iniPos.x, row.x);
        EXPECT_FLOAT_EQ(row.arrow->endPos.x, row.x);
        EXPECT_FLOAT_EQ(row.arrow->iniPos.y, row.iniY);
        EXPECT_FLOAT_EQ(row.arrow->endPos.y, row.endY);
    }
}

// A player who has played the mode's introduction but not its interface tutorial, a minion already in
// its party, enters the lair: the shipped interface tutorial starts at its quick-play step, which on a
// notched screen moves its right-anchored widget clear of the corners, to -365.
TEST_F(StreakTutorialOnANotchedScreenTest, TheInterfaceTutorialsQuickPlayStepMovesItsRightAnchorInFromTheCorners) {
    EnterTheModesLair("interface-notched-device", [](Records::MultiplayerData& mode) {
        mode.Tutorials.emplace(std::vector{Records::Tutorial::PreInitial, Records::Tutorial::Initial});
    });
    ASSERT_FALSE(HasFatalFailure());
    using Script = Tutorials::MultiplayerInterfacePartOneTutorialScript;
    auto* script = AtStep<Script>(Script::QuickPlayButton);
    ASSERT_NE(script, nullptr) << "a minion in the party: the tutorial starts at quick play" << Where();
    ASSERT_NE(script->RightCenterAnchor.Get(), nullptr) << "the shipped tutorial links its right-anchored widget";
    EXPECT_EQ(script->RightCenterAnchor->RightAnchor.Absolute, -365);
}
// The mode's timed chests opened now for rubies from the home's slots, every mode tutorial played.
class ModeChestOpenedNowInTheGameTest : public StreakAndChampionshipTutorialsInTheGameTest {
protected:
    // Slot 0 holds a locked uncommon chest, slot 1 a locked rare one; the player holds `rubies`. The
    // uncommon one's unlocking is then started from its popup, so that the rare one, locked while the
    // other unlocks, is offered open-now.
    void EnterWithTwoChests(const char* device, int rubies) {
        EnterTheModesLair(device, [](Records::MultiplayerData& mode) {
            mode.Tutorials->insert(mode.Tutorials->end(), {Records::Tutorial::WinStreak, Records::Tutorial::Championship, Records::Tutorial::FreeChest,
                                                           Records::Tutorial::QuickplaySkip});
            for (auto [slot, rarity] : {std::pair{0, Records::Rarity::Uncommon}, std::pair{1, Records::Rarity::Rare}}) {
                auto chest = std::make_shared<Records::TimedChest>();
                chest->SlotIndex = slot;
                chest->Rarity = rarity;
                mode.Chests->push_back(chest);
            }
        });
        ASSERT_FALSE(HasFatalFailure());
        auto stored = client.Load(device);
        ASSERT_TRUE(stored);
        stored->HardCurrency = rubies;
        ASSERT_EQ(session.server.StorePlayer(*stored), 200);
        handler->Player->SetHardCurrency(rubies);
        auto* popup = OpenTheSlotsPopup(0, &Multiplayer::GUI::Panels::TimedChestPopupReferences::UnlockButton);
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(Tap(popup->References.UnlockButton.Get()));
        ASSERT_TRUE(session.RunUntil([] { return Multiplayer::ChestGUIUtil::CurrentChestUnlocking == std::optional<std::int32_t>(0); }, 300))
            << "the uncommon chest unlocks";
        Platform::Transform* close = popup->GetGameObject()->GetTransform().Find("CloseButton");
        ASSERT_NE(close, nullptr) << "the shipped popup's close button";
        ASSERT_TRUE(Tap(close->GetGameObject()));
        ASSERT_TRUE(session.RunUntil([this] { return AtHome() && Platform::Object::FindObjectOfType<Multiplayer::GUI::Panels::TimedChestInfoPopup>() == nullptr; }, 300))
            << Where();
    }
    using Button = Platform::ObjectRef<Platform::GameObject> Multiplayer::GUI::Panels::TimedChestPopupReferences::*;
    // The slot's popup, once its button (open-now unless named), which slides in, is within a finger's reach.
    Multiplayer::GUI::Panels::TimedChestInfoPopup* OpenTheSlotsPopup(int slotIndex,
                                                                    Button button = &Multiplayer::GUI::Panels::TimedChestPopupReferences::OpenNowButton) {
        Multiplayer::QuickplayChestSlot* slot = Multiplayer::ChestGUIUtil::HomeSlot(slotIndex);
        EXPECT_NE(slot, nullptr) << "slot " << slotIndex;
        if (slot == nullptr || !Tap(slot->GetGameObject())) return nullptr;
        auto* popup = Shown<Multiplayer::GUI::Panels::TimedChestInfoPopup>();
        Platform::GameObject* target = popup != nullptr ? (popup->References.*button).Get() : nullptr;
        EXPECT_TRUE(target != nullptr && session.RunUntil([target] { return Platform::UI::TouchDriver::Resolve(target).Reached; }, 300))
            << "the popup's button comes within reach";
        return popup;
    }
};

// At 6 rubies an hour: the locked rare chest's whole 180 minutes cost 18, the unlocking uncommon
// chest's hour (a few seconds less) 6; the player holds just that much. Each opens on its own cage, and the server
// takes the price.
TEST_F(ModeChestOpenedNowInTheGameTest, AChestOpensNowForItsRubiesOnItsShippedCage) {
    constexpr const char* device = "chest-open-now-device";
    ASSERT_NO_FATAL_FAILURE(EnterWithTwoChests(device, 18 + 6));
    EXPECT_FALSE(Tutorials::TutorialManager::Current != nullptr && Tutorials::TutorialManager::Current->Running()) << "no mode tutorial is due";
    const struct {
        int Slot;
        const char* Cage;
        int Price;
        int RubiesLeft;
    } rows[] = {
        {1, "Cage-Rare", 18, 6},
        {0, "Cage-Uncommon", 6, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Cage);
        auto* popup = OpenTheSlotsPopup(row.Slot);
        ASSERT_NE(popup, nullptr) << "the chest's popup";
        ASSERT_NE(popup->References.OpenNowCounterLabel.Get(), nullptr);
        EXPECT_EQ(popup->References.OpenNowCounterLabel->GetLabelValue(), std::to_string(row.Price)) << "the time left's price";
        ASSERT_TRUE(Tap(popup->References.OpenNowButton.Get()));
        std::vector<std::string> models;
        ASSERT_NO_FATAL_FAILURE(OpenedToItsRewards(&models));
        ASSERT_FALSE(models.empty()) << "the opening shows a chest";
        EXPECT_NE(models.front().find(row.Cage), std::string::npos) << models.front();
        EXPECT_EQ(Multiplayer::ChestGUIUtil::GetTimeChestBySlotId(row.Slot), nullptr) << "the chest has left its slot";
        EXPECT_EQ(handler->Player->HardCurrency(), row.RubiesLeft);
        const auto stored = client.Load(device);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->HardCurrency, row.RubiesLeft) << "the server took the price";
        ASSERT_TRUE(session.RunUntil([this] { return AtHome(); }, 300)) << Where();
    }
}


// One ruby short of the locked rare chest's 18, the open-now asks nothing of the server; its question
// names the missing rubies, and its yes closes the chest's popup and opens the mode's shop over the
// home on its ruby packs, nothing bought and the chest still in its slot.
TEST_F(ModeChestOpenedNowInTheGameTest, ShortOfRubiesTheQuestionsYesOpensTheShopOnItsRubiesWithNothingBought) {
    using Multiplayer::GUI::Panels::MultiplayerGenericConfirmationPopup;
    using Multiplayer::GUI::Panels::TimedChestInfoPopup;
    constexpr const char* device = "chest-short-of-rubies-device";
    constexpr int rubies = 17;
    Multiplayer::MultiplayerShopGUIUtil::PreSelectedFilter = Multiplayer::FilterType::NONE;
    Multiplayer::MultiplayerShopPanel::CurrentFilter = Multiplayer::FilterType::NONE;
    ASSERT_NO_FATAL_FAILURE(EnterWithTwoChests(device, rubies));
    auto* popup = OpenTheSlotsPopup(1);
    ASSERT_NE(popup, nullptr) << "the rare chest's popup";
    ASSERT_NE(popup->References.OpenNowCounterLabel.Get(), nullptr);
    ASSERT_EQ(popup->References.OpenNowCounterLabel->GetLabelValue(), "18");
    const Platform::ObjectRef<TimedChestInfoPopup> chestPopup(popup);
    ASSERT_TRUE(Tap(popup->References.OpenNowButton.Get()));
    auto* question = Shown<MultiplayerGenericConfirmationPopup>();
    ASSERT_NE(question, nullptr) << "the rubies fall short: the question shows" << Where();
    EXPECT_FALSE(Multiplayer::ChestGUIUtil::RequestRunning()) << "nothing is asked of the server";
    ASSERT_TRUE(question->TitleLabel.Get() && question->InformationLabel.Get() && question->ConfirmationButtonLabel.Get() &&
                question->CancelButtonLabel.Get());
    EXPECT_EQ(question->TitleLabel->Text(), "Not enough rubies");
    EXPECT_EQ(question->InformationLabel->Text(), "\nDo you want to buy rubies?\n");
    EXPECT_EQ(question->ConfirmationButtonLabel->Text(), "Yes");
    EXPECT_EQ(question->CancelButtonLabel->Text(), "No");
    EXPECT_EQ(question->InformationLabel->Width(), MultiplayerGenericConfirmationPopup::SmallWidth) << "a small question";
    ASSERT_NE(question->ConfirmationButton.Get(), nullptr);
    const Platform::ObjectRef<MultiplayerGenericConfirmationPopup> asked(question);
    ASSERT_TRUE(Tap(question->ConfirmationButton->GetGameObject()));
    ASSERT_TRUE(session.RunUntil([&] { return asked.Get() == nullptr && chestPopup.Get() == nullptr && Multiplayer::MultiplayerShopGUIUtil::ShopPanelCached != nullptr; }, 300))
        << "both popups close and the shop opens" << Where();
    EXPECT_EQ(Multiplayer::MultiplayerShopPanel::CurrentFilter, Multiplayer::FilterType::HARD_CURRENCY) << "on its ruby packs";
    EXPECT_NE(Multiplayer::ChestGUIUtil::GetTimeChestBySlotId(1), nullptr) << "the chest stays in its slot";
    EXPECT_EQ(handler->Player->HardCurrency(), rubies);
    const auto stored = client.Load(device);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->HardCurrency, rubies) << "nothing was bought";
    ASSERT_TRUE(stored->MultiplayerData && stored->MultiplayerData->Chests);
    EXPECT_EQ(stored->MultiplayerData->Chests->size(), 2u) << "both chests stay on the server";
}

// One ruby short, the question's no closes the question alone: the chest's popup stays with its open-now
// button, which asks again as often as it is tapped, and a popup closed and opened again asks too,
// nothing bought and the chest still in its slot.
TEST_F(ModeChestOpenedNowInTheGameTest, ShortOfRubiesTheQuestionsNoLeavesThePopupWhoseOpenNowAsksAgain) {
    using Multiplayer::GUI::Panels::MultiplayerGenericConfirmationPopup;
    using Multiplayer::GUI::Panels::TimedChestInfoPopup;
    constexpr const char* device = "chest-short-of-rubies-no-device";
    constexpr int rubies = 17;
    ASSERT_NO_FATAL_FAILURE(EnterWithTwoChests(device, rubies));
    // Asked from the open-now of the popup standing now, answered no: only the question goes.
    const auto askAndDecline = [&](TimedChestInfoPopup* popup) {
        const Platform::ObjectRef<TimedChestInfoPopup> chestPopup(popup);
        ASSERT_TRUE(session.RunUntil([&] { return Platform::UI::TouchDriver::Resolve(popup->References.OpenNowButton.Get()).Reached; }, 300))
            << "the open-now button is within reach" << Where();
        ASSERT_TRUE(Tap(popup->References.OpenNowButton.Get()));
        const double tapped = Platform::Time::RealtimeAsDouble();
        auto* question = Shown<MultiplayerGenericConfirmationPopup>();
        ASSERT_NE(question, nullptr) << "the rubies fall short: the question shows" << Where();
        EXPECT_FALSE(Multiplayer::ChestGUIUtil::RequestRunning()) << "nothing is asked of the server";
        ASSERT_NE(question->CancelButton.Get(), nullptr);
        const Platform::ObjectRef<MultiplayerGenericConfirmationPopup> asked(question);
        ASSERT_TRUE(Tap(question->CancelButton->GetGameObject()));
        ASSERT_TRUE(session.RunUntil([&] { return asked.Get() == nullptr; }, 300)) << "the question closes" << Where();
        ASSERT_NE(chestPopup.Get(), nullptr) << "the chest's popup stays";
        EXPECT_EQ(Shown<TimedChestInfoPopup>(), chestPopup.Get()) << "and is the popup on top" << Where();
        EXPECT_EQ(Multiplayer::MultiplayerShopGUIUtil::ShopPanelCached, nullptr) << "no shop opens";
        // A tap within the open-now's cooldown, 0.2 s of real time from the tap that asked, runs nothing,
        // and the question can come and go inside it: the player's next tap comes after it.
        ASSERT_TRUE(session.RunUntil([&] { return Platform::Time::RealtimeAsDouble() >= tapped + 0.2; }, 60));
    };
    auto* popup = OpenTheSlotsPopup(1);
    ASSERT_NE(popup, nullptr) << "the rare chest's popup";
    for (int ask = 0; ask < 2; ++ask) {
        SCOPED_TRACE(ask == 0 ? "first asked" : "asked again from the same popup");
        ASSERT_NO_FATAL_FAILURE(askAndDecline(popup));
    }
    const Platform::ObjectRef<TimedChestInfoPopup> first(popup);
    Platform::Transform* close = popup->GetGameObject()->GetTransform().Find("CloseButton");
    ASSERT_NE(close, nullptr) << "the shipped popup's close button";
    ASSERT_TRUE(Tap(close->GetGameObject()));
    ASSERT_TRUE(session.RunUntil([&] { return AtHome() && first.Get() == nullptr; }, 300)) << Where();
    popup = OpenTheSlotsPopup(1);
    ASSERT_NE(popup, nullptr) << "the rare chest's popup, opened again";
    {
        SCOPED_TRACE("asked from the popup opened again");
        ASSERT_NO_FATAL_FAILURE(askAndDecline(popup));
    }
    EXPECT_NE(Multiplayer::ChestGUIUtil::GetTimeChestBySlotId(1), nullptr) << "the chest stays in its slot";
    EXPECT_EQ(handler->Player->HardCurrency(), rubies);
    const auto stored = client.Load(device);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->HardCurrency, rubies) << "nothing was bought";
}

}  // namespace
