// The cheat manager's championship win: Shift+L in a tournament match locks the interface, reports won
// matches one at a time until the league changes, then opens the end-of-match popup on the current
// substate; bounded when the league cannot change, one at a time, and the interface always left usable.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/GameManager.h"
#include "app/LoaderHandler.h"
#include "core/registry/Alias.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/pvp/ChestContent.h"
#include "net/records/pvp/EndGameChampionshipResult.h"
#include "net/records/pvp/MultiplayerData.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Keyboard.h"
#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "platform/tasks/TaskScheduler.h"
#include "platform/ui/Panel.h"
#include "player/handler/PlayerHandler.h"
#include "pvp/config/MultiplayerConfiguration.h"
#include "pvp/match/LeagueUtil.h"
#include "pvp/match/MultiplayerGameplayManager.h"
#include "screens/lair/LairFixture.h"
#include "tools/cheats/HackManager.h"
#include "tools/cheats/LeagueWinTask.h"
#include "tools/developer/ScriptedDeveloperServer.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIPopup.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateHolder.h"
#include "ui/CVUIStateMachine.h"

namespace {

using Corvane::Multiplayer::GameType;
using Corvane::Multiplayer::LeagueUtil;
using Corvane::Multiplayer::MultiplayerGameplayManager;
using Corvane::Tools::HackManager;
using Corvane::Tools::LeagueWinTask;
using Platform::KeyCode;
using Platform::Keyboard;
namespace UI = Corvane::UI;

// Drives the cheat with faked key presses on a scripted transport and reads the outcome from sent
// requests, the log, the interface lock and the popup count. SetUp builds a playing game with a
// player in league 1, the registered league rules, a state machine, a loading overlay and a root
// state whose substate holds the popup. A test then presses the keys, lets the wait pass and
// answers reports by index. Game type, last result, won chest, configuration and player handler
// are shared beyond one test, so TearDown puts them back.
class LeagueWinTaskTest : public LairTests::LairFixture {
protected:
    void SetUp() override {
        LairFixture::SetUp();
        Keyboard::Reset();
        // Requests stay pending until a test answers them by index, which lets it look at the task
        // between a report and its answer.
        server.Start(true);
        player.Id = "p-1";
        auto* game = Platform::GameObject::Create("GameManager")->AddComponent<Corvane::App::GameManager>();
        game->State = Corvane::App::GameState::Playing;
        handler = Platform::GameObject::Create("Players")->AddComponent<Corvane::Players::PlayerHandler>();
        Corvane::Players::PlayerHandler::SetInstance(handler);
        handler->Player->MultiplayerData = std::make_shared<POCO::Multiplayer::MultiplayerData>();
        handler->Player->MultiplayerData->League = 1;
        league = std::make_shared<Corvane::Multiplayer::MultiplayerConfiguration>();
        // Ten points a win against a threshold of 20 means two wins leave league 1: 0 + 10 = 10
        // stays, 10 + 10 = 20 promotes. Tests that need another pace change the thresholds, not
        // the increment.
        league->WinXpIncrement = 10;
        league->XpToNextLeague = {20, 20, 20};
        league->MaxLeague = 4;
        Corvane::Util::Alias::Set<Corvane::Multiplayer::MultiplayerConfiguration>(league);
        machine = Platform::GameObject::Create("Machine")->AddComponent<UI::CVUIStateMachine>();
        auto* overlay = Platform::GameObject::Create("Overlay");
        overlay->AddComponent<Platform::UI::Panel>();
        loader = Platform::GameObject::Create("Loader")->AddComponent<Corvane::App::LoaderHandler>();
        loader->LoadingPanelObject = Platform::ObjectRef<Platform::GameObject>(overlay);
        // Called by hand once the panel reference is assigned, so that this run finds the overlay.
        loader->Awake();
        // The scene's root state with the match's state as its current substate, which holds the
        // end-of-match popup.
        auto* root = Platform::GameObject::Create("Root")->AddComponent<UI::CVUIState>();
        match = Platform::GameObject::Create("Match")->AddComponent<UI::CVUIState>();
        auto* popup = Platform::GameObject::Create("EndGame")->AddComponent<UI::CVUIPopup>();
        popup->Type = UI::CVUIPanelType::Multiplayer_EndGameState;
        match->PopupList.emplace_back(popup);
        root->SubStateList.resize(1);
        root->SubStateList[0].TargetState = Platform::ObjectRef<UI::CVUIState>(match);
        auto* holder = Platform::GameObject::Create("Holder")->AddComponent<UI::CVUIStateHolder>();
        holder->InitialSceneState = Platform::ObjectRef<UI::CVUIState>(root);
        root->EnterState(nullptr);
        // Entering the root takes some frames to reach its substate. The assertion below stops a
        // test early if the match is not current, since the popup would then have no substate to
        // open on.
        Step(3);
        ASSERT_EQ(root->CurrentSubstateIndex(), 0);
        MultiplayerGameplayManager::CurrentGameType = GameType::TOURNAMENT;
        // Cleared last, so that a message logged while the scene was built cannot satisfy a test's
        // log check.
        Platform::LogSink::Clear();
    }
    // The task is stopped first, while the interface it locks and the transport it reports to
    // still exist. Only then are the shared values reset and the server and scene taken down.
    void TearDown() override {
        LeagueWinTask::Stop();
        MultiplayerGameplayManager::CurrentGameType = GameType::QUICK_PLAY;
        MultiplayerGameplayManager::LastChampionshipResult.reset();
        LeagueUtil::ChestWon.reset();
        Corvane::Util::Alias::Set<Corvane::Multiplayer::MultiplayerConfiguration>(nullptr);
        Corvane::Players::PlayerHandler::SetInstance(nullptr);
        Keyboard::Reset();
        server.Stop();
        LairFixture::TearDown();
    }
    // Counts reports sent, whether answered or not; requests to other addresses are left out.
    std::size_t Reports() const {
        const auto& sent = server.transport->Sent();
        return static_cast<std::size_t>(std::count_if(sent.begin(), sent.end(), [](const auto& r) {
            return r->Data().Url.find("api/multiplayer/end_game_championship") != std::string::npos;
        }));
    }
    // Builds the serialised answer to one report, with a chest whose coin count lets a test
    // recognise which answer was stored.
    static Platform::FakeHttpAnswer WonChest(int coins) {
        POCO::Multiplayer::EndGameChampionshipResult answer;
        answer.WonChest = true;
        answer.ChestContent = std::make_shared<POCO::Multiplayer::ChestContent>();
        answer.ChestContent->Coins = coins;
        return Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(answer));
    }
    // Shift+L let go in the cheat manager's one frame.
    void PressShiftL() {
        // L goes down one frame before the manager exists and comes up just before the manager's
        // first step. That step is therefore the frame in which L counts as released while Shift
        // is still held, so Shift must be released last.
        Keyboard::Press(KeyCode::LeftShift);
        Keyboard::Press(KeyCode::L);
        Step();
        Keyboard::Release(KeyCode::L);
        Platform::GameObject::Create("Hacks")->AddComponent<HackManager>();
        Step();
        Keyboard::Release(KeyCode::LeftShift);
    }
    // The two seconds before the first report.
    void PassTheWait() { Step(Platform::Mathf::FloatToInt(LeagueWinTask::SecondsBeforeTheWins * 10.0f) + 2, 0.1f); }

