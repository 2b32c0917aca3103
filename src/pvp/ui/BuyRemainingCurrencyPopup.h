#pragma once

#include <string>

#include "platform/engine/ObjectRef.h"
#include "platform/ui/Sprite.h"
#include "pvp/ui/MultiplayerGenericConfirmationPopup.h"
#include "ui/IBuyRemainingCurrencyPopup.h"

namespace Corvane::Multiplayer::GUI::Panels {

// Offers to pay a missing amount in another currency: the confirm button shows the price beside the
// currency's icon. It answers and closes as the mode's confirmation popup does.
class BuyRemainingCurrencyPopup : public MultiplayerGenericConfirmationPopup, public UI::IBuyRemainingCurrencyPopup {
public:
    Platform::ObjectRef<Platform::UI::Sprite> CurrencyIcon;

    using MultiplayerGenericConfirmationPopup::Setup;
    void Setup(const std::string& title, const std::string& description, const std::string& price, const std::string& cancel,
               int currencyType) override;
    void RepositionButtons() override { MultiplayerGenericConfirmationPopup::RepositionButtons(); }

    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Multiplayer::GUI::Panels
