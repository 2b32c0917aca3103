#pragma once

namespace Corvane::Multiplayer {
class MultiplayerHomePanel;
}

namespace Corvane::Tutorials {

// The mode's home as its tutorials find it.
class ModeHome {
public:
    // The panel of the current substate of the scene's root state, when it is the mode's home.
    static Multiplayer::MultiplayerHomePanel* Shown();
};

}  // namespace Corvane::Tutorials
