/*
 * Looks up the special event of a level and hands its objectives, with the caller's layout
 * objects, to the shared objective list code.
 */
#include "game/LevelSpecialObjectives.h"

#include "meta/events/SoccerUtil.h"
#include "screens/map/results/SpecialEventsGUIUtil.h"

namespace Corvane::Game {

void LevelSpecialObjectives::SetupLevelSpecialObjectives(int levelId, Platform::GameObject* lastCondition,
                                                         Platform::Transform& space, Platform::UI::Widget& widget,
                                                         Platform::GameObject* objectivePrefab, Platform::Transform& parent) {
    // Space, widget and parent arrive as references, so their addresses are never null; the last
    // condition and the prefab are passed on exactly as given.
    GUI::Panels::SpecialEventsGUIUtil::SetupSpecialObjectives(
        SpecialEvents::SoccerUtil::GetSpecialObjectives(SpecialEvents::SoccerUtil::EventOfLevel(levelId)), lastCondition,
        &space, &widget, objectivePrefab, &parent);
}

}  // namespace Corvane::Game
