#pragma once

namespace Corvane::Gameplay::UI::InGame::Misc {

// Fade state of a health bar, a tracker or their panels.
enum class VisibilityState { Visible = 0, FadingOut = 1, Invisible = 2, FadingIn = 3, Destroying = 4 };

}  // namespace Corvane::Gameplay::UI::InGame::Misc
