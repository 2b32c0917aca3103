#pragma once

namespace Corvane::Game {

// The component types of the interface's small widgets and buttons (idle animators, the world
// follower, the scroll reset, the label-and-icon layout, the checkbox, conditional and generic
// buttons, the places screens fly things to, a boss statistic's row, the special task's pointer) and
// of the menus' ring and lair cameras and the character presentation's pieces, as scene templates name them;
// registered once by the composition root.
class InterfaceWidgetTemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::Game
