#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "screens/map/chests/OpenChestItemProperties.h"

namespace Corvane::GUI::Panels {

// The one view of the chest popup under which minion, formation and upgrade-box descriptions are
// shown. It lives as long as the popup: removing a prize only switches that prize's description
// panel off, and the next prize opens the same view again. It fades nothing in; once skipped, its
// finished mark stays for every later prize.
class OpenChestItemMultiplayerProperties : public OpenChestItemProperties {
public:
    // The description panels, made by the chest cards on their first prize of each kind.
    Platform::ObjectRef<Platform::GameObject> MinionDescription;
    Platform::ObjectRef<Platform::GameObject> FormationDescription;
    Platform::ObjectRef<Platform::GameObject> UpgradeDescription;

    OpenChestItemMultiplayerProperties() = default;
    // A copy is a fresh view of the same template: no panels yet.
    OpenChestItemMultiplayerProperties(const OpenChestItemMultiplayerProperties& other) : OpenChestItemProperties(other) {}

    using OpenChestItemProperties::Setup;
    void Setup() override;
    using OpenChestItemProperties::RemoveItem;
    // Ends the prize's showing and switches its panel off; the view stays.
    void RemoveItem(Platform::GameObject* toDesactive);

protected:
    void OnAnimationComplete() override;
    void FinishAnimation() override;
};

}  // namespace Corvane::GUI::Panels
