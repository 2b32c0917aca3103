#pragma once

namespace Corvane::Multiplayer {

// The battle display's opening, which starts the battle: the end-of-battle rules watch both sides,
// the dome starts its clock and every unit is unpaused. The display's bars, numbers and camera are
// not built yet.
class MultiplayerGameplayPanel {
public:
    static void StartOpeningPanel();
};

}  // namespace Corvane::Multiplayer
