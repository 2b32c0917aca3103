#pragma once

#include <vector>

#include "ui/GenericConfirmationPopup.h"

namespace Corvane::UI {

// A confirmation with a price on its confirm button and the VIP points the purchase gives; the
// opener fills both.
class PriceConfirmationPopup : public GenericConfirmationPopup {
public:
    Platform::ObjectRef<Platform::UI::Label> PopupPriceButtonLabel;
    std::vector<Platform::ObjectRef<Platform::UI::Label>> PopupVipPointsLabels;

    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::UI
