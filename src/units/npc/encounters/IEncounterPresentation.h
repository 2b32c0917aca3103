#pragma once

#include <string>
#include "units/UnitSeams.h"

namespace Corvane::Gameplay::Unit {
class IEntity;
}

namespace Corvane::Gameplay::Unit::Encounters {

// What the special encounters show beyond the unit presentation: dialogue bubbles over a unit, 2D
// sounds, camera shakes. The level presentation installs it as Current while a level runs; without
// one nothing is shown (the encounters never depend on what is shown).
class IEncounterPresentation {
public:
    virtual ~IEncounterPresentation() = default;
    virtual void ShowDialog(IEntity& unit, const std::string& textKey, float seconds, bool important) = 0;
    virtual void PlaySound(const std::string& soundGroup) = 0;
    virtual void ShakeCamera(float intensity, int quantity, float interval, float delay) = 0;
    // The unit's health bar container shown (1) or hidden (0) while the unit stays registered.
    virtual void SetHealthBarAlpha(IEntity& unit, float alpha) { (void)unit, (void)alpha; }

    static constexpr Util::TableSlot<&::Corvane::Gameplay::Unit::UnitSeams::EncounterPresentation> Current{};
};

}  // namespace Corvane::Gameplay::Unit::Encounters
