// The mode's win-streak and championship tutorials on what the game installs and ships: a player whose
// played list holds the interface, lose and rematch tutorials enters the mode's lair, where the
// tutorial manager starts the win-streak tutorial from its shipped template; the chest the streak's
// match left in slot 0 is opened from its lifted slot, unlocked with its whole opening time and a
// free open-now price, and opened at once for free by the development server; `WinStreak` is recorded
// there. Entered again, the lair starts the championship tutorial: the championship area, the league
// reward popup naming the next league's reward, the championship's fight button starting the tutorial
// championship match; a player with league points reads the league bar and the league points a win
// gives and a loss takes, and `Championship` is recorded.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/PlayerHandlerLoader.h"
#include "app/assets/AssetBundleUtil.h"
#include "game/GameScenes.h"
#include "net/records/pvp/MultiplayerData.h"
#include "net/records/pvp/TimedChest.h"
#include "net/records/pvp/Tutorial.h"
#include "platform/engine/GameObject.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/Object.h"
#include "platform/ui/Label.h"
#include "platform/ui/TouchDriver.h"
#include "player/handler/IMultiplayerRewards.h"
#include "player/model/Player.h"
#include "pvp/match/GameType.h"
#include "pvp/match/MultiplayerGameplayManager.h"
#include "pvp/match/MultiplayerGameplayUtil.h"
#include "pvp/team/chests/ChestGUIUtil.h"
#include "pvp/team/chests/QuickplayChestSlot.h"
#include "app/localization/LocalizeLabel.h"
#include "pvp/ui/MultiplayerHomePanel.h"
#include "pvp/ui/MultiplayerLeagueRewardPopup.h"
#include "pvp/ui/MultiplayerRewardPopup.h"
#include "screens/map/chests/OpenChestPopup.h"
#include "pvp/ui/TimedChestInfoPopup.h"
#include "support/ArenaTeams.h"
#include "support/ContentBundles.h"
#include "support/DevServerClient.h"
#include "support/DevServerSession.h"
#include "support/ShippedLairFixture.h"
#include "support/ShippedTexts.h"
#include "tutorial/engine/InterfaceTutorialDialogueBox.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/pvp/MultiplayerChampionshipTutorialScript.h"
#include "tutorial/pvp/MultiplayerWinStreakTutorialScript.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"
#include "ui/PopupHandler.h"
#include "ui/UIButtonEnhanced.h"

