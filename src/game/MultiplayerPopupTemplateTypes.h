#pragma once

namespace Corvane::Game {

// The player-against-player mode's popups, registered for the popup templates that carry them.
class MultiplayerPopupTemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::Game