    TestSupport::ScriptedDeveloperServer server;
    // Kept so that a test can change the thresholds of the configuration that SetUp has already
    // registered.
    std::shared_ptr<Corvane::Multiplayer::MultiplayerConfiguration> league;
    // These pointers own nothing: the components belong to their game objects. A test that
    // destroys one of the objects sets its pointer to null itself.
    Corvane::Players::PlayerHandler* handler = nullptr;
    UI::CVUIStateMachine* machine = nullptr;
    Corvane::App::LoaderHandler* loader = nullptr;
    UI::CVUIState* match = nullptr;
};

TEST_F(LeagueWinTaskTest, ShiftLStartsTheWinOnlyInATournamentMatchAndAlwaysLogsDoubleLoot) {
    const struct {
        GameType Type;
        bool Starts;
    } cases[] = {{GameType::TOURNAMENT, true}, {GameType::QUICK_PLAY, false}};
    for (const auto& c : cases) {
        MultiplayerGameplayManager::CurrentGameType = c.Type;
        // Both cases log the same loot message, so without clearing, the second would pass on the
        // first one's line.
        Platform::LogSink::Clear();
        PressShiftL();
        EXPECT_TRUE(Platform::LogSink::Contains("DOUBLE LOOT")) << static_cast<int>(c.Type);
        EXPECT_EQ(LeagueWinTask::Running(), c.Starts) << static_cast<int>(c.Type);
        EXPECT_EQ(machine->LockTransitions, c.Starts) << static_cast<int>(c.Type);
        EXPECT_EQ(loader->Shows(), c.Starts ? 1 : 0) << static_cast<int>(c.Type);
        // Ends the tournament case's task, which would otherwise still be running, with the
        // interface locked, when the quick play case expects neither.
        LeagueWinTask::Stop();
    }
}

