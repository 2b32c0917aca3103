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

// The lair's parts the world-map tutorial lifts above its dim, placed on the lair screen beforehand:
// the tutorial's template only finds them there.
class PlayTutorialReferences : public Platform::Component {
public:
    static constexpr std::string_view HowlingWoodsNodeName = "Map-Node-HowlingWoods";

    Platform::ObjectRef<Platform::GameObject> MapButton;
    Platform::ObjectRef<Platform::GameObject> QuestDescriptionHolder;
    Platform::ObjectRef<Platform::UI::Panel> QuestDescriptionPanel;
    Platform::ObjectRef<Platform::GameObject> QuestLootHolder;
    Platform::ObjectRef<Platform::GameObject> PlayButton;

    // The first location's node exists only once the world map has made its map: looked up on first
    // use and kept while it lives.
    Platform::GameObject* HowlingWoodsButton();

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    Platform::ObjectRef<Platform::GameObject> _howlingWoodsButton;
};

}  // namespace Corvane::Tutorials
