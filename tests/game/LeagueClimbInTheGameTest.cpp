// The championship's leagues on what the game ships, against the development server: a new player who
// wins every championship match climbs from the first league to the shipped top one, one league at a
// time, the server storing what the client moved at every result; the home reads a positive threshold
// at every league below the top and the top league's text there; and at the top the home's prestige
// button starts the mode again one prestige higher.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/assets/AssetBundleUtil.h"
#include "core/registry/Alias.h"
#include "game/GameScenes.h"
#include "net/records/pvp/EndGameChampionshipResult.h"
#include "net/records/pvp/MultiplayerData.h"
#include "net/records/pvp/Opponent.h"
#include "net/service/PlayerService.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/TouchDriver.h"
#include "player/handler/IMultiplayerRewards.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "pvp/config/MultiplayerConfiguration.h"
#include "pvp/match/GameType.h"
#include "pvp/match/LeagueUtil.h"
#include "pvp/match/MultiplayerGameplayManager.h"
#include "pvp/match/MultiplayerGameplayUtil.h"
#include "pvp/match/MultiplayerInventory.h"
#include "pvp/ui/MultiplayerGenericConfirmationPopup.h"
#include "app/localization/LocalizationUtil.h"
#include "pvp/ui/MultiplayerHomePanel.h"
#include "pvp/ui/PrestigeUpPopup.h"
#include "pvp/ui/PrestigeWarningPopup.h"
#include "app/localization/LocalizeLabel.h"
#include "platform/ui/Label.h"
#include "support/ContentBundles.h"
#include "support/DevServerClient.h"
#include "support/DevServerSession.h"
#include "support/ModeLairHome.h"
#include "support/ShippedLairFixture.h"
#include "ui/CVUIBackButton.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/PopupHandler.h"

namespace {

using namespace Corvane;
using Multiplayer::MultiplayerHomePanel;
using Manager = Multiplayer::MultiplayerGameplayManager;
namespace Panels = Multiplayer::GUI::Panels;
namespace Records = POCO::Multiplayer;

constexpr const char* ClimbDevice = "league-climb-device";

class LeagueClimbInTheGameTest : public TestSupport::ShippedLairFixture {
protected:
    void SetUp() override {
        ShippedLairFixture::SetUp();
        if (HasFatalFailure()) return;
        Platform::PlayerPrefs::Release();
        UI::CVUIBackButton::ClearAllCustomActions();
        ASSERT_TRUE(TestSupport::OpenContentBundles(*holder));
        ASSERT_TRUE(session.Start()) << session.server.Problem();
        const std::string id = client.Create(ClimbDevice, "Climber");
        ASSERT_FALSE(id.empty());
        auto& player = *handler->Player;
        player.Id = id;
        // The mode's first request gives a new player its mode data and starting team.
        std::shared_ptr<Records::Opponent> first;
        ::Assets::Scripts::Service::PlayerService::Instance()->GetChampionshipOpponent(
            id, [&first](const std::shared_ptr<Records::Opponent>& answer) { first = answer; }, nullptr);
        ASSERT_TRUE(session.RunUntil([&first] { return first != nullptr; }, 300));
        auto stored = client.Load(ClimbDevice);
        ASSERT_TRUE(stored && stored->MultiplayerData) << "a new player's mode data";
        ASSERT_EQ(stored->MultiplayerData->League, 1) << "a new player starts in the first league";
        ASSERT_EQ(stored->MultiplayerData->Prestige, 0);
        ASSERT_NO_FATAL_FAILURE(TestSupport::OpenTheModeLairOnItsHome(*handler, session, stored->MultiplayerData));
        home = Platform::Object::FindObjectOfType<MultiplayerHomePanel>();
        ASSERT_NE(home, nullptr);
        config = Util::Alias::Get<Multiplayer::MultiplayerConfiguration>();
        ASSERT_NE(config, nullptr) << "the shipped mode configuration";
    }
    void TearDown() override {
        UI::CVUIBackButton::ClearAllCustomActions();
        MultiplayerHomePanel::ResetRunning = false;
        Manager::CurrentGameType = Multiplayer::GameType::QUICK_PLAY;
        Manager::CurrentOpponent.reset();
        Manager::LastChampionshipResult.reset();
        Multiplayer::LeagueUtil::ChestWon.reset();
        Multiplayer::LeagueUtil::ChangedLeague = false;
        session.Stop();
        Platform::PlayerPrefs::Release();
        ShippedLairFixture::TearDown();
    }

