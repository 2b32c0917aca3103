#pragma once

#include "app/localization/LocalizeLabel.h"
#include "net/records/vip_offers/LuckyCharmRefillMode.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::GUI::Panels {

// The popup that offers a refill of the current boss's lucky charms by a rewarded video or for
// rubies; the chosen way is read from it once it confirms.
class LuckyCharmRefillPopup : public UI::GenericConfirmationPopup {
public:
    Platform::ObjectRef<Localization::LocalizeLabel> VideoRefillAmmountLabel;
    Platform::ObjectRef<Localization::LocalizeLabel> RubyRefillAmmountLabel;
    Platform::ObjectRef<Platform::UI::Label> RubyRefillPriceLabel;
    Platform::ObjectRef<Platform::UI::Label> VipPointAmmountLabel;
    Platform::ObjectRef<UI::UIButtonEnhanced> RubyRefillButton;
    POCO::VIP::LuckyCharmRefillMode ChosenMode = POCO::VIP::LuckyCharmRefillMode::HardCurrency;

    void Setup(int videoRefillAmmount, int hardCurrencyRefillAmmount, int hardCurrencyPrice);
    void OnVideoRefillClicked();
    void OnRubyRefillClicked();
    void Success() { Confirm(); }
    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::GUI::Panels
