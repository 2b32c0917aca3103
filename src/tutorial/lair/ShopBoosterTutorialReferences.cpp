/*
 * Redirects the ten scene references to a clone's own objects; a reference added to the class has
 * to join this list.
 */
#include "tutorial/lair/ShopBoosterTutorialReferences.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Tutorials {

void ShopBoosterTutorialReferences::RemapReferences(const Platform::CloneMap& map) {
    for (auto* ref : {&ShopButton, &ShopBoosterButton, &PurchaseBoosterButton, &ShopOfferButton, &BackButton, &LairVIPButton, &VIPBar,
                      &VIPDaily, &VIPBenefitsTitle, &VIPBenefits}) {
        *ref = map.Map(*ref);
    }
}

}  // namespace Corvane::Tutorials
