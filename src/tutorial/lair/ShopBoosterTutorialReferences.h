#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Platform {
class GameObject;
}

namespace Corvane::Tutorials {

// The shop's and the VIP screen's parts the shop booster tutorial lifts above its dim, placed on the
// lair screen beforehand: the tutorial's template only finds them there.
class ShopBoosterTutorialReferences : public Platform::Component {
public:
    Platform::ObjectRef<Platform::GameObject> ShopButton;
    Platform::ObjectRef<Platform::GameObject> ShopBoosterButton;
    Platform::ObjectRef<Platform::GameObject> PurchaseBoosterButton;
    Platform::ObjectRef<Platform::GameObject> ShopOfferButton;
    Platform::ObjectRef<Platform::GameObject> BackButton;
    Platform::ObjectRef<Platform::GameObject> LairVIPButton;
    Platform::ObjectRef<Platform::GameObject> VIPBar;
    Platform::ObjectRef<Platform::GameObject> VIPDaily;
    Platform::ObjectRef<Platform::GameObject> VIPBenefitsTitle;
    Platform::ObjectRef<Platform::GameObject> VIPBenefits;

    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Tutorials
