// The championship's leagues on what the game ships, against the development server: a new player who
// wins every championship match climbs from the first league to the shipped top one, one league at a
// time, the server storing what the client moved at every result; the home reads a positive threshold
// at every league below the top and the top league's text there; and at the top the home's prestige
// button starts the mode again one prestige higher.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/assets/AssetBundleUtil.h"
#include "core/registry/Alias.h"
#include "game/GameScenes.h"
#include "net/records/pvp/EndGameChampionshipResult.h"
#include "net/records/pvp/MultiplayerData.h"
#include "net/records/pvp/Opponent.h"
#include "net/service/PlayerService.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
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
        // The start-up caches every configuration asset for a player past the first tutorial, the
        // minions' catalogue that names the home's models among them.
        Util::Alias::InitCacheAllAssets();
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
    // The object of that name at or below `from`, inactive ones too; none when absent.
    static Platform::Transform* Named(Platform::Transform& from, const std::string& name) {
        if (from.GetGameObject()->Name() == name) return &from;
        for (std::size_t i = 0; i < from.ChildCount(); ++i) {
            if (Platform::Transform* found = Named(*from.GetChild(i), name)) return found;
        }
        return nullptr;
    }
    // The shipped home's place `place` of its group for a team of `size`.
    Platform::Transform* HomePlace(int size, int place) {
        const std::string group = "HomeTeamOf" + std::to_string(size);
        return Named(home->GetGameObject()->GetTransform(), group + "Place" + std::to_string(place));
    }
    // The equipped formation's minion entries kept to its first `size`, as a team of that size.
    static void KeepTheFirstMinionsOfTheTeam(std::vector<Multiplayer::InventoryItem>& team, std::size_t size) {
        std::size_t seen = 0;
        std::erase_if(team, [&seen, size](const Multiplayer::InventoryItem& item) {
            return item.Type == Records::ClassType::MINION && ++seen > size;
        });
    }
    // The equipped team's models in cell order, named as the shipped minion catalogue names them by
    // model id; empty (with a failure) when a minion is unknown.
    std::vector<std::string> EquippedTeamsModels() {
        const std::map<int, std::string> catalogue{{101, "GoblinArcher"}, {201, "Ogre"}, {301, "Shaman"}, {401, "Imp"}};
        std::vector<std::string> models;
        auto& inventory = *handler->Player->MultiplayerInventory;
        for (const auto& item : EquippedTeam()) {
            if (item.Type != Records::ClassType::MINION) continue;
            const auto minion = inventory.GetMinion(item);
            if (minion == nullptr || !catalogue.contains(minion->ModelId)) {
                ADD_FAILURE() << "an equipped minion the shipped catalogue lacks";
                return {};
            }
            models.push_back(catalogue.at(minion->ModelId));
        }
        return models;
    }
    std::vector<Multiplayer::InventoryItem>& EquippedTeam() {
        auto& player = *handler->Player;
        return player.MultiplayerInventory->Equipped[player.MultiplayerData->CurrentFormationSlot].Minions;
    }
    // The one model standing shown under a place, by name; empty when the place holds none or more.
    static std::string StandingUnder(const Platform::Transform* place) {
        if (place == nullptr || place->ChildCount() != 1) return {};
        const Platform::GameObject* model = place->GetChild(0)->GetGameObject();
        return model->ActiveInHierarchy() ? model->Name() : std::string();
    }
    // The shipped groups hold a team of one to four.
    static constexpr int LargestTeam = 4;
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

// The home stands the equipped team's models, each the one its minion names and shown, under the
// places of the shipped group for the team's size, no other group's places holding one; the team made
// smaller, its models move to the smaller team's group.
TEST_F(LeagueClimbInTheGameTest, TheEquippedTeamStandsUnderThePlacesOfTheShippedGroupOfItsSize) {
    const std::vector<Multiplayer::InventoryItem> started = EquippedTeam();
    const std::vector<std::string> models = EquippedTeamsModels();
    ASSERT_FALSE(models.empty()) << "a new player's team is equipped";
    ASSERT_LE(models.size(), static_cast<std::size_t>(LargestTeam));
    for (int size = static_cast<int>(models.size()); size >= 1; --size) {
        SCOPED_TRACE("a team of " + std::to_string(size));
        if (size < static_cast<int>(models.size())) {
            EquippedTeam() = started;
            KeepTheFirstMinionsOfTheTeam(EquippedTeam(), static_cast<std::size_t>(size));
            home->Setup(handler->Player->MultiplayerData->Prestige, 1.0f);
        }
        ASSERT_TRUE(FramesUntil([this, size] {
            for (int place = 0; place < size; ++place) {
                if (StandingUnder(HomePlace(size, place)).empty()) return false;
            }
            return true;
        }, AnswerFrames)) << "the home's models arrive";
        for (int group = 1; group <= LargestTeam; ++group) {
            for (int place = 0; place < group; ++place) {
                const Platform::Transform* at = HomePlace(group, place);
                ASSERT_NE(at, nullptr) << "the shipped place " << place << " of the group of " << group;
                if (group == size) {
                    EXPECT_EQ(StandingUnder(at), models[static_cast<std::size_t>(place)] + "(Clone)") << "place " << place;
                } else {
                    EXPECT_EQ(at->ChildCount(), 0u) << "place " << place << " of the group of " << group;
                }
            }
        }
    }
}

// A model on its way whose place is gone before it arrives is dropped; the rest of the team still
// stands under its places.
TEST_F(LeagueClimbInTheGameTest, AModelWhosePlaceIsGoneBeforeItArrivesIsDroppedAndTheRestStand) {
    const std::vector<std::string> models = EquippedTeamsModels();
    ASSERT_FALSE(models.empty());
    const int size = static_cast<int>(models.size());
    home->Setup(handler->Player->MultiplayerData->Prestige, 1.0f);
    Platform::Transform* gone = HomePlace(size, 0);
    ASSERT_NE(gone, nullptr);
    Platform::Object::Destroy(gone->GetGameObject());
    ASSERT_TRUE(FramesUntil([this, size] {
        for (int place = 1; place < size; ++place) {
            if (StandingUnder(HomePlace(size, place)).empty()) return false;
        }
        return true;
    }, AnswerFrames)) << "the rest of the team's models arrive";
    // Two frames past the arrival: the dropped model would be placed by now.
    FramesUntil([] { return false; }, 2);
    EXPECT_EQ(HomePlace(size, 0), nullptr) << "the place is gone";
    for (int place = 1; place < size; ++place) {
        EXPECT_EQ(StandingUnder(HomePlace(size, place)), models[static_cast<std::size_t>(place)] + "(Clone)") << "place " << place;
    }
}

}  // namespace
