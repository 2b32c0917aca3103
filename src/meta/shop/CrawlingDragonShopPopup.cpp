/*
 * Runs the event shop from opening to release: Setup registers the listeners, fills the row from
 * the catalogue and centres an entry, and Release takes the listeners off again. Entries call
 * BuyItem, which sends gold and ruby purchases to the service once the funds suffice, and leads
 * voucher purchases through an inventory check first. The price is taken off only in callbacks,
 * after the service has answered. The player's change events then drive the counting labels.
 */
#include "meta/shop/CrawlingDragonShopPopup.h"

#include <string>

#include "app/localization/LabelGroup.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "core/util/TextFormat.h"
#include "meta/shop/ConfigAssetRows.h"
#include "meta/shop/CrawlingDragonShopItem.h"
#include "meta/shop/IShopRewardPopup.h"
#include "net/service/PlayerService.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScrollView.h"
#include "player/handler/PlayerHandler.h"
#include "ui/CameraLayerHandler.h"
#include "ui/PopupHandler.h"
#include "ui/WarningHandler.h"
#include "ui/widgets/FilterIndex.h"
#include "ui/widgets/UICenterOnChild.h"

namespace Corvane::Shop {

namespace {

using Localization::LocalizationUtil;
using Players::CurrencyType;

// Result handler of the gold and ruby popups: whatever the answer, it only closes the popup, so
// the refused purchase is not taken up again by itself.
void ClosePopup(bool, UI::GenericConfirmationPopup* popup) {
    if (auto* handler = UI::PopupHandler::Instance()) handler->ClosePopup(popup);
}

void Warn(const char* key) {
    if (auto* warnings = UI::WarningHandler::Instance()) warnings->Warning(LocalizationUtil::GetLocalizedText(key), 3.0f);
}

void SetScale(const Platform::ObjectRef<UI::FilterIndex>& filter, float scale) {
    if (UI::FilterIndex* f = filter.Get()) f->GetGameObject()->GetTransform().SetLocalScale({scale, scale, scale});
}

}  // namespace

void CrawlingDragonShopPopup::StartOpeningPanel() {
    UI::GenericConfirmationPopup::StartOpeningPanel();
    Setup();
}

void CrawlingDragonShopPopup::Setup() {
    // A second opening starts from nothing: no listener twice.
    Release();
    // Must follow Release, which empties the instance when it refers to this popup.
    _instance = Platform::ObjectRef<CrawlingDragonShopPopup>(this);
    if (UI::UICenterOnChild* centre = CenterOnChild.Get()) centre->OnCenter.Register({this, &CrawlingDragonShopPopup::ChildCentered});
    if (Players::Player* player = Players::PlayerHandler::CurrentPlayer()) {
        player->TicketAmmountChange.Register({this, &CrawlingDragonShopPopup::UpdateTicketLabel});
        player->VoucherAmmountChange.Register({this, &CrawlingDragonShopPopup::UpdateVoucherLabel});
        // Tells Release that the two player events were registered; without a player at opening
        // there is nothing to take off.
        _listening = true;
        // The events report later changes only, so the present amounts are pushed in once by hand.
        // On a new popup both labels count up from 0.
        UpdateTicketLabel(player->Tickets());
        UpdateVoucherLabel(player->Vouchers());
    }
    if (auto* layers = UI::CameraLayerHandler::Instance()) layers->ActivateLayer("GUICamera");
    PopulateShop();
    // Comes after PopulateShop, which creates the children to centre on and sets the filter's
    // index.
    SelectItem(TrinketFilter ? TrinketFilter->Index : 0);
}

void CrawlingDragonShopPopup::PopulateShop() {
    auto config = Util::Alias::Get<ShopEvent::ShopEventConfigAsset>();
    Platform::GameObject* prefab = ShopItemPrefab.Get();
    Platform::UI::Grid* grid = ShopGrid.Get();
    if (!config || prefab == nullptr || grid == nullptr) {
        Platform::Debug::LogError("CrawlingDragonShopPopup: no event shop catalogue, entry template or grid");
        return;
    }
    auto add = [&](int id, int quantity, const std::string& title, const std::string& description, int price,
                   const std::string& icon, CurrencyType currency) {
        Platform::GameObject* go = Platform::Object::Instantiate(prefab, &grid->GetGameObject()->GetTransform());
        if (go == nullptr) return;
        // The copy is switched on explicitly, so the template itself may be kept inactive.
        go->SetActive(true);
        if (auto* item = go->GetComponent<CrawlingDragonShopItem>()) {
            item->Setup(id, quantity, title, description, price, icon, currency);
        }
    };
    for (const auto& group : config->ShopEventItems) {
        if (UI::FilterIndex* trinkets = TrinketFilter.Get()) trinkets->Index = 0;
        for (const auto& equipment : group.EquipmentItems) {
            add(equipment.ItemId, 0, equipment.TitleKey, equipment.DescriptionKey, equipment.Price, equipment.IconName,
                equipment.CurrencyType);
        }
        // The filters hold the child index at which their part of the row begins. One group of 4
        // pieces of equipment and 3 packs, added to an empty grid, puts the equipment at 0 to 3
        // and the packs at 4 to 6, so this index becomes 4.
        if (UI::FilterIndex* tickets = TicketFilter.Get()) tickets->Index = static_cast<int>(group.EquipmentItems.size());
        for (const auto& pack : group.CurrencyItems) {
            add(pack.Id, pack.Quantity, pack.TitleKey, pack.DescriptionKey, pack.Price, pack.IconName, pack.CurrencyType);
        }
    }
    // Laid out once, after the last entry; the scroll view is reset afterwards, against the
    // finished layout.
    grid->Reposition();
    if (Platform::UI::ScrollView* view = ShopScrollView.Get()) view->ResetPosition();
}

void CrawlingDragonShopPopup::SelectItem(int index) {
    Platform::UI::Grid* grid = ShopGrid.Get();
    UI::UICenterOnChild* centre = CenterOnChild.Get();
    // A negative index has to be refused before the cast below, which would turn -1 into a huge
    // child index.
    if (grid == nullptr || centre == nullptr || index < 0) return;
    centre->CenterOn(grid->GetGameObject()->GetTransform().GetChild(static_cast<std::size_t>(index)));
}

void CrawlingDragonShopPopup::ChildCentered(Platform::GameObject* centered) {
    Platform::UI::Grid* grid = ShopGrid.Get();
    if (grid == nullptr || centered == nullptr) return;
    const Platform::Transform& row = grid->GetGameObject()->GetTransform();
    for (std::size_t i = 0; i < row.ChildCount(); ++i) {
        // Found by address among the grid's direct children, whose order is the index the filters
        // use. An object from elsewhere leaves the filters as they are.
        if (row.GetChild(i) == &centered->GetTransform()) {
            FilterChange(static_cast<int>(i));
            return;
        }
    }
}

void CrawlingDragonShopPopup::FilterChange(int index) {
    const int tickets = TicketFilter ? TicketFilter->Index : 0;
    const int trinkets = TrinketFilter ? TrinketFilter->Index : 0;
    // The later part of the row is tested first: with trinkets from 0 and tickets from 4, entry 5
    // enlarges the ticket filter and entry 2 the trinket filter. In the opposite order entry 5
    // would already match the trinkets.
    if (index >= tickets) {
        SetScale(TicketFilter, FocusedFilterScale);
        SetScale(TrinketFilter, OtherFilterScale);
    } else if (index >= trinkets) {
        SetScale(TrinketFilter, FocusedFilterScale);
        SetScale(TicketFilter, OtherFilterScale);
    }
}

// Tweens the given member to the target and writes each step to the label. The member is itself
// the running value, so a new count goes on from the number on display: stopped at 12 on the way
// from 10 to 20, a new target of 15 counts from 12. Both callbacks look the popup up through an
// object reference and do nothing to one that is gone.
Platform::Tweening::TweenHandle CrawlingDragonShopPopup::Count(int CrawlingDragonShopPopup::*shown, int target,
                                                                const Platform::ObjectRef<Localization::LabelGroup>& label) {
    Platform::ObjectRef<CrawlingDragonShopPopup> self(this);
    return Platform::Tweening::Tweens::To(
        [self, shown] {
            CrawlingDragonShopPopup* popup = self.Get();
            return popup != nullptr ? static_cast<float>(popup->*shown) : 0.0f;
        },
        [self, shown, label](float value) {
            CrawlingDragonShopPopup* popup = self.Get();
            if (popup == nullptr) return;
            // Rounded to the nearest whole number, so 12.6 is stored and shown as 13.
            popup->*shown = Platform::Mathf::RoundToInt(value);
            if (Localization::LabelGroup* group = label.Get()) {
                group->SetText(Util::TextFormat::FormatOrAsIs("{0}", {std::to_string(popup->*shown)}));
            }
        },
        static_cast<float>(target), CountSeconds);
}

void CrawlingDragonShopPopup::UpdateTicketLabel(int newAmmount) {
    // The running count is stopped first, or two tweens would write to the same member and label.
    _ticketTween.Kill();
    _ticketTween = Count(&CrawlingDragonShopPopup::_ticketQuantity, newAmmount, TicketQuantityLabel);
}

void CrawlingDragonShopPopup::UpdateVoucherLabel(int newAmmount) {
    _voucherTween.Kill();
    _voucherTween = Count(&CrawlingDragonShopPopup::_voucherQuantity, newAmmount, VoucherQuantityLabel);
}

void CrawlingDragonShopPopup::BuyItem(int id, int price, CurrencyType currencyType, int quantity) {
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    auto* service = Assets::Scripts::Service::PlayerService::Instance();
    UI::PopupHandler* popups = UI::PopupHandler::Instance();
    if (player == nullptr || service == nullptr) {
        Platform::Debug::LogError("CrawlingDragonShopPopup.BuyItem: no player or service; nothing is bought");
        return;
    }
    switch (currencyType) {
        case CurrencyType::Soft:
        case CurrencyType::Hard: {
            const bool gold = currencyType == CurrencyType::Soft;
            const int held = gold ? player->SoftCurrency() : player->HardCurrency();
            // Exactly enough passes: with a price of 100, holding 100 buys and holding 99 opens
            // the popup for more.
            if (held < price) {
                // Without a popup handler the refusal is silent, but nothing is sent either.
                if (popups == nullptr) return;
                if (gold) {
                    popups->OpenGoldPopup(&ClosePopup, LocalizationUtil::GetLocalizedText("BuyBoostersPopupNoGold"));
                } else {
                    popups->OpenRubiesPopup(&ClosePopup, LocalizationUtil::GetLocalizedText("BuyBoostersPopupNoRuby"));
                }
                return;
            }
            service->BuyTickets(
                player->Id, id,
                [gold, price, quantity] {
                    // The purchase stands whether or not the popup is still open.
                    if (Players::Player* buyer = Players::PlayerHandler::CurrentPlayer()) {
                        // The price goes in as a negative amount in the place of its currency and
                        // the pack's quantity as the last argument: 5 tickets for 100 gold give
                        // -100, 0 and 5.
                        buyer->GiveCurrencies(gold ? -price : 0, gold ? 0 : -price, 0, 0, 0, "", true, false, 0, quantity);
                    }
                },
                nullptr);
            return;
        }
        // Prices of the Ticket type are compared with the player's vouchers. Currencies without a
        // case here end the call with nothing bought.
        case CurrencyType::Ticket: BuyWithVouchers(id, price); return;
        default: return;
    }
}

void CrawlingDragonShopPopup::BuyWithVouchers(int id, int price) {
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    if (player == nullptr) return;
    // A result of -1 means that no slot is free. Space is looked at before funds, so a player
    // short of both is asked to expand first, and the purchase goes on in the callback only if the
    // expansion succeeded.
    if (player->FindAvailableInventorySlot(false) == -1) {
        Platform::ObjectRef<CrawlingDragonShopPopup> self(this);
        player->ExpandInventory([self, id, price](bool expanded) {
            CrawlingDragonShopPopup* popup = self.Get();
            if (!expanded || popup == nullptr) return;
            // A larger inventory does not pay for the item: the vouchers are compared as always.
            Players::Player* buyer = Players::PlayerHandler::CurrentPlayer();
            // Fetched again because the callback may run later, when the player seen above need
            // not be the current one.
            if (buyer == nullptr) return;
            if (buyer->Vouchers() < price) {
                Warn("WarningNotEnoughVouchers");
                return;
            }
            popup->SendShopEvent(id, price);
        });
        return;
    }
    if (player->Vouchers() < price) {
        Warn("WarningNotEnoughVouchers");
        return;
    }
    SendShopEvent(id, price);
}

// Compares no funds: both paths in BuyWithVouchers have done so before they call it, and a new
// caller has to do the same.
void CrawlingDragonShopPopup::SendShopEvent(int itemId, int price) {
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    auto* service = Assets::Scripts::Service::PlayerService::Instance();
    if (player == nullptr || service == nullptr) return;
    service->BuyShopEvent(
        player->Id, itemId,
        {this, [this, price](const std::shared_ptr<POCO::RewardInfo>& rewards) {
             ProcessRewards(rewards, CurrencyType::Ticket, price, nullptr);
         }},
        nullptr);
}

// Hands the rewards to the player handler and settles the price in its callback, after which the
// reward popup opens. Without rewards or a handler it returns early: no price is taken off and
// popupCallback is not run.
void CrawlingDragonShopPopup::ProcessRewards(const std::shared_ptr<POCO::RewardInfo>& rewardInfo,
                                             CurrencyType currencyType, int price, std::function<void()> popupCallback) {
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    if (!rewardInfo || handler == nullptr) return;
    handler->ProcessRewardInfos(rewardInfo, "Mystery Shop", false, [rewardInfo, currencyType, price, popupCallback] {
        Players::Player* player = Players::PlayerHandler::CurrentPlayer();
        if (player == nullptr) return;
        // At most one of the three amounts differs from 0: a price of 30 in tickets gives 0, 0 and
        // -30 vouchers.
        const int soft = currencyType == CurrencyType::Soft ? -price : 0;
        const int hard = currencyType == CurrencyType::Hard ? -price : 0;
        const int vouchers = currencyType == CurrencyType::Ticket ? -price : 0;
        player->GiveCurrencies(soft, hard, 0, 0, 0, "Mystery Shop", true, false, 0, 0, vouchers);
        if (IShopRewardPopup* popup = IShopRewardPopup::Current) {
            popup->Open(rewardInfo, "OpenRaidRewardPopupTitle", "OpenRaidRewardPopupDescription", "GenericCollect",
                        popupCallback);
        } else if (popupCallback) {
            // With no reward popup to hand the callback to, it runs directly, so the caller's next
            // step still happens.
            popupCallback();
        }
    });
}

void CrawlingDragonShopPopup::Cancel() {
    if (auto* popups = UI::PopupHandler::Instance()) popups->ClosePopup(this);
}

void CrawlingDragonShopPopup::FinishClosingPanel() {
    UI::GenericConfirmationPopup::FinishClosingPanel();
    // Released only when the closing has finished, so the labels keep following the player until
    // then. The map's camera layer then takes over from the GUICamera activated in Setup.
    Release();
    if (auto* layers = UI::CameraLayerHandler::Instance()) layers->ActivateLayer("Map-Camera");
}

void CrawlingDragonShopPopup::Release() {
    if (_listening) {
        if (Players::Player* player = Players::PlayerHandler::CurrentPlayer()) {
            player->TicketAmmountChange.Unregister({this, &CrawlingDragonShopPopup::UpdateTicketLabel});
            player->VoucherAmmountChange.Unregister({this, &CrawlingDragonShopPopup::UpdateVoucherLabel});
        }
        _listening = false;
    }
    // Not covered by the flag, as the centring notice does not depend on a player. At a first
    // opening this also runs before anything was registered.
    if (UI::UICenterOnChild* centre = CenterOnChild.Get()) centre->OnCenter.Unregister({this, &CrawlingDragonShopPopup::ChildCentered});
    _ticketTween.Kill();
    _voucherTween.Kill();
    // Only the popup that is still the instance clears it; if another has opened since, that one
    // stays reachable.
    if (_instance.Get() == this) _instance = {};
}

void CrawlingDragonShopPopup::OnDestroy() {
    // A popup destroyed while open does not get here through FinishClosingPanel, so its listeners
    // and tweens are ended now. After a normal closing the flag is already false and the player's
    // events are left alone.
    Release();
    UI::GenericConfirmationPopup::OnDestroy();
}

void CrawlingDragonShopPopup::RemapReferences(const Platform::CloneMap& map) {
    UI::GenericConfirmationPopup::RemapReferences(map);
    // Each object reference of this class has its own line here; a newly added one needs the same.
    TicketQuantityLabel = map.Map(TicketQuantityLabel);
    VoucherQuantityLabel = map.Map(VoucherQuantityLabel);
    ShopScrollView = map.Map(ShopScrollView);
    ShopGrid = map.Map(ShopGrid);
    CenterOnChild = map.Map(CenterOnChild);
    ShopItemPrefab = map.Map(ShopItemPrefab);
    TrinketFilter = map.Map(TrinketFilter);
    TicketFilter = map.Map(TicketFilter);
}

}  // namespace Corvane::Shop
