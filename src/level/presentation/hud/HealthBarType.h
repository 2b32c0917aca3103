#pragma once

namespace Corvane::Gameplay::UI::InGame::HealthBar {

// The kind of bar a unit shows (stored in the unit's bar configuration). Boss is the HUD bar, drawn by
// width; the others are widgets over the unit, drawn by fill.
enum class HealthBarType {
    Boss = 0,
    Smallest = 1,
    Small = 2,
    IconMedium = 3,
    IconAlliedMedium = 4,
    IconAlliedMediumNamed = 5,
    IconLarge = 6,
    IconLargeGolden = 7,
    IconLargeGoldenNamed = 8,
    None = 9,
};

}  // namespace Corvane::Gameplay::UI::InGame::HealthBar
