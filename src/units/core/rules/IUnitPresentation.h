#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector3.h"
#include "units/core/combat/Teams.h"
#include "units/UnitSeams.h"

namespace Corvane::Gameplay::Unit {

class IEntity;

// The speech bubbles the unit rules ask for.
enum class UnitDialog { Kill, Die, DoDamage, TakeDamage, RequestHeal };

// What the unit rules show and play: hit flashes and effects, death effects and sounds, health bars and
// speech bubbles. The level presentation implements it and installs it as Current while a level
// runs; without one the rules play nothing (the simulation does not depend on it).
class IUnitPresentation {
public:
    virtual ~IUnitPresentation() = default;
    virtual void PlayDamageFlash(IEntity& receiver) = 0;
    // The default hit effect (pooled effect 10010) at a point, unscaled.
    virtual void PlayHitGfx(Platform::Vector3 position) = 0;
    // A pooled effect template attached to a unit's transform at a simulation speed.
    virtual void PlayGfxOnUnit(Platform::GameObject& gfxTemplate, Platform::Transform& unit, float speed) = 0;
    virtual void PlayGfxAtPosition(Platform::GameObject& gfxTemplate, Platform::Vector3 position, Platform::Vector3 scale) = 0;
    // After a passive has baked its effect's visual: copies the fight will wear at once may be made
    // ahead; none by default.
    virtual void KeepWornCopies(Platform::GameObject& gfxTemplate) { (void)gfxTemplate; }
    virtual void PlaySound(const std::string& soundGroup, Platform::Transform& at) = 0;
    virtual void RegisterHealthBar(IEntity& unit, Teams team) = 0;
    virtual void ShowDialog(UnitDialog dialog, IEntity& unit) = 0;
    // A camera shake (a boss's footsteps); nothing by default.
    virtual void ShakeCamera(float intensity, int quantity, float iterationsCooldown, float delay) {
        (void)intensity, (void)quantity, (void)iterationsCooldown, (void)delay;
    }

    static constexpr Util::TableSlot<&::Corvane::Gameplay::Unit::UnitSeams::UnitPresentation> Current{};
};

}  // namespace Corvane::Gameplay::Unit