namespace {

using namespace Corvane;
using Tutorials::MultiplayerChampionshipTutorialScript;
using Tutorials::MultiplayerWinStreakTutorialScript;
using UI::CVUIPanelType;
using UI::CVUIState;
namespace Records = POCO::Multiplayer;

class StreakAndChampionshipTutorialsInTheGameTest : public TestSupport::ShippedLairFixture {
protected:
    void TearDown() override {
        Multiplayer::ChestGUIUtil::Reset();
        session.Stop();
        ShippedLairFixture::TearDown();
    }
    // The player as the server and the client both hold it, its played tutorials those before `next`.
    void EnterTheModesLair(const char* device, const std::function<void(Records::MultiplayerData&)>& shape) {
        ASSERT_TRUE(TestSupport::OpenContentBundles(*holder));
        TestSupport::LoadShippedTexts();
        ASSERT_TRUE(session.Start()) << session.server.Problem();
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
        handler->StartCoroutine(Corvane::Assets::AssetBundleUtil::Init());
        ASSERT_TRUE(session.RunUntil([] { return Corvane::Assets::AssetBundleUtil::LoadedAssetBundleTableCorrectly; }, 300));
        // The boot scene's shipped state machine, which hears the mode lair's entry; the player loaded before.
        const Platform::SceneTemplate* boot = Game::GameScenes::Template("boot/UIStateMachine");
        ASSERT_NE(boot, nullptr);
        Platform::GameObject* machine = boot->Instantiate();
        Platform::Object::DontDestroyOnLoad(machine);
        auto* states = machine->GetComponent<UI::CVUIStateMachine>();
        ASSERT_NE(states, nullptr);
        handler->OnPlayerLoaded.Call();
        ASSERT_TRUE(Game::GameScenes::Build("multiplayerlair"));
        // As the machine's change to the mode lair's scene state announces it (the boot's transition,
        // with its loading scene and bundles, is not played here).
        states->CurrentState = states->SceneStateByType(CVUIPanelType::Multiplayer_LairSceneState);
        ASSERT_TRUE(states->CurrentState);
        states->OnEnterStateStart.Call(CVUIPanelType::Multiplayer_LairSceneState);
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
        P* shown = nullptr;
        session.RunUntil([&shown] {
            UI::PopupHandler* popups = UI::PopupHandler::Instance();
            if (popups == nullptr || popups->IsAnimating()) return false;
            shown = dynamic_cast<P*>(popups->CurrentPopup());
            return shown != nullptr;
        }, frames);
        return shown;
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
    // The chest's opening, pressed on until its rewards show, and the rewards collected.
    Multiplayer::GUI::Panels::MultiplayerRewardPopup* rewards = nullptr;
    int frames = 0;
    ASSERT_TRUE(session.RunUntil([&rewards, &frames] {
        UI::PopupHandler* popups = UI::PopupHandler::Instance();
        UI::GenericConfirmationPopup* shown = popups != nullptr && !popups->IsAnimating() ? popups->CurrentPopup() : nullptr;
        rewards = dynamic_cast<Multiplayer::GUI::Panels::MultiplayerRewardPopup*>(shown);
        if (rewards != nullptr) return true;
        auto* opening = dynamic_cast<GUI::Panels::OpenChestPopup*>(shown);
        UI::UIButtonEnhanced* next = opening != nullptr ? opening->NextButtonBehaviour.Get() : nullptr;
        if (++frames >= 15 && next != nullptr && Platform::UI::TouchDriver::Tap(next->GetGameObject()).Reached) frames = 0;
        return false;
    }, 1800)) << "the chest's opening hands its content to the rewards";
    ASSERT_TRUE(Tap(rewards->CollectButton.Get()));
    EXPECT_EQ(Multiplayer::ChestGUIUtil::GetTimeChestBySlotId(0), nullptr) << "the chest has left its slot";
    EXPECT_EQ(handler->Player->HardCurrency(), rubies) << "opened for free";

    }

    TestSupport::DevServerSession session;
    TestSupport::DevServerClient client{session.server};
};

TEST_F(StreakAndChampionshipTutorialsInTheGameTest, TheWinStreakTutorialOpensTheStreaksChestAtOnceForFreeAndIsRecorded) {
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
}

TEST_F(StreakAndChampionshipTutorialsInTheGameTest, TheChampionshipTutorialNamesTheNextLeaguesRewardAndStartsTheTutorialChampionship) {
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
    ASSERT_TRUE(Tap(home->LeagueRewardButton.Get()));
    auto* popup = Shown<Multiplayer::GUI::Panels::MultiplayerLeagueRewardPopup>();
    ASSERT_NE(popup, nullptr) << "the league reward popup";
    ASSERT_NE(popup->CancelButtonBehaviour.Get(), nullptr);
    ASSERT_TRUE(Tap(popup->CancelButtonBehaviour->GetGameObject()));
    ASSERT_NE(AtStep<MultiplayerChampionshipTutorialScript>(2), nullptr) << "the close moves on to the fight";

    Multiplayer::MultiplayerGameplayManager::CurrentGameType = Multiplayer::GameType::QUICK_PLAY;
    ASSERT_TRUE(Tap(home->ChampionshipFightButton->GetGameObject()));
    EXPECT_EQ(Multiplayer::MultiplayerGameplayManager::CurrentGameType, Multiplayer::GameType::TUTORIAL_TOURNAMENT)
        << "the tutorial's championship match";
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

}  // namespace
