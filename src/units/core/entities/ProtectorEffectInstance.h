#pragma once

namespace Corvane::Gameplay::Unit {

namespace Components {
class AliveEntityComponent;
}

// A running protection: another unit takes the hits while it lives.
struct ProtectorEffectInstance {
    float EndTime = 0.0f;
    Components::AliveEntityComponent* Protector = nullptr;
};

}  // namespace Corvane::Gameplay::Unit
