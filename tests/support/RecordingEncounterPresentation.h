#pragma once

#include <string>
#include <vector>

#include "core/registry/ScopedSlot.h"
#include "units/core/entities/IEntity.h"
#include "units/npc/encounters/IEncounterPresentation.h"

namespace TestSupport {

// Records the encounters' dialogues ("dialog <key> <seconds>"), sounds ("sound <group>") and camera
// shakes ("shake <quantity>"). Installed as Current while it lives.
class RecordingEncounterPresentation final : public Corvane::Gameplay::Unit::Encounters::IEncounterPresentation {
public:
    std::vector<std::string> Calls;
    // Every health bar alpha set, in order (kept apart from the calls above).
    std::vector<float> HealthBarAlphas;

    RecordingEncounterPresentation() = default;
    RecordingEncounterPresentation(const RecordingEncounterPresentation&) = delete;
    RecordingEncounterPresentation& operator=(const RecordingEncounterPresentation&) = delete;

    void ShowDialog(Corvane::Gameplay::Unit::IEntity&, const std::string& textKey, float seconds, bool) override {
        Calls.push_back("dialog " + textKey + " " + std::to_string(static_cast<int>(seconds)));
    }
    void PlaySound(const std::string& soundGroup) override { Calls.push_back("sound " + soundGroup); }
    void ShakeCamera(float, int quantity, float, float) override { Calls.push_back("shake " + std::to_string(quantity)); }
    void SetHealthBarAlpha(Corvane::Gameplay::Unit::IEntity&, float alpha) override { HealthBarAlphas.push_back(alpha); }

private:
    // Installed for the fake's lifetime, putting back what it replaced.
    Corvane::Util::ScopedSlot<Corvane::Gameplay::Unit::Encounters::IEncounterPresentation*> _slot{Corvane::Gameplay::Unit::Encounters::IEncounterPresentation::Current, static_cast<Corvane::Gameplay::Unit::Encounters::IEncounterPresentation*>(this)};
};

}  // namespace TestSupport
