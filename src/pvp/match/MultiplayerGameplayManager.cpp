/*
 * Runs one match from its set-up to its reported result. The units, slots and cells are in the
 * battle's own state, while the opponents, the game type and the last results are kept outside it
 * and outlast the battle. Setup hooks Handle_EndGame to the end-of-battle event; that handler
 * stops the units and passes the outcome to SendReport, which asks the server and applies the
 * answer to the player's data before the end screen opens. A forfeit joins the same path at
 * SendReport, whose flag lets one report through per match.
 */
#include "pvp/match/MultiplayerGameplayManager.h"

#include "platform/engine/SceneManager.h"

#include "core/registry/Alias.h"
#include "net/records/pvp/EndGameChampionshipResult.h"
#include "net/records/pvp/EndGameResult.h"
#include "net/records/pvp/MultiplayerData.h"
#include "net/records/pvp/OpponentList.h"
#include "net/records/pvp/TimedChest.h"
#include "net/service/PlayerService.h"
#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"
#include "pvp/match/MultiplayerUtils.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/config/MultiplayerConfiguration.h"
#include "pvp/match/LeagueUtil.h"
#include "ui/CVUIPanelType.h"
#include "pvp/match/MultiplayerGameplayUtil.h"
#include "ui/CVUIPopup.h"
#include "ui/CVUISceneState.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateHolder.h"
#include "ui/CVUIStateMachine.h"
#include "pvp/match/BattleContext.h"
#include "pvp/match/MultiplayerCameraInput.h"
#include "pvp/match/IBattleServices.h"
#include "pvp/match/MultiplayerConditionManager.h"
#include "pvp/match/MultiplayerUnit.h"
#include "units/core/entities/StopOption.h"
#include "units/core/rules/UnitUtil.h"

