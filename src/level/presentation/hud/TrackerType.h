/*
 * Names the kinds of tracker, which also key their widget pool.
 */
#pragma once

namespace Corvane::Gameplay::UI::InGame::Trackers {

enum class TrackerType { Small = 0, Medium = 1, Arrow = 2 };

}  // namespace Corvane::Gameplay::UI::InGame::Trackers