    // Frames until `done`, counted as the game counts them: after each frame a request on its way is
    // carried to its end (answered, failed, or ended by its own request time-out), so a server slowed
    // by a busy machine costs wall time, never frames.
    bool FramesUntil(const std::function<bool()>& done, int maxFrames) { return session.RunUntil(done, maxFrames); }
    // One championship match as the mode's entry plays it: the server's opponent, the match begun, and
    // its win reported by the match manager, as the arena's end of battle hands it over; each answer
    // within a few frames.
    bool WinChampionshipMatch() {
        std::shared_ptr<Records::Opponent> opponent;
        ::Assets::Scripts::Service::PlayerService::Instance()->GetChampionshipOpponent(
            handler->Player->Id, [&opponent](const std::shared_ptr<Records::Opponent>& answer) { opponent = answer; }, nullptr);
        if (!FramesUntil([&opponent] { return opponent != nullptr; }, AnswerFrames)) return false;
        Manager::CurrentOpponent = opponent;
        Manager::CurrentGameType = Multiplayer::GameType::TOURNAMENT;
        Manager::LastChampionshipResult.reset();
        Manager::Setup();
        Manager::OnWonMatch();
        return FramesUntil([] { return Manager::LastChampionshipResult != nullptr; }, AnswerFrames);
    }
    // An answer that has arrived reaches its caller within a second of frames.
    static constexpr int AnswerFrames = 60;
    // The league bar's text as the home fills it.
    std::string HomeProgressText() {
        home->Setup(handler->Player->MultiplayerData->Prestige, 1.0f);
        Localization::LocalizeLabel* label = home->LeagueProgressLabel.Get();
        if (label == nullptr) return "<no label>";
        Platform::UI::Label* text = label->Label.Get();
        return text != nullptr ? text->Text() : label->GetLabelValue();
    }
    template <class P>
    P* Shown(int frames = 300) {
        return TestSupport::ModePopupShown<P>(session, frames);
    }

