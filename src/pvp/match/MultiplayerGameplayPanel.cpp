#include "pvp/match/MultiplayerGameplayPanel.h"

#include "platform/log/LogSink.h"
#include "pvp/match/DomeController.h"
#include "pvp/match/MultiplayerConditionManager.h"
#include "pvp/match/MultiplayerGameplayManager.h"
#include "units/core/rules/UnitUtil.h"

namespace Corvane::Multiplayer {

void MultiplayerGameplayPanel::StartOpeningPanel() {
    MultiplayerGameplayManager::WatchEndGame();
    if (MultiplayerConditionManager* conditions = MultiplayerConditionManager::Instance()) {
        conditions->Setup();
    } else {
        Platform::Debug::LogError("MultiplayerGameplayPanel: the arena has no condition manager; the battle cannot end");
    }
    DomeController::Setup();
    Gameplay::Unit::UnitUtil::UnpauseAllUnits();
}

}  // namespace Corvane::Multiplayer
