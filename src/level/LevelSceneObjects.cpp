/*
 * Builds the one shared handle table when it is first asked for.
 */
#include "level/LevelSceneObjects.h"

namespace Corvane::Gameplay::Level {

LevelSceneObjects& LevelSceneObjects::Held() {
    static LevelSceneObjects objects;
    return objects;
}

}  // namespace Corvane::Gameplay::Level