    TestSupport::DevServerSession session;
    TestSupport::DevServerClient client{session.server};
    MultiplayerHomePanel* home = nullptr;
    std::shared_ptr<Multiplayer::MultiplayerConfiguration> config;
};

TEST_F(LeagueClimbInTheGameTest, WinningEveryMatchClimbsEveryLeagueToTheTopAndThePrestigeStartsTheModeAgain) {
    auto& data = *handler->Player->MultiplayerData;
    const int top = config->MaxLeague;
    ASSERT_GT(top, 1);
    EXPECT_EQ(HomeProgressText(), "0/" + std::to_string(Multiplayer::LeagueUtil::GetExperienceToNextLeague(1)));

    // A win is worth the shipped step; no league takes more wins than its threshold asks.
    int wins = 0;
    for (int league = 1; league < top; ++league) {
        SCOPED_TRACE("league " + std::to_string(league));
        const int threshold = Multiplayer::LeagueUtil::GetExperienceToNextLeague(league);
        ASSERT_GT(threshold, 0) << "every league below the top can be left";
        const int most = threshold / config->WinXpIncrement + 1;
        int winsHere = 0;
        while (data.League == league) {
            ASSERT_LT(winsHere, most) << "the league was never left";
            ASSERT_TRUE(WinChampionshipMatch()) << "the result is answered";
            ++winsHere;
            ++wins;
        }
        ASSERT_EQ(data.League, league + 1) << "one league at a time";
        EXPECT_TRUE(Multiplayer::LeagueUtil::ChangedLeague);
        // The server stored the league the client moved.
        const auto stored = client.Load(ClimbDevice);
        ASSERT_TRUE(stored && stored->MultiplayerData);
        EXPECT_EQ(stored->MultiplayerData->League, data.League);
        EXPECT_EQ(stored->MultiplayerData->Experience, data.Experience);
        const std::string shown = HomeProgressText();
        if (data.League < top) {
            const int next = Multiplayer::LeagueUtil::GetExperienceToNextLeague(data.League);
            EXPECT_EQ(shown, std::to_string(data.Experience) + "/" + std::to_string(next)) << "as the home shows it";
            EXPECT_EQ(shown.find('-'), std::string::npos) << "no negative threshold";
        }
    }
    EXPECT_EQ(data.League, top);
    EXPECT_TRUE(Multiplayer::LeagueUtil::PlayerWithMaxLeague());
    // The shipped table: thresholds 100 to 1410 over 14 leagues at 25 a win, each surplus carried.
    EXPECT_EQ(wins, 353);
    HomeProgressText();
    ASSERT_NE(home->LeagueProgressLabel.Get(), nullptr);
    EXPECT_EQ(home->LeagueProgressLabel->DesiredKey, MultiplayerHomePanel::MaxLeagueKey) << "the top league shows its own text, no threshold";

    // A further win keeps the top league, its bar full on the client and the server alike.
    ASSERT_TRUE(WinChampionshipMatch());
    EXPECT_EQ(data.League, top);
    EXPECT_FALSE(Multiplayer::LeagueUtil::ChangedLeague);
    const auto atTheTop = client.Load(ClimbDevice);
    ASSERT_TRUE(atTheTop && atTheTop->MultiplayerData);
    EXPECT_EQ(atTheTop->MultiplayerData->League, top);
    EXPECT_EQ(atTheTop->MultiplayerData->Experience, data.Experience);

    // The prestige: the home's button, its warning and confirmation, the server's reset.
    home->Setup(data.Prestige, 0.0f);
    Platform::GameObject* button = home->PrestigeButton.Get();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(session.RunUntil([button] { return button->ActiveInHierarchy(); }, 120)) << "the top league's prestige button";
    ASSERT_TRUE(session.RunUntil([button] {
        Platform::UI::TouchDriver::Tap(button);
        UI::PopupHandler* popups = UI::PopupHandler::Instance();
        return popups != nullptr && popups->CurrentPopup() != nullptr;
    }, 120));
    auto* warning = Shown<Panels::PrestigeWarningPopup>();
    ASSERT_NE(warning, nullptr);
    warning->Confirm();
    auto* confirmation = Shown<UI::GenericConfirmationPopup>();
    ASSERT_NE(confirmation, nullptr);
    confirmation->Confirm();
    ASSERT_TRUE(session.RunUntil([this] { return handler->Player->MultiplayerData->Prestige == 1; }, 400)) << "the server's reset";
    auto& reset = *handler->Player->MultiplayerData;
    EXPECT_EQ(reset.League, 1);
    EXPECT_EQ(reset.Experience, 0);
    const auto stored = client.Load(ClimbDevice);
    ASSERT_TRUE(stored && stored->MultiplayerData);
    EXPECT_EQ(stored->MultiplayerData->Prestige, 1);
    EXPECT_EQ(stored->MultiplayerData->League, 1);
}

// A match the player may not play (no minion in the current formation slot) is refused with the
// mode's small information popup, its one button closing it, and no battle is asked for.
TEST_F(LeagueClimbInTheGameTest, AChampionshipWithoutAMinionInTheSlotIsRefusedByTheModesSmallInformationPopup) {
    auto& data = *handler->Player->MultiplayerData;
    const auto* config = Util::Alias::Get<Multiplayer::MultiplayerConfiguration>().get();
    ASSERT_NE(config, nullptr);
    int empty = -1;
    for (int slot = 0; slot < config->MaxFormationSlots && empty < 0; ++slot) {
        if (handler->Player->MultiplayerInventory->GetEquippedMinionsCountAt(slot) == 0) empty = slot;
    }
    ASSERT_GE(empty, 0) << "a formation slot without minions";
    data.CurrentFormationSlot = empty;
    EXPECT_EQ(Multiplayer::MultiplayerGameplayUtil::PlayGame(Multiplayer::GameType::TOURNAMENT), Multiplayer::SetupGameResult::DONT_HAVE_MINION_EQUIPPED);
    auto* popup = Shown<UI::GenericConfirmationPopup>();
    ASSERT_NE(popup, nullptr) << "a popup";
    auto* information = dynamic_cast<Panels::MultiplayerGenericConfirmationPopup*>(popup);
    ASSERT_NE(information, nullptr) << "the mode's information popup, not " << popup->GetGameObject()->Name();
    ASSERT_NE(information->TitleLabel.Get(), nullptr);
    EXPECT_EQ(information->TitleLabel->Text(), Localization::LocalizationUtil::MainTableText("GenericCantPlay"));
    EXPECT_FALSE(Multiplayer::MultiplayerGameplayUtil::TakeMatchRequest()) << "no battle asked for";
    popup->Cancel();
    EXPECT_TRUE(session.RunUntil([] { return UI::PopupHandler::Instance()->CurrentPopup() == nullptr; }, 300)) << "its button closes it";
}

}  // namespace
