#pragma once

#include <functional>
#include <string_view>

namespace Platform {
class GameObject;
}

namespace Corvane::Game {

// The scene objects' methods the level's cutscenes may call by name (`CutsceneCueBinding`): the first
// level's intro, "IngameTutorialIntroManager.StartSpawning", ".RunFirstScene" and ".RunSecondScene",
// each run on the target's intro (nothing on a target without one).
class CutsceneCueMethods {
public:
    // Installed by the composition root as `CutsceneCueBinding::Methods`.
    static std::function<void(Platform::GameObject&)> Find(std::string_view method);
};

}  // namespace Corvane::Game
