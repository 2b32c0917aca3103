#pragma once

#include <functional>
#include <memory>

#include "net/records/rewards/RewardInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tween/TweenHandle.h"
#include "player/helpers/CurrencyType.h"
#include "ui/GenericConfirmationPopup.h"

namespace Platform::UI {
class Grid;
class ScrollView;
}  // namespace Platform::UI
namespace Corvane::Localization {
class LabelGroup;
}
namespace Corvane::UI {
class FilterIndex;
class UICenterOnChild;
}  // namespace Corvane::UI

namespace Corvane::Shop {

// The mystery shop of the crawling-dragon event: its equipment for vouchers and its ticket packs for
// gold or rubies in one centring row, the player's tickets and vouchers counting to each change, and
// the purchases ("buy_shop_event" with its rewards, "buy_tickets" with the pack's tickets). Funds are
// checked before anything is sent, also after an inventory expansion; nothing else blocks a second
// purchase.
//
// Lifetime contract: Instance is the open popup from its opening to its release; the player's two
// events and the centring notice are listened to in between, and the counting tweens are killed at
// release and destruction, so none outlives the popup.
class CrawlingDragonShopPopup : public UI::GenericConfirmationPopup {
public:
    static constexpr float CountSeconds = 0.5f;
    static constexpr float FocusedFilterScale = 1.1f;
    static constexpr float OtherFilterScale = 0.8f;

    Platform::ObjectRef<Localization::LabelGroup> TicketQuantityLabel;
    Platform::ObjectRef<Localization::LabelGroup> VoucherQuantityLabel;
    Platform::ObjectRef<Platform::UI::ScrollView> ShopScrollView;
    Platform::ObjectRef<Platform::UI::Grid> ShopGrid;
    Platform::ObjectRef<UI::UICenterOnChild> CenterOnChild;
    Platform::ObjectRef<Platform::GameObject> ShopItemPrefab;
    Platform::ObjectRef<UI::FilterIndex> TrinketFilter;
    Platform::ObjectRef<UI::FilterIndex> TicketFilter;

    static CrawlingDragonShopPopup* Instance() { return _instance.Get(); }

    void StartOpeningPanel() override;
    void Setup();
    void PopulateShop();
    void SelectItem(int index);
    void ChildCentered(Platform::GameObject* centered);
    void FilterChange(int index);
    void UpdateTicketLabel(int newAmmount);
    void UpdateVoucherLabel(int newAmmount);
    void BuyItem(int id, int price, Players::CurrencyType currencyType, int quantity);
    void ProcessRewards(const std::shared_ptr<POCO::RewardInfo>& rewardInfo, Players::CurrencyType currencyType, int price,
                        std::function<void()> popupCallback);
    void Cancel() override;
    void FinishClosingPanel() override;

    int ShownTickets() const { return _ticketQuantity; }
    int ShownVouchers() const { return _voucherQuantity; }

    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void Release();
    void SendShopEvent(int itemId, int price);
    void BuyWithVouchers(int id, int price);
    Platform::Tweening::TweenHandle Count(int CrawlingDragonShopPopup::*shown, int target,
                                          const Platform::ObjectRef<Localization::LabelGroup>& label);

    int _ticketQuantity = 0;
    int _voucherQuantity = 0;
    bool _listening = false;
    Platform::Tweening::TweenHandle _ticketTween;
    Platform::Tweening::TweenHandle _voucherTween;

    static inline Platform::ObjectRef<CrawlingDragonShopPopup> _instance;
};

}  // namespace Corvane::Shop
