#include "pvp/match/MultiplayerGameplayManager.h"

#include "platform/engine/Object.h"
#include "pvp/match/BattleContext.h"
#include "pvp/match/MultiplayerCameraInput.h"
#include "pvp/match/IBattleServices.h"
#include "pvp/match/MultiplayerConditionManager.h"
#include "pvp/match/MultiplayerUnit.h"
#include "units/core/entities/StopOption.h"
#include "units/core/rules/UnitUtil.h"

namespace Corvane::Multiplayer {

MultiplayerGameplayManager::State& MultiplayerGameplayManager::S() { return BattleContext::StateOf<State>(); }

std::optional<Platform::Vector3> MultiplayerGameplayManager::CellPosition(int cell) {
    if (cell < 0 || static_cast<std::size_t>(cell) >= S()._cells.size()) return std::nullopt;
    return S()._cells[static_cast<std::size_t>(cell)];
}

void MultiplayerGameplayManager::Add(MultiplayerUnit& unit) {
    if (unit.BasicComponents.Unit.Team == Gameplay::Unit::Teams::PlayerTeam) {
        S()._bossParty.emplace_back(&unit);
    } else {
        S()._rivalParty.emplace_back(&unit);
    }
}

void MultiplayerGameplayManager::WatchEndGame() {
    Gameplay::Callbacks::Action<bool> handler(&MultiplayerGameplayManager::Handle_EndGame);
    if (!MultiplayerConditionManager::OnEndGame().IsRegisterd(handler)) MultiplayerConditionManager::OnEndGame().Register(handler);
}

void MultiplayerGameplayManager::Handle_EndGame(bool won) {
    if (S()._result.has_value()) return;
    S()._result = won;
    if (auto* input = Platform::Object::FindObjectOfType<MultiplayerCameraInput>()) input->HaltInput();
    Gameplay::Unit::UnitUtil::StopAndPauseAllUnits(Gameplay::Unit::StopOption::All);
    BattleContext* battle = BattleContext::Current();
    if (battle != nullptr && battle->GetServices().Report != nullptr) battle->GetServices().Report->BattleEnded(won);
}

void MultiplayerGameplayManager::Release() {
    S()._bossParty.clear();
    S()._rivalParty.clear();
    S()._cells.clear();
}

}  // namespace Corvane::Multiplayer