// Follows two wins through: the first report lifts experience to 10, its answer releases the
// second report, and that win reaches 20 and league 2. The second report is never answered, so the
// end of the task depends on the league the client computes, not on the last answer.
TEST_F(LeagueWinTaskTest, WinsAreReportedOneAtATimeUntilTheLeagueChangesThenTheEndOfMatchPopupOpens) {
    PressShiftL();
    EXPECT_EQ(Reports(), 0u) << "nothing is reported during the first two seconds";
    PassTheWait();
    ASSERT_EQ(Reports(), 1u);
    EXPECT_EQ(handler->Player->MultiplayerData->Experience, 10) << "the client raises the league experience itself";
    // Five more frames without an answer must not produce a second report.
    Step(5);
    EXPECT_EQ(Reports(), 1u) << "the next win waits for the answer";
    EXPECT_TRUE(Platform::LogSink::Contains("WAIT"));
    // Index 0 is the first request sent. Its seven coins are looked for in the stored chest below.
    server.transport->Answer(0, WonChest(7));
    Step(3);
    ASSERT_EQ(Reports(), 2u);
    ASSERT_NE(LeagueUtil::ChestWon, nullptr);
    EXPECT_EQ(LeagueUtil::ChestWon->Coins, 7);
    Step(2);
    EXPECT_EQ(handler->Player->MultiplayerData->League, 2);
    EXPECT_FALSE(LeagueWinTask::Running());
    EXPECT_FALSE(machine->LockTransitions);
    EXPECT_EQ(loader->Shows(), 0);
    EXPECT_EQ(match->OpenPopupCount(), 1u) << "the popup " << UI::ToString(UI::CVUIPanelType::Multiplayer_EndGameState);
    // Pins the number as well as the name, so that inserting or reordering enumerators fails here.
    EXPECT_EQ(static_cast<int>(UI::CVUIPanelType::Multiplayer_EndGameState), 72);
}

// A second task would show up twice: as another report after the wait, and as a second show on the
// loader's count.
TEST_F(LeagueWinTaskTest, ASecondShiftLWhileTheWinRunsStartsNoSecondTask) {
    PressShiftL();
    PressShiftL();
    PassTheWait();
    EXPECT_EQ(Reports(), 1u);
    EXPECT_EQ(loader->Shows(), 1);
}

