#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Platform {
class GameObject;
}

namespace Corvane::Tutorials {

// The lair's button that opens the player-against-player mode, placed on the lair beforehand: the
// mode's introduction finds it there and lifts it above its dim.
class MultiplayerIntroductionTutorialReferences : public Platform::Component {
public:
    Platform::ObjectRef<Platform::GameObject> MultiplayerButton;

    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Tutorials
