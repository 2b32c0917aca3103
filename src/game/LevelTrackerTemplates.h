#pragma once

#include "level/flow/conditions/TrackerIndex.h"

namespace Platform {
class GameObject;
}

namespace Corvane::Game {

// The level's screen-edge trackers of the game: the handler and tracker component types its display
// places, and the tracker template of each kind of tracker, named by the unit configuration's
// `Trackers` and carried by the level's tracker handler (under its "TrackerTemplates").
class LevelTrackerTemplates {
public:
    static constexpr const char* TemplatesName = "TrackerTemplates";

    static void RegisterTemplateTypes();
    // None for a kind the configuration names no template of, or a level without the handler.
    static Platform::GameObject* Template(Gameplay::Level::TrackerIndex index);
};

}  // namespace Corvane::Game
