#pragma once

namespace Corvane::Game {

// The component types and click actions the game's scenes (boot, boss selection, lair, initial
// tutorial) name in their templates: the interface's state machine, scene states, state trees and
// popups, the boot's handlers, the lair's panels and navigation bars, the world map. The few types
// that other lists share (the stats box, the passive button, the table) keep a registration made first.
class SceneTemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::Game
