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

// The lair's parts the play-again tutorial lifts, placed on the lair screen beforehand. Its node lives
// in the campaign map's own template, made only as the world map opens: `LinkMapNode` takes it from
// each map as it is made.
class PlayAgainTutorialReferences : public Platform::Component {
public:
    static constexpr std::string_view WailingCavernsNodeName = "Map-Node-WailingCaverns";

    Platform::ObjectRef<Platform::GameObject> MapButton;
    Platform::ObjectRef<Platform::GameObject> WailingCavernsButton;
    Platform::ObjectRef<Platform::GameObject> QuestDescriptionHolder;
    Platform::ObjectRef<Platform::UI::Panel> QuestDescriptionPanel;
    Platform::ObjectRef<Platform::GameObject> PlayButton;

    void RemapReferences(const Platform::CloneMap& map) override;

    // The node of a map just made, given to the placed references that have none yet (a map without
    // it leaves them as they are).
    static void LinkMapNode(Platform::GameObject& map);
};

}  // namespace Corvane::Tutorials
