/*
 * Takes the place of the game's unit presentation in tests, counting damage flashes and effects on
 * units and listing sound groups and shake intensities in call order. The slot member sets
 * IUnitPresentation::Current to this object on construction, so calls made through Current land
 * here until it is destroyed. Hit effects, effects at a position, health bars and dialogs are
 * accepted without a trace.
 */
#pragma once

#include <string>
#include <vector>

#include "core/registry/ScopedSlot.h"
#include "platform/engine/Transform.h"
#include "units/core/rules/IUnitPresentation.h"

namespace TestSupport {

// Installs itself as the unit presentation for its lifetime and records what it is asked to play.
class RecordingUnitPresentation final : public Corvane::Gameplay::Unit::IUnitPresentation {
public:
    RecordingUnitPresentation() = default;
    // The slot holds this object's own address, so a copy could not share it properly.
    RecordingUnitPresentation(const RecordingUnitPresentation&) = delete;
    RecordingUnitPresentation& operator=(const RecordingUnitPresentation&) = delete;

    void PlayDamageFlash(Corvane::Gameplay::Unit::IEntity&) override { ++Flashes; }
    void PlayHitGfx(Platform::Vector3) override {}
    void PlayGfxOnUnit(Platform::GameObject&, Platform::Transform&, float) override { ++GfxOnUnit; }
    void PlayGfxAtPosition(Platform::GameObject&, Platform::Vector3, Platform::Vector3) override {}
    void PlaySound(const std::string& soundGroup, Platform::Transform&) override { Sounds.push_back(soundGroup); }
    void RegisterHealthBar(Corvane::Gameplay::Unit::IEntity&, Corvane::Gameplay::Unit::Teams) override {}
    void ShowDialog(Corvane::Gameplay::Unit::UnitDialog, Corvane::Gameplay::Unit::IEntity&) override {}
    // Only the intensity is kept: shakes of 0.5 and then 1 leave 0.5, 1 in Shakes.
    void ShakeCamera(float intensity, int, float, float) override { Shakes.push_back(intensity); }

    int Flashes = 0;
    int GfxOnUnit = 0;
    std::vector<std::string> Sounds;
    std::vector<float> Shakes;

private:
    // Installed for the fake's lifetime, putting back what it replaced.
    Corvane::Util::ScopedSlot<Corvane::Gameplay::Unit::IUnitPresentation*> _slot{Corvane::Gameplay::Unit::IUnitPresentation::Current, static_cast<Corvane::Gameplay::Unit::IUnitPresentation*>(this)};
};

}  // namespace TestSupport