namespace Corvane::Multiplayer {

MultiplayerGameplayManager::State& MultiplayerGameplayManager::S() { return BattleContext::StateOf<State>(); }

Platform::Transform* MultiplayerGameplayManager::CellPlaceholder(int cell) {
    const Utils::PlaceholdersGroupReferences* cells = S()._cells.Get();
    // The group states an amount apart from its list, so the cell has to lie within both.
    if (cells == nullptr || cell < 0 || cell >= cells->Amount || static_cast<std::size_t>(cell) >= cells->Placeholders.size()) return nullptr;
    return cells->Placeholders[static_cast<std::size_t>(cell)].Get();
}

std::optional<Platform::Vector3> MultiplayerGameplayManager::CellPosition(int cell) {
    const Platform::Transform* placeholder = CellPlaceholder(cell);
    if (placeholder == nullptr) return std::nullopt;
    return placeholder->Position();
}

// The first model of a slot also creates that slot's list.
void MultiplayerGameplayManager::AddUnitToSlot(int slot, Platform::GameObject& model) { S()._partyBySlot[slot].emplace_back(&model); }

const MultiplayerGameplayManager::Models* MultiplayerGameplayManager::GetUnitsOfSlot(int slot) {
    // Looked up with find, since indexing would create an empty slot; null therefore means that
    // nothing was added there. The list stays the battle's own.
    const auto found = S()._partyBySlot.find(slot);
    return found != S()._partyBySlot.end() ? &found->second : nullptr;
}

void MultiplayerGameplayManager::AddUnitToOpponents(Platform::GameObject& model) { S()._opponentIndices.emplace_back(&model); }

void MultiplayerGameplayManager::Add(MultiplayerUnit& unit) {
    // Units of any team but the player's count as rivals. The condition manager watches these same
    // two lists, so a unit added here counts in its next health check.
    if (unit.BasicComponents.Unit.Team == Gameplay::Unit::Teams::PlayerTeam) {
        S()._bossParty->emplace_back(&unit);
    } else {
        S()._rivalParty->emplace_back(&unit);
    }
}

void MultiplayerGameplayManager::WatchEndGame() {
    Gameplay::Callbacks::Action<bool> handler(&MultiplayerGameplayManager::Handle_EndGame);
    // Checked first so that a repeated Setup does not register the handler twice.
    if (!MultiplayerConditionManager::OnEndGame().IsRegisterd(handler)) MultiplayerConditionManager::OnEndGame().Register(handler);
}

void MultiplayerGameplayManager::Handle_EndGame(bool won) {
    // The first result stands; a later end of the same battle changes nothing.
    if (S()._result.has_value()) return;
    MultiplayerConditionManager::OnEndGame().Unregister(Gameplay::Callbacks::Action<bool>(&MultiplayerGameplayManager::Handle_EndGame));
    // Every unit stops where it stands but its animation plays on: the last blows and the deaths finish.
    Gameplay::Unit::UnitUtil::StopAndPauseAllUnits(Gameplay::Unit::StopOption::All & ~Gameplay::Unit::StopOption::Animation);
    S()._result = won;
    WonMatch = won;
    if (auto* input = MultiplayerCameraInput::Instance()) input->HaltInput();
    BattleContext* battle = BattleContext::Current();
    if (battle != nullptr && battle->GetServices().Report != nullptr) battle->GetServices().Report->BattleEnded(won);
    // A battle the mode's entry did not begin as a match (the arena's test match) reports nothing.
    if (!_matchRunning) return;
    if (won) {
        OnWonMatch();
    } else {
        OnLostMatch(false);
    }
}

namespace {
// The pointer is borrowed from the loaded player and is null without one, so it is fetched again
// at each use and not kept across a request.
POCO::Multiplayer::MultiplayerData* ModeData() {
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    return handler != nullptr && handler->Player != nullptr ? handler->Player->MultiplayerData.get() : nullptr;
}
// Empty when no player is loaded, which SendReport takes as having nobody to report for.
std::string PlayerId() {
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    return handler != nullptr && handler->Player != nullptr ? handler->Player->Id : std::string();
}
}  // namespace

void MultiplayerGameplayManager::Setup() {
    _matchRunning = true;
    _reported = false;
    // The parties, slots and opponent models start empty with each battle's own state.
    WatchEndGame();
    // A set-up again replaces the earlier hearing (one the engine dropped at its reset included).
    if (_sceneLoadedSubscription != 0) Platform::SceneManager::SceneLoaded.Unsubscribe(_sceneLoadedSubscription);
    // The id is kept so that the subscription can be dropped again; 0 means there is none.
    _sceneLoadedSubscription = Platform::SceneManager::SceneLoaded.Subscribe([](Platform::Scene& scene) { OnSceneLoaded(scene); });
}

// Serves a single scene load, then drops itself and the end-of-battle handler. Setup therefore
// belongs after the battle's scene has loaded, since a load that follows it ends the hearing.
void MultiplayerGameplayManager::OnSceneLoaded(Platform::Scene&) {
    if (_sceneLoadedSubscription != 0) Platform::SceneManager::SceneLoaded.Unsubscribe(_sceneLoadedSubscription);
    _sceneLoadedSubscription = 0;
    MultiplayerConditionManager::OnEndGame().Unregister(Gameplay::Callbacks::Action<bool>(&MultiplayerGameplayManager::Handle_EndGame));
}

bool MultiplayerGameplayManager::SetQuickplayOpponents(const POCO::Multiplayer::OpponentList& list) {
    std::vector<std::shared_ptr<POCO::Multiplayer::Opponent>> opponents;
    if (list.Opponents) {
        for (const auto& opponent : *list.Opponents) {
            if (opponent != nullptr) opponents.push_back(opponent);
        }
    }
    // One to fight and one for a skip to bring, at the least.
    if (opponents.size() < 2) {
        Platform::Debug::LogError("match: the quick-play answer holds " + std::to_string(opponents.size()) + " opponents, fewer than two");
        return false;
    }
    // The first opponent leaves the queue and the next one stays at its head: from A, B, C the
    // current is A, the next is B and the queue holds B, C.
    CurrentOpponent = opponents.front();
    opponents.erase(opponents.begin());
    NextOpponent = opponents.front();
    QuickPlayOpponents = std::move(opponents);
    return true;
}

bool MultiplayerGameplayManager::QuickplaySkipped(std::shared_ptr<POCO::Multiplayer::Opponent> newOpponent) {
    if (QuickPlayOpponents.empty() || newOpponent == nullptr) return false;
    // Moves the queue on by one and refills it at the end: with B, C queued and D new, the current
    // becomes B, the queue C, D and the next C.
    CurrentOpponent = QuickPlayOpponents.front();
    QuickPlayOpponents.erase(QuickPlayOpponents.begin());
    QuickPlayOpponents.push_back(std::move(newOpponent));
    // The head after the append: a queue of one still has an opponent for the next skip.
    NextOpponent = QuickPlayOpponents.front();
    return true;
}

// Picks the request for a game type. The result matters for two tutorial types only: the
// tournament one reports just a win, the initial one just a loss.
MultiplayerGameplayManager::Report MultiplayerGameplayManager::ReportOf(GameType type, bool won) {
    switch (type) {
        case GameType::QUICK_PLAY:
        case GameType::TUTORIAL_QUICKPLAY: return Report::QuickPlay;
        case GameType::TOURNAMENT: return Report::Championship;
        case GameType::TUTORIAL_TOURNAMENT: return won ? Report::Championship : Report::None;
        case GameType::TUTORIAL_INITIAL: return won ? Report::None : Report::QuickPlay;
    }
    return Report::None;
}

void MultiplayerGameplayManager::OnWonMatch() { SendReport(true, false); }

void MultiplayerGameplayManager::OnLostMatch(bool disableEndGamePanel) { SendReport(false, disableEndGamePanel); }

void MultiplayerGameplayManager::ForfeitMatch() {
    // Does nothing once the match has been reported, because SendReport lowers this flag.
    if (!_matchRunning) return;
    OnLostMatch(true);
}

void MultiplayerGameplayManager::SendReport(bool won, bool disableEndGamePanel) {
    // One report per match: the end of the battle and a forfeit, or a second end, never both.
    if (_reported) return;
    // Both flags change before any early return, so a match without a report, or one with no
    // service to take it, is closed as well.
    _reported = true;
    _matchRunning = false;
    const Report report = ReportOf(CurrentGameType, won);
    if (report == Report::None) return;
    auto* service = Assets::Scripts::Service::PlayerService::Instance();
    const std::string playerId = PlayerId();
    if (service == nullptr || playerId.empty()) {
        Platform::Debug::LogError("match: no player service or player to report the result to");
        return;
    }
    if (report == Report::QuickPlay) {
        // The answer may come after the battle has gone, so the callback captures two plain values
        // and looks up the player's data and the configuration when it runs.
        service->EndGameQuickPlay(playerId, won, [won, disableEndGamePanel](const std::shared_ptr<POCO::Multiplayer::EndGameResult>& answer) {
            POCO::Multiplayer::MultiplayerData* data = ModeData();
            const auto config = Util::Alias::Get<MultiplayerConfiguration>();
            if (answer != nullptr && data != nullptr) ApplyQuickPlayAnswer(won, *answer, *data, config != nullptr ? config->WinsToChest : 0);
            // A win opens the screen whatever the flag says; a loss does so unless it was a
            // forfeit. A missing answer skips the update but not the screen.
            if (won || !disableEndGamePanel) OpenEndGamePanel();
        }, nullptr);
        return;
    }
    // The league moves on the client before the request; the answer does not move it again.
    if (won) {
        LeagueUtil::IncrementExperience();
    } else {
        LeagueUtil::DecrementExperience();
    }
    service->EndGameChampionship(playerId, won, [won, disableEndGamePanel](const std::shared_ptr<POCO::Multiplayer::EndGameChampionshipResult>& answer) {
        // Called even with a null answer, which clears the result and the chest of an earlier
        // championship.
        ApplyChampionshipAnswer(won, answer);
        if (won || !disableEndGamePanel) OpenEndGamePanel();
    }, nullptr);
}

void MultiplayerGameplayManager::ApplyQuickPlayAnswer(bool won, const POCO::Multiplayer::EndGameResult& answer,
                                                      POCO::Multiplayer::MultiplayerData& data, int winsToChest) {
    // Stores a copy, as the answer is only borrowed here. PreviousWinStreak has to be taken before
    // the streak changes below.
    LastQuickplayResult = std::make_shared<POCO::Multiplayer::EndGameResult>(answer);
    PreviousWinStreak = data.WinStreak;
    if (!won) {
        // A loss ends the streak but leaves the progress towards the chest: a streak of 4 becomes
        // 0, with 4 kept as the previous one.
        data.WinStreak = 0;
        return;
    }
    PreviousWinsToChest = data.WinsToChest;
    data.WinStreak += 1;
    data.WinsToChest += 1;
    // With 5 wins needed, the fifth sets the count back to 0, or to 4 if there was no empty chest
    // slot, so that the next win reaches 5 again. A threshold of 0, as passed without a
    // configuration, turns this off.
    if (winsToChest > 0 && data.WinsToChest >= winsToChest) data.WinsToChest = answer.NoEmptyChestSlots ? winsToChest - 1 : 0;
    std::shared_ptr<POCO::Multiplayer::TimedChest> added;
    if (answer.TimedChestAdded && answer.TimedChest != nullptr) {
        added = answer.TimedChest;
        // The list is optional in the record and is created for the first chest.
        if (!data.Chests) data.Chests.emplace();
        data.Chests->push_back(added);
        data.TimedChestCount += 1;
    }
    // The chest just granted keeps its crowns as the server sent them.
    if (answer.CrownAdded && data.Chests && !(added != nullptr && added->SlotIndex == answer.CrownedChestSlot)) {
        for (const auto& chest : *data.Chests) {
            if (chest == nullptr || chest->SlotIndex != answer.CrownedChestSlot) continue;
            chest->Crowns += 1;
            break;
        }
    }
}

void MultiplayerGameplayManager::ApplyChampionshipAnswer(bool won, const std::shared_ptr<POCO::Multiplayer::EndGameChampionshipResult>& answer) {
    LastChampionshipResult = answer;
    LeagueUtil::ChestWon = answer != nullptr ? answer->ChestContent : nullptr;
    // A lost championship shows its chest but does not give it.
    if (!won || answer == nullptr || answer->ChestContent == nullptr) return;
    MultiplayerUtils::AddNewContent(answer->ChestContent);
}

void MultiplayerGameplayManager::OpenEndGamePanel() {
    UI::CVUIStateHolder* holder = UI::CVUIStateHolder::Instance();
    UI::CVUIState* root = holder != nullptr ? holder->InitialSceneState.Get() : nullptr;
    if (root == nullptr) return;
    const int index = root->CurrentSubstateIndex();
    // The index can be negative or past the list, so both ends are checked before it is used.
    if (index < 0 || static_cast<std::size_t>(index) >= root->SubStateList.size()) return;
    UI::CVUIState* current = root->SubStateList[static_cast<std::size_t>(index)].TargetState.Get();
    if (current == nullptr) return;
    for (const auto& popup : current->PopupList) {
        // The screen is opened only if the current substate lists it among its popups.
        if (const UI::CVUIPopup* p = popup.Get(); p != nullptr && p->Type == UI::CVUIPanelType::Multiplayer_EndGameState) {
            current->OpenPopup(UI::CVUIPanelType::Multiplayer_EndGameState);
            return;
        }
    }
    // Without an end-of-match screen in the battle's state, a match its start opened goes straight back
    // to the mode's lair, as that screen's way out does.
    const UI::CVUIStateMachine* machine = UI::CVUIStateMachine::Instance();
    const UI::CVUISceneState* scene = machine != nullptr ? machine->CurrentState.Get() : nullptr;
    // The scene check keeps a battle running under another scene state from being sent to the
    // lair.
    if (scene != nullptr && scene->State == UI::CVUIPanelType::Multiplayer_GameplaySceneState) MultiplayerGameplayUtil::ReturnToModeLair();
}

int MultiplayerGameplayManager::GetCurrentQuickPlayWinStreak() {
    // Read from the player's data at each call, so it changes once a quick-play answer has been
    // applied; 0 without data.
    const POCO::Multiplayer::MultiplayerData* data = ModeData();
    return data != nullptr ? data->WinStreak : 0;
}

int MultiplayerGameplayManager::GetCurrenNumberOfWinToGainChest() {
    const POCO::Multiplayer::MultiplayerData* data = ModeData();
    return data != nullptr ? data->WinsToChest : 0;
}

void MultiplayerGameplayManager::Release() {
    // The lists are emptied in place rather than replaced, so whoever holds them sees them empty
    // and not an old party.
    S()._bossParty->clear();
    S()._rivalParty->clear();
    S()._cells = {};
    // The opponents were this match's; the type, the slot, the flags and the last result stay.
    CurrentOpponent.reset();
    NextOpponent.reset();
    QuickPlayOpponents.clear();
}

}  // namespace Corvane::Multiplayer
