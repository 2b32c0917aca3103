#pragma once

namespace Corvane::Game {

// The component types and click actions of boss creation in the boss-selection scene: the scene's
// creation handler, the race camera, the race and class screens, the boss-name popup and the selection
// screen's arrows.
class BossCreationTemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::Game
