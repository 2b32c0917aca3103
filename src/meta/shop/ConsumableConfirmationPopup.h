#pragma once

#include "platform/engine/ObjectRef.h"
#include "ui/GenericConfirmationPopup.h"

namespace Corvane::Shop {

class ShopConsumablesPanel;

// The consumables shop as a popup: it opens and closes its embedded panel with itself and confirms
// (a positive result to its opener) as soon as a potion has been bought in it.
class ConsumableConfirmationPopup : public UI::GenericConfirmationPopup {
public:
    Platform::ObjectRef<ShopConsumablesPanel> ConsumablePanel;

    void StartOpeningPanel() override;
    void StartClosingPanel() override;
    void HandleOnPotionBought();

    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Shop
