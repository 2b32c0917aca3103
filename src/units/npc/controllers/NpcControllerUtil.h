#pragma once

namespace Platform {
class Transform;
}

namespace Corvane::Gameplay::Unit::Components {
class AliveEntityComponent;
}

namespace Corvane::Gameplay::Unit::Npc {

// What the NPC controllers share.
class NpcControllerUtil {
public:
    static constexpr const char* DefaultTakeHitSound = "TakeHit";

    // The unit's hit sound, "TakeHit" when it names none, at its transform.
    static void PlayTakeHitSound(const Components::AliveEntityComponent& alive, Platform::Transform* at);
};

}  // namespace Corvane::Gameplay::Unit::Npc
