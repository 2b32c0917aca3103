#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Platform {
class GameObject;
}

namespace Corvane::Tutorials {

// The inventory screen's skin switch, which the item skins tutorial lifts above its dim; placed on
// the lair screen beforehand.
class ItemSkinsTutorialReferences : public Platform::Component {
public:
    Platform::ObjectRef<Platform::GameObject> ItemSkinsButtonContainer;

    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Tutorials
