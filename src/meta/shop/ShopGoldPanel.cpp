/*
 * Builds one widget per gold pack and carries a purchase from the tap to the final notification. A
 * tap arrives through OnItemBought or BuyFromInstance and reaches BuyPack, which checks the rubies
 * and asks for confirmation; BuyGoldConfirmed then sends the request. Refused ends the purchase,
 * while Answered changes the player's currencies and leads through PlayEffect, or directly, to
 * FinishPurchase. The flag _buying is held along this whole path, so every exit has to clear it,
 * and _overlayShown records that this panel showed the loader and still has to hide it.
 */
#include "meta/shop/ShopGoldPanel.h"
#include "platform/engine/CloneMap.h"

#include <string>

#include "app/LoaderHandler.h"
#include "app/localization/LocalizationUtil.h"
#include "core/util/TextFormat.h"
#include "items/formulas/ValuesUtil.h"
#include "level/presentation/effects/CurrencyGFXUtil.h"
#include "ui/widgets/CvRenderQueueAdjuster.h"
#include "level/presentation/effects/SimpleGFXHandler.h"
#include "meta/events/TimedEventUtil.h"
#include "meta/shop/GoldPackLookup.h"
#include "meta/shop/ShopItemGold.h"
#include "meta/vip/VIPClientUtil.h"
#include "net/service/PlayerService.h"
#include "net/service/RequestServices.h"
#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "player/handler/PlayerHandler.h"
#include "ui/PopupHandler.h"

