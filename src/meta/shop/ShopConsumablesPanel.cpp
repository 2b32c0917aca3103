#include "meta/shop/ShopConsumablesPanel.h"
#include "platform/engine/CloneMap.h"

#include <string>

#include "app/localization/LocalizationUtil.h"
#include "items/ItemsConfig.h"
#include "items/formulas/ValuesUtil.h"
#include "meta/HolderAssetRows.h"
#include "meta/shop/ShopCheckoutPanel.h"
#include "meta/shop/ShopItemConsumable.h"
#include "meta/shop/ShopUtil.h"
#include "meta/vip/VIPClientUtil.h"
#include "net/service/PlayerService.h"
#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"
#include "platform/ui/Grid.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/BossUtil.h"
#include "player/platform/CVAnalytics.h"
#include "ui/PopupHandler.h"
#include "player/helpers/PlayerUtil.h"

namespace Corvane::Shop {

namespace {

using Units::Items::ValuesUtil;

std::vector<BoostAsset> HolderBoosts() {
    const Utils::ConfigAssetHolder* holder = Units::Items::ItemsConfig::Holder();
    auto list = holder != nullptr ? holder->Get<Slots::Boosts>() : nullptr;
    return list ? *list : std::vector<BoostAsset>{};
}

void Design(std::string_view key, std::string_view parameter) {
    Analytics::CVAnalytics::CustomEvent("Shop - General", key, parameter, Analytics::CVAnalyticsEventType::Design, true);
}

// The ruby price a boost's widget shows: the level-scaled price after the VIP potion-price bonus.
int BoostPrice(const ShopItemInfo& infos) {
    return ValuesUtil::GetPotionPriceWithVipBonus(ValuesUtil::GetBoostPriceWithoutVipBonus(infos.PriceHard));
}

}  // namespace

void ShopConsumablesPanel::Awake() { _instance = Platform::ObjectRef<ShopConsumablesPanel>(this); }

void ShopConsumablesPanel::OnDestroy() {
    Unsubscribe();
    if (_listeningToCheckout) {
        if (auto* checkout = ShopCheckoutPanel.Get()) checkout->OnComplete.Unregister({this, &ShopConsumablesPanel::OnBuyCompleted});
        _listeningToCheckout = false;
    }
    if (_instance.Get() == this) _instance = {};
    UI::BasePanel::OnDestroy();
}

void ShopConsumablesPanel::RemapReferences(const Platform::CloneMap& map) {
    UI::BasePanel::RemapReferences(map);
    ShopCheckoutPanel = map.Map(ShopCheckoutPanel);
    Grid = map.Map(Grid);
    ShopItemPrefab = map.Map(ShopItemPrefab);
}

ShopItemConsumable* ShopConsumablesPanel::WidgetAt(std::size_t position, const ShopItemInfo& infos, bool boost,
                                                    int boostDuration) {
    if (position < _shopItems.size()) return _shopItems[position].Get();
    Platform::GameObject* prefab = ShopItemPrefab.Get();
    if (prefab == nullptr) return nullptr;
    Platform::GameObject* parent = Grid ? Grid->GetGameObject() : GetGameObject();
    Platform::GameObject* go = Platform::Object::Instantiate(prefab, &parent->GetTransform());
    ShopItemConsumable* item = go != nullptr ? go->GetComponent<ShopItemConsumable>() : nullptr;
    if (item == nullptr) {
        Platform::Debug::LogError("ShopConsumablesPanel: the widget template carries no ShopItemConsumable");
        if (go != nullptr) Platform::Object::Destroy(go);
        return nullptr;
    }
    go->SetActive(true);
    if (boost) {
        item->SetupBoostInfo(infos, boostDuration);
    } else {
        item->Setup(infos);
    }
    _shopItems.emplace_back(item);
    return item;
}

void ShopConsumablesPanel::StartOpeningPanel() {
    UI::BasePanel::StartOpeningPanel();
    // A second opening without a closing between must not subscribe a widget twice.
    Unsubscribe();
    const int opening = ++_opening;
    Platform::ObjectRef<ShopConsumablesPanel> self(this);
    // While a dynamic shop event runs its own consumables arrive with its references; a panel that
    // closed, or opened again, meanwhile lays out nothing from them.
    ShopUtil::GetConsumablePacks([self, opening](std::vector<Potions::PotionAsset> consumables) {
        ShopConsumablesPanel* panel = self.Get();
        if (panel == nullptr || panel->_opening != opening) return;
        panel->LayOut(std::move(consumables));
    });
}

void ShopConsumablesPanel::LayOut(std::vector<Potions::PotionAsset> consumables) {
    _consumables = std::move(consumables);
    _boosts = HolderBoosts();
    std::size_t position = 0;
    for (const auto& consumable : _consumables) {
        ShopItemConsumable* item = WidgetAt(position, consumable.Infos, false, 0);
        if (item == nullptr) break;
        item->OnBuyItem.Register({this, &ShopConsumablesPanel::OnItemBought});
        _subscribedAsBoost.push_back(false);
        ++position;
    }
    for (const auto& boost : _boosts) {
        ShopItemConsumable* item = WidgetAt(position, boost.Infos, true, boost.Duration);
        if (item == nullptr) break;
        item->OnBuyItem.Register({this, &ShopConsumablesPanel::OnBoostBought});
        _subscribedAsBoost.push_back(true);
        ++position;
    }
    if (Platform::UI::Grid* grid = Grid.Get()) grid->Reposition();
}

void ShopConsumablesPanel::Unsubscribe() {
    for (std::size_t i = 0; i < _subscribedAsBoost.size() && i < _shopItems.size(); ++i) {
        ShopItemConsumable* item = _shopItems[i].Get();
        if (item == nullptr) continue;
        if (_subscribedAsBoost[i]) {
            item->OnBuyItem.Unregister({this, &ShopConsumablesPanel::OnBoostBought});
        } else {
            item->OnBuyItem.Unregister({this, &ShopConsumablesPanel::OnItemBought});
        }
    }
    _subscribedAsBoost.clear();
}

void ShopConsumablesPanel::StartClosingPanel() {
    UI::BasePanel::StartClosingPanel();
    ++_opening;
    Unsubscribe();
    if (auto* checkout = ShopCheckoutPanel.Get()) checkout->Close();
}

void ShopConsumablesPanel::OnItemBought(ShopItemInfo infos, Players::CurrencyType currency) {
    if (currency != Players::CurrencyType::Soft && currency != Players::CurrencyType::Hard) return;
    auto* checkout = ShopCheckoutPanel.Get();
    for (const auto& consumable : _consumables) {
        if (consumable.Infos.Id != infos.Id) continue;
        if (checkout == nullptr) {
            Platform::Debug::LogError("ShopConsumablesPanel: no checkout to sell " + consumable.Infos.Name);
            return;
        }
        if (!_listeningToCheckout) {
            checkout->OnComplete.Register({this, &ShopConsumablesPanel::OnBuyCompleted});
            _listeningToCheckout = true;
        }
        checkout->Open(consumable.Infos);
        return;
    }
}

void ShopConsumablesPanel::OnBuyCompleted(int id, int count, Players::CurrencyType currency) {
    if (auto* checkout = ShopCheckoutPanel.Get()) checkout->OnComplete.Unregister({this, &ShopConsumablesPanel::OnBuyCompleted});
    _listeningToCheckout = false;
    if (currency == Players::CurrencyType::None) return;
    const Potions::PotionAsset* potion = nullptr;
    for (const auto& consumable : _consumables) {
        if (consumable.Infos.Id == id) {
            potion = &consumable;
            break;
        }
    }
    if (potion == nullptr) return;
    _buyingItem = id;
    _quantityItems = count;
    if (currency == Players::CurrencyType::Hard) {
        soft = 0;
        vipPoints = VIP::VIPClientUtil::ConvertHardCurrencyToVipPoints(count * potion->Infos.PriceHard);
        hard = ValuesUtil::GetPotionPriceWithVipBonus(count * potion->Infos.PriceHard);
    } else {
        hard = 0;
        vipPoints = 0;
        soft = count * ValuesUtil::GetPotionPriceWithVipBonus(potion->Infos.PriceSoft);
    }
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    auto* service = Assets::Scripts::Service::PlayerService::Instance();
    if (player == nullptr || service == nullptr) {
        Platform::Debug::LogError("ShopConsumablesPanel: no player or service to buy a potion with");
        return;
    }
    service->BuyPotion(player->Id, id, count,
                       {this, [this, id, count, name = potion->Infos.Name, s = soft, h = hard, v = vipPoints] {
                            PotionAnswered(id, count, name, s, h, v);
                        }},
                       soft, hard);
}

void ShopConsumablesPanel::PotionAnswered(int potionId, int quantity, std::string name, int softPrice, int hardPrice,
                                          int points) {
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    if (player == nullptr) return;
    player->GiveCurrencies(-softPrice, -hardPrice, 0, 0, 0, "Shop - Consumables", true, false, points);
    Design("Consumables", name);
    if (softPrice > 0) Design("ConsumableCurrencies", "SoftCurrency");
    if (hardPrice > 0) Design("ConsumableCurrencies", "HardCurrency");
    Players::PlayerUtil::AddPotionToPlayer(*player, potionId, quantity);
    OnPotionBought.Call();
}

void ShopConsumablesPanel::OnBoostBought(ShopItemInfo infos, Players::CurrencyType currency) {
    if (currency != Players::CurrencyType::Soft && currency != Players::CurrencyType::Hard) return;
    const BoostAsset* boost = nullptr;
    for (const auto& entry : _boosts) {
        if (entry.Infos.Id == infos.Id) {
            boost = &entry;
            break;
        }
    }
    if (boost == nullptr) return;
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    auto* service = Assets::Scripts::Service::PlayerService::Instance();
    Players::Player::Boss* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    if (boss == nullptr || service == nullptr) {
        Platform::Debug::LogError("ShopConsumablesPanel: no current boss to buy boost " + std::to_string(boost->Infos.Id) +
                                  " for; nothing is sent");
        return;
    }
    const int price = BoostPrice(boost->Infos);
    // The server refuses a boost the player cannot pay with an error that quits the game: the
    // player is told here instead, and nothing is sent.
    if (player->HardCurrency() < price) {
        if (auto* popups = UI::PopupHandler::Instance()) {
            popups->OpenRubiesPopup(
                [](bool, UI::GenericConfirmationPopup* popup) {
                    if (auto* handler = UI::PopupHandler::Instance()) handler->ClosePopup(popup);
                },
                Localization::LocalizationUtil::GetLocalizedText("NoRubyGenericPopupDescription"));
        }
        return;
    }
    const int points = VIP::VIPClientUtil::ConvertHardCurrencyToVipPoints(boost->Infos.PriceHard);
    service->BuyTemporaryBoost(player->Id, boss->Id, boost->Infos.Id, boost->Type,
                               {this, [this, type = boost->Type, duration = boost->Duration, price, points] {
                                   BoostAnswered(type, duration, price, points);
                               }});
}

void ShopConsumablesPanel::BoostAnswered(POCO::Boss::BoostType type, int duration, int hardPrice, int points) {
    soft = 0;
    hard = hardPrice;
    vipPoints = points;
    Platform::Debug::Log("BOOST COST: " + std::to_string(hard));
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    Players::Player::Boss* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    if (boss == nullptr) return;
    Players::BossUtil::AddBoostToPlayer(*boss, type, duration);
    player->GiveCurrencies(0, -hard, 0, 0, 0, "Shop - Boost", true, false, vipPoints);
}

}  // namespace Corvane::Shop
