#pragma once

#include <string>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "units/core/combat/Teams.h"
#include "units/core/rules/SpawnAditionalReferences.h"

namespace Corvane::Gameplay::Unit {

// Where and how a unit is spawned (filled by the spawn points).
struct SpawnEntityOption {
    Platform::Vector3 Position;
    Platform::Quaternion Rotation = Platform::Quaternion::identity;
    int Level = 1;
    float LootChance = 0.0f;
    bool OverrideTeam = false;
    Teams TeamToSet = Teams::None;
    bool OverrideRange = false;
    float Range = 0.0f;
    bool OverrideNameplate = false;
    std::string Nameplate;
    bool HasPoints = false;
    int Points = 0;
    // Spawn even when the limit of living enemies is reached.
    bool OverrideUnitLimit = false;
    // Play a level cutscene at the spawn unless one was ever played under CutsceneUniqueName.
    bool TriggerCutscenes = false;
    int CutsceneIndex = 0;
    std::string CutsceneUniqueName;
    // Read only by the controllers of special units.
    SpawnAditionalReferences AditionalReferences;
};

}  // namespace Corvane::Gameplay::Unit
