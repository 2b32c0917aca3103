#include "screens/map/entry/LuckyCharmAmmountPopup.h"

#include "meta/vip/VIPClientUtil.h"
#include "meta/vip/VIPGUIUtil.h"

namespace Corvane::GUI::Panels {

void LuckyCharmAmmountPopup::Setup(int startAmmount, int luckyCharmRate, bool isRaiding) {
    StartCurrentAmmount = startAmmount;
    LuckyCharmRate = luckyCharmRate;
    IsRaiding = isRaiding;
}

void LuckyCharmAmmountPopup::FinishOpeningPanel() {
    GenericConfirmationPopup::FinishOpeningPanel();
    VIP::VIPGUIUtil::SetupLuckyCharmWidget(LuckyCharmWidget, LuckyCharmRate, StartCurrentAmmount, IsRaiding,
                                           VIP::VIPClientUtil::GetMaximumLuckyCharmForLevel(LuckyCharmRate));
}

void LuckyCharmAmmountPopup::StartClosingPanel() {
    GenericConfirmationPopup::StartClosingPanel();
    HoldCounter.Stop(*this);
}

void LuckyCharmAmmountPopup::OnIncreaseLuckyCharm() { VIP::VIPGUIUtil::IncreaseLuckyCharmClicked(LuckyCharmWidget); }

void LuckyCharmAmmountPopup::OnDecreaseLuckyCharm() { VIP::VIPGUIUtil::DecreaseLuckyCharmClicked(LuckyCharmWidget); }

}  // namespace Corvane::GUI::Panels
