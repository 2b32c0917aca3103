#pragma once

#include <string>

#include "units/core/rules/IUnitPresentation.h"

namespace Corvane::Gameplay::Gfx {

// The level's look of the unit rules: hit flashes on the unit's lit models, pooled hit and skill
// effects, 3D sounds, health bars over units, speech bubbles and camera shakes.
class UnitPresentation final : public Unit::IUnitPresentation {
public:
    void PlayDamageFlash(Unit::IEntity& receiver) override;
    void PlayHitGfx(Platform::Vector3 position) override;
    void PlayGfxOnUnit(Platform::GameObject& gfxTemplate, Platform::Transform& unit, float speed) override;
    void PlayGfxAtPosition(Platform::GameObject& gfxTemplate, Platform::Vector3 position, Platform::Vector3 scale) override;
    void KeepWornCopies(Platform::GameObject& gfxTemplate) override;
    void PlaySound(const std::string& soundGroup, Platform::Transform& at) override;
    void RegisterHealthBar(Unit::IEntity& unit, Unit::Teams team) override;
    void ShowDialog(Unit::UnitDialog dialog, Unit::IEntity& unit) override;
    void ShakeCamera(float intensity, int quantity, float iterationsCooldown, float delay) override;
};

}  // namespace Corvane::Gameplay::Gfx
