#pragma once

namespace Platform {
class GameObject;
}
namespace Corvane::UI {
class CVUIPopup;
}

namespace Corvane::Game {

// The arena's end-of-match card (`MultiplayerEndGamePanel`) and the popup state the match manager
// opens it through, placed from the content ("scenes/arena/EndGamePanel") under the arena's
// interface: the background and flash, the quick-play streak frame with its axes, emblem and chest
// markers (as many as the shipped configuration's wins to a chest), the next chest's picture, the
// championship's league badge, name, skulls and experience bar, the fires and the OK button. Hidden
// until the match's result opens it. A template that cannot be read, or holds no such popup, is
// said in the log and gives no card (null).
class ArenaEndGamePanel {
public:
    static constexpr int BarWidth = 400;
    static constexpr const char* TemplatePath = "arena/EndGamePanel";

    static UI::CVUIPopup* Build(Platform::GameObject* parent);
};

}  // namespace Corvane::Game
