#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Platform {
class GameObject;
}

namespace Corvane::Tutorials {

// The lair's way to the guilds, which the guild tutorial lifts above its dim: placed with the lair's
// screens beforehand.
class GuildTutorialReferences : public Platform::Component {
public:
    Platform::ObjectRef<Platform::GameObject> GuildButton;

    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Tutorials
