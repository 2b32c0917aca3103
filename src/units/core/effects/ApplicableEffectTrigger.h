#pragma once

namespace Corvane::Gameplay::Unit {

// The moment of an attack at which a skill applies an effect record; the effect manager never reads it.
enum class ApplicableEffectTrigger { OnKillEnemy = 1, OnHitEnemy = 10, OnCast = 20 };

}  // namespace Corvane::Gameplay::Unit
