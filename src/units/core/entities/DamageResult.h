#pragma once

namespace Corvane::Gameplay::Unit {

namespace Components {
class AliveEntityComponent;
}

// What one hit did. Receiver is set only when the hit went through, after the damage events.
struct DamageResult {
    float DamageDealt = 0.0f;
    bool KilledReceiver = false;
    bool ReflectProjectile = false;
    bool CriticalHit = false;
    float AbsorvedHealth = 0.0f;
    Components::AliveEntityComponent* Receiver = nullptr;
};

}  // namespace Corvane::Gameplay::Unit
