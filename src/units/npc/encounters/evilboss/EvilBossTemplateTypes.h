#pragma once

namespace Corvane::Gameplay::Unit::Encounters {

// Registers the evil boss as a scene template type ("EvilBossUnit"): its stun and final-form
// numbers, the unit's own numbers, its basic melee attacks, its leap ("JumpExplode"), the meteor
// storm ("MeteorStorm") and the turret ring ("TurretAround") with their animations and amounts. The
// spawn configurations' templates are joined when the level is baked, not in the JSON.
class EvilBossTemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::Gameplay::Unit::Encounters