TEST_F(LeagueWinTaskTest, ALeagueThatCannotChangeEndsTheWinAfterItsBoundWithTheInterfaceUsable) {
    league->XpToNextLeague = {0, 0, 0};  // no threshold: league 1 is never left
    // Replaces the responder that never answers, so reports are answered without the test and the
    // task can run on to its bound.
    server.transport->SetResponder([](const Platform::HttpRequestData&) { return WonChest(1); });
    PressShiftL();
    PassTheWait();
    // The task's bound: at most 100 reports, however the league stands.
    for (int i = 0; i < 40 * 100 && LeagueWinTask::Running(); ++i) Step();
    // The loop above allows 40 steps for each of 100 reports, 4000 in all, and leaves early when
    // the task ends. A task that never stopped would fail here instead of hanging the test.
    EXPECT_FALSE(LeagueWinTask::Running());
    EXPECT_EQ(Reports(), 100u);
    EXPECT_TRUE(Platform::LogSink::Contains("the league did not change"));
    EXPECT_FALSE(machine->LockTransitions);
    EXPECT_EQ(loader->Shows(), 0);
    // The popup belongs to a changed league; reaching the bound only unlocks the interface and
    // logs.
    EXPECT_EQ(match->OpenPopupCount(), 0u);
}

TEST_F(LeagueWinTaskTest, WithoutASubstateThePopupIsSkippedAndLogged) {
    // Takes away the root's current substate before the win, so that the task finds nothing to
    // open the popup on. The lock and the overlay must be released all the same.
    match->GetGameObject()->SetActive(false);
    Platform::Object::DestroyImmediate(match->GetGameObject());
    match = nullptr;
    league->XpToNextLeague = {10, 10, 10};  // the first win promotes
    PressShiftL();
    PassTheWait();
    Step(2);
    EXPECT_FALSE(LeagueWinTask::Running());
    EXPECT_TRUE(Platform::LogSink::Contains("no substate to open on"));
    EXPECT_FALSE(machine->LockTransitions);
    EXPECT_EQ(loader->Shows(), 0);
}

// The task stopped, or the interface it holds destroyed, while a report is in flight: the late
// answer still stores its chest and reaches nothing that is gone.
TEST_F(LeagueWinTaskTest, TheTaskOrItsInterfaceGoneWhileAReportIsInFlight) {
    // The order matters: the interface case destroys the machine and the loader, which the task
    // case still needs.
    const struct {
        const char* Gone;
    } cases[] = {{"task"}, {"interface"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Gone);
        // Empties the list of sent requests, so that Reports() and Answer(0) refer to this case's
        // own report.
        server.transport->Clear();
        LeagueUtil::ChestWon.reset();
        // The first case leaves 10 points behind. Without the reset the next win would make 20 and
        // change the league, ending the task for another reason than the one tested.
        handler->Player->MultiplayerData->Experience = 0;
        PressShiftL();
        PassTheWait();
        ASSERT_EQ(Reports(), 1u);
        // Wrapped in a string so that the text is compared, not the addresses of two literals.
        if (std::string(c.Gone) == "task") {
            LeagueWinTask::Stop();
            EXPECT_FALSE(machine->LockTransitions);
            EXPECT_EQ(loader->Shows(), 0);
        } else {
            // The interface goes before the task is stopped, so Stop runs with the machine and
            // loader it locked already destroyed.
            Platform::Object::DestroyImmediate(machine->GetGameObject());
            Platform::Object::DestroyImmediate(loader->GetGameObject());
            machine = nullptr;
            loader = nullptr;
            LeagueWinTask::Stop();
        }
        // The answer arrives after the stop. Its chest must still be stored, while no further
        // report may follow from it.
        server.transport->Answer(0, WonChest(3));
        Step(3);
        ASSERT_NE(LeagueUtil::ChestWon, nullptr);
        EXPECT_EQ(LeagueUtil::ChestWon->Coins, 3);
        EXPECT_EQ(Reports(), 1u) << "a stopped task reports nothing more";
    }
}

}  // namespace
