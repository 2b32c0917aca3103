#pragma once

#include <string>

#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Sound {

// A boss's sounds: the creator template of its sound groups, made once however many bosses of the
// kind appear, and the names of its take-hit, footstep and dying sounds.
class BossSoundConfiguration : public Platform::Component {
public:
    Platform::ObjectRef<Platform::GameObject> SoundGroup;
    std::string TakeHitSound;
    std::string FootstepSound;
    std::string DyingSound;

    void Awake() override;
    // A copied boss makes its groups from its own copy of the creator, not from the template's.
    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Sound
