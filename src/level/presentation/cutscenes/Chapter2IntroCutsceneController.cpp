/*
 * Starts the boss's walk on the timeline's cue and remaps the links that walk needs.
 */
#include "level/presentation/cutscenes/Chapter2IntroCutsceneController.h"

#include "platform/engine/CloneMap.h"

namespace Corvane::Gameplay::Cutscenes {

bool Chapter2IntroCutsceneController::OnOwnCue(const std::string& operation, const int* argument) {
    (void)argument;
    if (operation != "BossGoToWaypoint") return false;
    BossGoToWaypoint();
    return true;
}

void Chapter2IntroCutsceneController::RemapReferences(const Platform::CloneMap& map) {
    // Without the base call a copy would keep its template's cameras, conversations, boss
    // placeholder and sound prefab.
    CutsceneController::RemapReferences(map);
    BossUnit = map.Map(BossUnit);
    BossUnitSpawnPoint = map.Map(BossUnitSpawnPoint);
    BossWaypoint = map.Map(BossWaypoint);
}

}  // namespace Corvane::Gameplay::Cutscenes
