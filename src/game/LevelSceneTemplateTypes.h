#pragma once

namespace Corvane::Game {

// The component types of the level scene's own objects: the level's object (its scene configuration,
// with the lighting settings it hands over at set-up, and its loader, which brings the level's content
// in on the first frame) and the loot chest a fallen enemy leaves, with its lid's animator, its glow
// and its two pooled effects (where it lands, the loot that flies to the boss).
class LevelSceneTemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::Game
