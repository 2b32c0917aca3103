#pragma once

#include <cstdint>

namespace Platform {
class Transform;
}

namespace Corvane::Gameplay::Unit::Components {
class AliveEntityComponent;
class AnimationComponent;
class MovementComponent;
class SkillCasterComponent;
}

namespace Corvane::Gameplay::Unit::Npc {

// What the NPC controllers share.
class NpcControllerUtil {
public:
    static constexpr const char* DefaultTakeHitSound = "TakeHit";

    // The unit rules' stop, with the walking stopped through the movement service as well.
    static void StopEntity(Components::SkillCasterComponent* caster, Components::MovementComponent* movement,
                           Components::AnimationComponent* animation, Components::AliveEntityComponent* alive, std::int32_t options);
    // The unit's hit sound, "TakeHit" when it names none, at its transform.
    static void PlayTakeHitSound(const Components::AliveEntityComponent& alive, Platform::Transform* at);
};

}  // namespace Corvane::Gameplay::Unit::Npc
