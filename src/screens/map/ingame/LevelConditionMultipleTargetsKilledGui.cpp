/*
 * Writes the number of dead units against the number watched into a kill objective's line.
 */
#include "screens/map/ingame/LevelConditionMultipleTargetsKilledGui.h"

#include "platform/engine/CloneMap.h"

#include "level/flow/conditions/MultipleSpawnPointWatcherCondition.h"

namespace Corvane::GUI::Objective {

using Gameplay::Level::ILevelCondition;

void LevelConditionMultipleTargetsKilledGui::UpdateLevelConditionGui(ILevelCondition& levelCondition) {
    LevelConditionGui::UpdateLevelConditionGui(levelCondition);
    auto* watcher = dynamic_cast<Gameplay::Level::MultipleSpawnPointWatcherCondition*>(&levelCondition);
    if (watcher == nullptr) return;
    // With 2 of 5 watched units dead the text gets "2/5". It is set after the base update, so it
    // replaces that update's line.
    const std::string count = std::to_string(watcher->DeadUnits()) + "/" + std::to_string(watcher->WatchedUnits());
    SetLabel(FormatShortText(watcher->ShortText, count));
}

}  // namespace Corvane::GUI::Objective