namespace Corvane::Shop {

namespace {

using Localization::LocalizationUtil;
using Units::Items::ValuesUtil;

}  // namespace

// The cached panel is returned only while it is alive and not about to be destroyed. Otherwise the
// scene is searched and the result cached, even when it is null, so calls made without a panel
// search again each time.
ShopGoldPanel* ShopGoldPanel::Instance() {
    if (ShopGoldPanel* live = _instance.Get()) {
        if (!live->IsDestroyPending()) return live;
    }
    ShopGoldPanel* found = Platform::Object::FindObjectOfType<ShopGoldPanel>();
    if (found != nullptr && found->IsDestroyPending()) found = nullptr;
    _instance = Platform::ObjectRef<ShopGoldPanel>(found);
    return found;
}

void ShopGoldPanel::BuyFromInstance(int packId) {
    ShopGoldPanel* shop = Instance();
    if (shop == nullptr) {
        Platform::Debug::LogError("ShopItemGold.BuyButton: no gold shop to buy pack " + std::to_string(packId));
        return;
    }
    shop->BuyPack(packId);
}

// The VIP bonus is applied to the amount that already includes the first bonus. SoldAmount uses
// the same nesting, so the two differ only in the event flag.
int ShopGoldPanel::ListedAmount(int goldAmmount) {
    return ValuesUtil::GetSoftCurrencyWithVipBonus(ValuesUtil::GetSoftCurrencyWithBonus(goldAmmount, false));
}

int ShopGoldPanel::SoldAmount(int goldAmmount) {
    return ValuesUtil::GetSoftCurrencyWithVipBonus(ValuesUtil::GetSoftCurrencyWithBonus(goldAmmount, true));
}

void ShopGoldPanel::Awake() {
    _instance = Platform::ObjectRef<ShopGoldPanel>(this);
    PopulateShopItems();
}

void ShopGoldPanel::OnDestroy() {
    Subscribe(false);
    // The shared reference is cleared only if it still names this panel; a newer panel may have
    // replaced it in its own Awake.
    if (_instance.Get() == this) _instance = {};
    if (_overlayShown) {
        _overlayShown = false;
        if (auto* loader = App::LoaderHandler::Instance()) loader->Hide();
    }
    UI::GoldShopPanel::OnDestroy();
}

void ShopGoldPanel::OnEnable() { Subscribe(true); }

void ShopGoldPanel::OnDisable() {
    Subscribe(false);
    // The gold was granted already: a purchase whose effect cannot play on is finished at once.
    if (_effectTask.IsRunning()) {
        // The task is stopped and its handle dropped before finishing, so the coroutine cannot
        // reach FinishPurchase a second time.
        StopCoroutine(_effectTask);
        _effectTask = {};
        FinishPurchase();
    }
}

void ShopGoldPanel::RemapReferences(const Platform::CloneMap& map) {
    UI::GoldShopPanel::RemapReferences(map);
    GoldShopPrefab = map.Map(GoldShopPrefab);
    ListingGrid = map.Map(ListingGrid);
    ListingScrollView = map.Map(ListingScrollView);
    GoldGFXTarget = map.Map(GoldGFXTarget);
}

// The guard makes repeated calls harmless: enabling twice registers each handler once. It also
// means that widgets added while subscribed are not picked up until the panel unsubscribes and
// subscribes again.
void ShopGoldPanel::Subscribe(bool subscribe) {
    if (subscribe == _subscribed) return;
    _subscribed = subscribe;
    for (const auto& ref : _items) {
        ShopItemGold* item = ref.Get();
        if (item == nullptr) continue;
        if (subscribe) {
            item->OnBuyItem.Register({this, &ShopGoldPanel::OnItemBought});
        } else {
            item->OnBuyItem.Unregister({this, &ShopGoldPanel::OnItemBought});
        }
    }
    if (subscribe) {
        Events::TimedEventUtil::OnEventChange.Register({this, &ShopGoldPanel::OnEventChange});
    } else {
        Events::TimedEventUtil::OnEventChange.Unregister({this, &ShopGoldPanel::OnEventChange});
    }
}

// The effect is drawn a fixed offset above the list's panel: a starting queue of 3000 gives 3020,
// and without a view or panel the result is 20.
int ShopGoldPanel::EffectRenderQueue() const {
    const Platform::UI::ScrollView* view = ListingScrollView.Get();
    const Platform::UI::Panel* panel = view != nullptr ? Platform::UI::Panel::Of(view->GetGameObject()) : nullptr;
    return (panel != nullptr ? panel->StartingRenderQueue : 0) + EffectRenderQueueOffset;
}

void ShopGoldPanel::PopulateShopItems() {
    Platform::GameObject* prefab = GoldShopPrefab.Get();
    const auto* packs = GoldPackLookup::GetOrderedGoldPacks();
    if (prefab == nullptr || packs == nullptr) return;
    Platform::GameObject* parent = ListingGrid ? ListingGrid->GetGameObject() : GetGameObject();
    const bool resubscribe = _subscribed;
    // Unsubscribing first lets the later Subscribe(true) cover the new widgets too; with the flag
    // still set, that call would return at once.
    Subscribe(false);
    for (const ShopGoldPackAsset& pack : *packs) {
        Platform::GameObject* go = Platform::Object::Instantiate(prefab, &parent->GetTransform());
        ShopItemGold* item = go != nullptr ? go->GetComponent<ShopItemGold>() : nullptr;
        if (item == nullptr) {
            Platform::Debug::LogError("ShopGoldPanel: the gold widget template carries no ShopItemGold");
            if (go != nullptr) Platform::Object::Destroy(go);
            return;
        }
        go->SetActive(true);
        item->Setup(pack.Infos);
        item->SetupOriginalGoldAmmount(pack.GoldAmmount);
        item->SetGoldAmmount(ListedAmount(pack.GoldAmmount));
        // Widgets are appended in pack order, and OnEventChange relies on that to match them with
        // packs by index.
        _items.emplace_back(item);
        if (Platform::GameObject* gfx = item->BuyGoldGfx.Get()) {
            if (!_effectSetUp) {
                _effectSetUp = true;
                if (auto* effect = gfx->GetComponent<Gameplay::Gfx::SimpleGFXHandler>()) {
                    effect->Init();
                    effect->SetupScale(1.0f);
                }
                if (auto* adjuster = gfx->GetComponent<UI::CvRenderQueueAdjuster>()) {
                    adjuster->Setup(EffectRenderQueue());
                }
            }
            // The effect object stays hidden until Answered activates it for the pack that was
            // bought.
            gfx->SetActive(false);
        }
    }
    if (Platform::UI::Grid* grid = ListingGrid.Get()) grid->Reposition();
    if (resubscribe || IsActiveAndEnabled()) Subscribe(true);
}

void ShopGoldPanel::OnEventChange() {
    const auto* packs = GoldPackLookup::GetOrderedGoldPacks();
    if (packs == nullptr) return;
    // Both sizes bound the loop because population can stop early and leave fewer widgets than
    // packs. A destroyed widget is skipped but keeps its slot, so the later ones stay aligned.
    for (std::size_t i = 0; i < _items.size() && i < packs->size(); ++i) {
        if (ShopItemGold* item = _items[i].Get()) item->SetGoldAmmount(ListedAmount((*packs)[i].GoldAmmount));
    }
}

void ShopGoldPanel::OnItemBought(ShopItemInfo infos, Players::CurrencyType currency) {
    if (currency != Players::CurrencyType::Hard) {
        Platform::Debug::LogError("You can't buy gold with this currency.");
        return;
    }
    BuyPack(infos.Id);
}

// Taps are ignored while a purchase is running. The lock is taken only after the lookups succeed,
// so a missing pack, player or popup handler leaves it free.
void ShopGoldPanel::BuyPack(int packId) {
    if (_buying) return;
    const ShopGoldPackAsset* pack = GoldPackLookup::GetGoldPackById(packId);
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    UI::PopupHandler* popups = UI::PopupHandler::Instance();
    if (pack == nullptr || player == nullptr || popups == nullptr) {
        Platform::Debug::LogError("ShopGoldPanel.BuyPack: no gold pack " + std::to_string(packId) +
                                  ", no player or no popups; nothing is bought");
        return;
    }
    _buying = true;
    // The amount is fixed before the popup opens, so the gold the player confirms is the gold
    // later granted, even if the event changes in between.
    const int sold = SoldAmount(pack->GoldAmmount);
    const int price = pack->Infos.PriceHard;
    Platform::ObjectRef<ShopGoldPanel> self(this);
    // Holding exactly the price is enough: with a price of 50, 50 rubies go on to the confirmation
    // and 49 open the rubies popup.
    if (player->HardCurrency() < price) {
        popups->OpenRubiesPopup(
            [](bool, UI::GenericConfirmationPopup* popup) {
                if (auto* handler = UI::PopupHandler::Instance()) handler->ClosePopup(popup);
            },
            LocalizationUtil::GetLocalizedText("NoRubyGenericPopupDescription"));
        _buying = false;
        return;
    }
    const int vipPoints = VIP::VIPClientUtil::ConvertHardCurrencyToVipPoints(price);
    // The count is taken before opening so that a rise shows the popup was refused: 3 before and 4
    // after releases the lock.
    const int refusalsBefore = popups->Refusals();
    popups->OpenConfirmPricePopup(
        [self, packId, sold, price, vipPoints](bool confirmed, UI::GenericConfirmationPopup* popup) {
            // The popup is closed before the panel is looked up, so it goes away even when the
            // panel was destroyed while it was open.
            if (auto* handler = UI::PopupHandler::Instance()) handler->ClosePopup(popup);
            ShopGoldPanel* panel = self.Get();
            if (panel == nullptr) return;
            if (confirmed) {
                panel->BuyGoldConfirmed(packId, sold, price, vipPoints);
            } else {
                panel->_buying = false;
            }
        },
        LocalizationUtil::GetLocalizedText("BuyGoldConfirmationTitle"),
        Util::TextFormat::FormatOrAsIs(LocalizationUtil::GetLocalizedText("BuyGoldConfirmationDesc"),
                                       {std::to_string(sold)}),
        "GenericConfirm", "GenericCancel", std::to_string(price), std::to_string(vipPoints));
    // A confirmation that could not open never answers: the purchase ends here.
    if (popups->Refusals() != refusalsBefore) _buying = false;
}

void ShopGoldPanel::BuyGoldConfirmed(int packId, int goldAmmount, int hardCurrencyPrice, int vipPointsToAdd) {
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    auto* service = Assets::Scripts::Service::PlayerService::Instance();
    if (player == nullptr || service == nullptr) {
        Platform::Debug::LogError("ShopGoldPanel.BuyGoldConfirmed: no player or service; nothing is bought");
        _buying = false;
        return;
    }
    // This method can be called without BuyPack, so it takes the lock itself.
    _buying = true;
    if (auto* loader = App::LoaderHandler::Instance()) {
        loader->Show();
        _overlayShown = true;
    }
    service->BuySoftCurrency(
        player->Id, packId,
        {this, [this, packId, goldAmmount, hardCurrencyPrice, vipPointsToAdd] {
             Answered(packId, goldAmmount, hardCurrencyPrice, vipPointsToAdd);
         }},
        {this, [this](Network::Service::BusinessErrors error) { Refused(error); }});
}

void ShopGoldPanel::Refused(Network::Service::BusinessErrors error) {
    if (_overlayShown) {
        _overlayShown = false;
        if (auto* loader = App::LoaderHandler::Instance()) loader->Hide();
    }
    // The lock is released before the error popup is requested, so it is freed even when no popup
    // handler is set.
    _buying = false;
    // The refusal is still told to the player as every other refusal is.
    if (auto* popups = Network::Service::RequestServices::ErrorPopups) popups->ShowBusinessErrorPopupAndQuit(error);
}

void ShopGoldPanel::Answered(int packId, int goldAmmount, int hardCurrencyPrice, int vipPointsToAdd) {
    if (_overlayShown) {
        _overlayShown = false;
        if (auto* loader = App::LoaderHandler::Instance()) loader->Hide();
    }
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    if (player == nullptr) {
        _buying = false;
        return;
    }
    // Gold and rubies are booked as two changes with their own reasons: 1200 gold for 50 rubies
    // gives +1200 first, then -50 together with the VIP points.
    player->GiveCurrencies(goldAmmount, 0, 0, 0, 0, "Shop - Purchase", false, false);
    player->GiveCurrencies(0, -hardCurrencyPrice, 0, 0, 0, "Shop - SoftCurrency", true, false, vipPointsToAdd);
    _goldAmount = goldAmmount;
    Platform::ObjectRef<ShopItemGold> bought;
    for (const auto& ref : _items) {
        if (ShopItemGold* item = ref.Get(); item != nullptr && item->Infos.Id == packId) {
            bought = ref;
            break;
        }
    }
    if (ShopItemGold* item = bought.Get()) {
        if (Platform::GameObject* gfx = item->BuyGoldGfx.Get()) {
            gfx->SetActive(true);
            if (auto* effect = gfx->GetComponent<Gameplay::Gfx::SimpleGFXHandler>()) effect->Play();
        }
    }
    // A coroutine needs an active panel. If the panel was disabled while the request was under
    // way, the purchase is finished here, or the lock would stay set.
    if (IsActiveAndEnabled()) {
        _effectTask = StartCoroutine(PlayEffect(bought));
    } else {
        FinishPurchase();
    }
}

// The widget is passed as an ObjectRef because it may be destroyed during the delay. A missing
// widget or target leaves that end of the flight at the zero vector, and the purchase still
// finishes.
Platform::Task ShopGoldPanel::PlayEffect(Platform::ObjectRef<ShopItemGold> widget) {
    co_yield Platform::WaitForSeconds{EffectDelay};
    Platform::Vector3 source{};
    if (ShopItemGold* item = widget.Get()) {
        const Platform::Transform* from = item->GoldSource ? item->GoldSource.Get() : &item->GetGameObject()->GetTransform();
        source = from->Position();
    }
    Platform::Vector3 target{};
    if (Platform::GameObject* to = GoldGFXTarget.Get()) target = to->GetTransform().Position();
    const Platform::TaskHandle flight =
        Gameplay::Gfx::CurrencyGFXUtil::PlayGoldGfx(source, target, GFXCurve, EffectRenderQueue());
    while (flight.IsRunning()) co_yield nullptr;
    // The handle is cleared first, so a listener of OnGoldBought that disables this panel does not
    // make OnDisable finish the purchase again.
    _effectTask = {};
    FinishPurchase();
}

// The amount is copied and the state reset before the listeners run, so one of them may start the
// next purchase from inside the call.
void ShopGoldPanel::FinishPurchase() {
    const int amount = _goldAmount;
    _goldAmount = 0;
    _buying = false;
    OnGoldBought.Call(amount);
}

}  // namespace Corvane::Shop
