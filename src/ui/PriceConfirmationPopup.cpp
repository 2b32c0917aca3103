/*
 * Carries the price and VIP point label references over to a clone after the base popup has
 * remapped its own.
 */
#include "ui/PriceConfirmationPopup.h"

#include "platform/engine/CloneMap.h"

namespace Corvane::UI {

void PriceConfirmationPopup::RemapReferences(const Platform::CloneMap& map) {
    GenericConfirmationPopup::RemapReferences(map);
    PopupPriceButtonLabel = map.Map(PopupPriceButtonLabel);
    for (auto& label : PopupVipPointsLabels) label = map.Map(label);
}

}  // namespace Corvane::UI
