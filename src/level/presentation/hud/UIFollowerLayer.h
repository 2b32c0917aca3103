#pragma once

namespace Corvane::Gameplay::UI::InGame::UIFollowers {

enum class UIFollowerLayer { None = 0, HealthBars = 1, Trackers = 2 };

}  // namespace Corvane::Gameplay::UI::InGame::UIFollowers
