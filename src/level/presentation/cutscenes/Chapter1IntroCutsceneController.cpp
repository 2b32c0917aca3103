/*
 * Starts Wallace's walk when the timeline's cue names it, and points the walk's references at a
 * copy's own objects.
 */
#include "level/presentation/cutscenes/Chapter1IntroCutsceneController.h"

#include "platform/engine/CloneMap.h"

namespace Corvane::Gameplay::Cutscenes {

bool Chapter1IntroCutsceneController::OnOwnCue(const std::string& operation, const int* argument) {
    (void)argument;
    // False lets OnCue try the cue bindings next, before it logs an unknown operation.
    if (operation != "WallaceGoToWaypoint") return false;
    WallaceGoToWaypoint();
    return true;
}

void Chapter1IntroCutsceneController::RemapReferences(const Platform::CloneMap& map) {
    CutsceneController::RemapReferences(map);
    WallaceUnit = map.Map(WallaceUnit);
    WallaceUnitSpawnPoint = map.Map(WallaceUnitSpawnPoint);
    WallaceWaypoint = map.Map(WallaceWaypoint);
}

}  // namespace Corvane::Gameplay::Cutscenes
