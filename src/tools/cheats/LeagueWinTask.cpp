/*
 * A coroutine does the work: `Start` hands `Run` to the scheduler and keeps its handle, which is
 * also what refuses a second start. `Run` first takes an `InterfaceHold`, whose destructor frees
 * the interface on each way out. Its loop then looks at the league once per pass, and a flag
 * shared with the service's callback decides whether the next win may be reported.
 */
#include "tools/cheats/LeagueWinTask.h"

#include <memory>
#include <string>

#include "app/LoaderHandler.h"
#include "net/records/pvp/EndGameChampionshipResult.h"
#include "net/service/PlayerService.h"
#include "platform/engine/ObjectRef.h"
#include "platform/log/LogSink.h"
#include "platform/tasks/TaskScheduler.h"
#include "player/model/Player.h"
#include "pvp/match/LeagueUtil.h"
#include "pvp/match/MultiplayerGameplayManager.h"
#include "screens/lair/LairPlayer.h"
#include "tools/cheats/HackManager.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateHolder.h"
#include "ui/CVUIStateMachine.h"

namespace Corvane::Tools {

namespace {

using Assets::Scripts::Service::PlayerService;

// Whatever ends the task (its end, a stop, the scheduler's reset), the interface is left usable: the
// transitions it locked are unlocked and the overlay it showed is hidden, once.
class InterfaceHold {
public:
    // The two holds are independent: where the state machine or the loader is missing, the other
    // is still taken, and its reference alone is set.
    InterfaceHold() {
        if (UI::CVUIStateMachine* machine = UI::CVUIStateMachine::Instance()) {
            machine->LockTransitions = true;
            _machine = Platform::ObjectRef<UI::CVUIStateMachine>(machine);
        }
        if (App::LoaderHandler* loader = App::LoaderHandler::Instance()) {
            loader->Show();
            _loader = Platform::ObjectRef<App::LoaderHandler>(loader);
        }
    }
    ~InterfaceHold() { Release(); }
    // A copy's destructor would unlock the interface while the task still runs.
    InterfaceHold(const InterfaceHold&) = delete;
    InterfaceHold& operator=(const InterfaceHold&) = delete;

    void Release() {
        if (App::LoaderHandler* loader = _loader.Get()) loader->Hide();
        if (UI::CVUIStateMachine* machine = _machine.Get()) machine->LockTransitions = false;
        // Emptying the references makes a second call do nothing. After an early `Release` the
        // destructor runs as well, and must not hide an overlay or lift a lock that someone else
        // has set since.
        _loader = {};
        _machine = {};
    }

private:
    Platform::ObjectRef<UI::CVUIStateMachine> _machine;
    Platform::ObjectRef<App::LoaderHandler> _loader;
};

// What an answer changes in the task; the answer holds it weakly, since it may come after the task.
struct Awaiting {
    // True while a report is out and unanswered.
    bool Answer = false;
};

}  // namespace

bool LeagueWinTask::Start() {
    if (Running()) {
        Platform::Debug::LogWarning("The championship win is already running");
        return false;
    }
    _running = Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost, Run());
    return true;
}

void LeagueWinTask::Stop() {
    // The scheduler needs the handle to find the task, so it is cleared only after the stop.
    if (Running()) Platform::TaskScheduler::Stop(_running, Platform::TaskScheduler::PersistentHost);
    _running = {};
}

Platform::Task LeagueWinTask::Run() {
    // Declared first, so it lives in the coroutine's frame and is released when that frame is
    // destroyed, also after a stop in the middle of a wait.
    InterfaceHold hold;
    // Read before any win is reported: this is the value that the loop compares against.
    const int league = Multiplayer::LeagueUtil::GetPlayerCurrentLeague();
    HackManager::KillAllBossEnemies();
    co_yield Platform::WaitForSeconds{SecondsBeforeTheWins};

    const auto awaiting = std::make_shared<Awaiting>();
    int wins = 0;
    for (int frame = 0; frame < MaxFrames; ++frame) {
        // Checked before the flag, so a league changed by the latest answer ends the task before
        // another win is sent.
        if (Multiplayer::LeagueUtil::GetPlayerCurrentLeague() != league) {
            // The popup must open with transitions unlocked; left to the destructor, the release
            // would come after it.
            hold.Release();
            OpenEndGamePopup();
            co_return;
        }
        if (!awaiting->Answer) {
            // Reached only when no answer is pending and the league is unchanged, so the hundredth
            // win still gets its effect before the task gives up.
            if (wins >= MaxWins) break;
            const Players::Player* player = Lair::LairPlayer::Get();
            PlayerService* service = PlayerService::Instance();
            if (player == nullptr || service == nullptr) {
                Platform::Debug::LogError("The championship win has no player to report for");
                co_return;
            }
            // Set before the call, since an answer arriving within it would clear the flag first
            // and leave the loop waiting. If no answer comes, the flag stays true and the frame
            // limit ends the wait, about five minutes at 60 frames a second.
            awaiting->Answer = true;
            ++wins;
            Multiplayer::LeagueUtil::IncrementExperience();
            const std::weak_ptr<Awaiting> task = awaiting;
            service->EndGameChampionship(player->Id, true,
                                         [task](const std::shared_ptr<POCO::Multiplayer::EndGameChampionshipResult>& answer) {
                                             // Applied even when the task has ended; only the flag
                                             // depends on the task being alive.
                                             Multiplayer::MultiplayerGameplayManager::ApplyChampionshipAnswer(true, answer);
                                             if (const auto alive = task.lock()) alive->Answer = false;
                                         },
                                         nullptr);
        }
        Platform::Debug::Log("WAIT");
        co_yield nullptr;
    }
    Platform::Debug::LogError("The championship win gave up: the league did not change after " + std::to_string(wins) + " wins");
}

void LeagueWinTask::OpenEndGamePopup() {
    UI::CVUIStateHolder* holder = UI::CVUIStateHolder::Instance();
    UI::CVUIState* root = holder != nullptr ? holder->InitialSceneState.Get() : nullptr;
    if (root == nullptr) {
        Platform::Debug::LogError("The championship's end screen has no scene state to open on");
        return;
    }
    const int index = root->CurrentSubstateIndex();
    // A negative index, one beyond the list and an entry without a target all end as null and are
    // logged below. With 3 substates, 0 to 2 are accepted.
    UI::CVUIState* target = index >= 0 && static_cast<std::size_t>(index) < root->SubStateList.size()
                                ? root->SubStateList[static_cast<std::size_t>(index)].TargetState.Get()
                                : nullptr;
    if (target == nullptr) {
        Platform::Debug::LogError("The championship's end screen has no substate to open on (substate " + std::to_string(index) + ")");
        return;
    }
    target->OpenPopup(UI::CVUIPanelType::Multiplayer_EndGameState);
}

}  // namespace Corvane::Tools
