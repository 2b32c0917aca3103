#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Platform {
class GameObject;
}

namespace Corvane::Tutorials {

// The lair's parts that several lair tutorials lead the player through on their way back to the
// world map, placed on the lair screen beforehand: the screens' back button.
class ClassSkillsTutorialReferences : public Platform::Component {
public:
    Platform::ObjectRef<Platform::GameObject> BackButton;

    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Tutorials
