#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Platform {
class GameObject;
namespace UI {
class Panel;
}
}  // namespace Platform

namespace Corvane::Tutorials {

// The lair's parts the mineral introduction lifts or raises above its dim, placed on the lair screen
// beforehand.
class MineralIntroductionTutorialReferences : public Platform::Component {
public:
    // The lair's world map button, carrying the button that switches to the map.
    Platform::ObjectRef<Platform::GameObject> MapButton;
    Platform::ObjectRef<Platform::GameObject> WailingCavernsButton;
    Platform::ObjectRef<Platform::GameObject> QuestLootHolder;
    Platform::ObjectRef<Platform::UI::Panel> QuestLootPanel;
    Platform::ObjectRef<Platform::GameObject> PlayButton;

    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Tutorials
