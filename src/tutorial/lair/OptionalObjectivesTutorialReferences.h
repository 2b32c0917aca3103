#pragma once

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Platform {
class GameObject;
namespace UI {
class Panel;
}
}  // namespace Platform

namespace Corvane::Tutorials {

// The lair's parts the optional objectives tutorial lifts above its dim, placed on the lair screen
// beforehand: the tutorial's template only finds them there.
class OptionalObjectivesTutorialReferences : public Platform::Component {
public:
    static constexpr std::string_view CursedChapelNodeName = "Map-Node-CursedChapel";

    Platform::ObjectRef<Platform::GameObject> MapButton;
    Platform::ObjectRef<Platform::GameObject> QuestDescriptionHolder;
    Platform::ObjectRef<Platform::UI::Panel> QuestDescriptionPanel;
    Platform::ObjectRef<Platform::GameObject> PlayButton;

    // The node exists only once the world map has made its map: looked up until found, then kept
    // while it lives.
    Platform::GameObject* CursedChapelNode();

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    Platform::ObjectRef<Platform::GameObject> _cursedChapelNode;
};

}  // namespace Corvane::Tutorials
