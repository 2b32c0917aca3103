#pragma once

namespace Platform {
class GameObject;
}
namespace Corvane::UI {
class CVUIPopup;
}

namespace Corvane::Game {

// The arena's end-of-match card (`MultiplayerEndGamePanel`) and the popup state the match manager
// opens it through, laid out under the arena's interface: the background and flash, the quick-play
// streak frame with its axes, emblem and chest markers (as many as the configured wins to a chest),
// the next chest's picture, the championship's league badge, name, skulls and experience bar, the
// fires and the OK button. Hidden until the match's result opens it.
class ArenaEndGamePanel {
public:
    static constexpr int Markers = 3;
    static constexpr int Skulls = 3;
    static constexpr int BarWidth = 400;

    static UI::CVUIPopup* Build(Platform::GameObject* parent);
};

}  // namespace Corvane::Game
