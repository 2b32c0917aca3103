#pragma once

namespace Platform {
class GameObject;
}
namespace Corvane::UI {
class CVUIState;
}

namespace Corvane::Tutorials {

// The lair tutorials hear a lifted button's press as the switch of the state it drives.
class LairSwitchingState {
public:
    // The state a lair button switches: a navigation bar button names it, as a plain substate button
    // does; null for a button that switches none.
    static UI::CVUIState* Of(Platform::GameObject* button);
};

}  // namespace Corvane::Tutorials
