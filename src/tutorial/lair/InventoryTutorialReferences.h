#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Platform {
class GameObject;
namespace UI {
class Panel;
}
}  // namespace Platform

namespace Corvane::Tutorials {

// The inventory screen's parts the inventory tutorial lifts above its dim, placed on the lair screen
// beforehand: the tutorial's template only finds them there.
class InventoryTutorialReferences : public Platform::Component {
public:
    using Objects = std::vector<Platform::ObjectRef<Platform::GameObject>>;

    // The first entry names the lair button that switches to the boss's screen.
    Objects BossButton;
    // The equipment slots' frame: lifted with the piece to equip, so the piece can be dropped on them.
    Platform::ObjectRef<Platform::GameObject> BossFrameWindow;
    Platform::ObjectRef<Platform::GameObject> StatsFrameWindow;
    Platform::ObjectRef<Platform::GameObject> InventoryFrameWindow;
    // The first is raised over the dim while the item list is explained.
    std::vector<Platform::ObjectRef<Platform::UI::Panel>> InventoryFramePanels;
    Platform::ObjectRef<Platform::GameObject> SellingStartButton;
    Platform::ObjectRef<Platform::GameObject> SellingConfirmButton;

    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Tutorials
