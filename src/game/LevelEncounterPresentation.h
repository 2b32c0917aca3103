#pragma once

#include <string>

#include "units/npc/encounters/IEncounterPresentation.h"

namespace Corvane::Game {

// What the special encounters show in the game's levels: the dialogue bubble of a key over the unit
// through the level's dialogue followers, 2D sounds through the audio manager, shakes of the level's
// camera through its camera effects, and the unit's health bar container hidden or shown through the
// level's health bars. Each call goes to what the level has at that moment; without it (no level, or
// a level without dialogue, camera effects or health bars) the call shows nothing.
//
// A shake with a delay starts that many seconds of real time later, so a shake asked for together
// with a sound lands with it (the camera effects themselves start at once). Lifetime contract: the
// wait runs on the level's camera effects and holds them weakly: a level released (or its camera
// effects destroyed) while the wait runs ends the wait, and the shake reaches nothing.
class LevelEncounterPresentation final : public Gameplay::Unit::Encounters::IEncounterPresentation {
public:
    void ShowDialog(Gameplay::Unit::IEntity& unit, const std::string& textKey, float seconds, bool important) override;
    void PlaySound(const std::string& soundGroup) override;
    void ShakeCamera(float intensity, int quantity, float interval, float delay) override;
    // The alpha is kept within 0 (hidden) and 1 (shown); one that is not a number hides the bar.
    void SetHealthBarAlpha(Gameplay::Unit::IEntity& unit, float alpha) override;
};

}  // namespace Corvane::Game
