/*
 * Runs the shop's purchases and fills its items from the catalogues. A purchase checks the balance
 * on the client where there is a price, shows the loading overlay, and sends a request with two
 * handlers: one applies the answer to the player, the other is the shared Refused. Handlers run
 * later, so they look up the current player again and capture plain values instead of pointers.
 * Each shown overlay needs a matching hide on every way out. The item setters copy catalogue rows
 * into DefaultShopItemData and hand it to the item in a single OnUpdate call.
 */
#include "pvp/shop/MultiplayerShopGUIUtil.h"

#include <memory>
#include <string>

#include "app/LoaderHandler.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "core/registry/IServerClock.h"
#include "items/formulas/ValuesUtil.h"
#include "net/records/pvp/ChestContent.h"
#include "net/service/PlayerService.h"
#include "net/service/RequestServices.h"
#include "player/handler/IMultiplayerRewards.h"
#include "player/handler/PlayerHandler.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/config/ShopCageAsset.h"
#include "pvp/match/MultiplayerAnalyticsDataUtil.h"
#include "pvp/team/chests/MultiplayerChestReveal.h"
#include "pvp/team/shop/ConverterShopItem.h"
#include "pvp/team/shop/DefaultShopItem.h"
#include "pvp/team/shop/DefaultShopItemData.h"
#include "pvp/team/shop/OfferShopItem.h"
#include "pvp/ui/MultiplayerUIUtils.h"
#include "ui/PopupHandler.h"

namespace Corvane::Multiplayer {

namespace {

using Network::Service::BusinessErrors;

std::string Text(const char* key) { return Localization::LocalizationUtil::GetLocalizedText(key); }

void ShowLoader() {
    if (App::LoaderHandler* loader = App::LoaderHandler::Instance()) loader->Show();
}
void HideLoader() {
    if (App::LoaderHandler* loader = App::LoaderHandler::Instance()) loader->Hide();
}

// A refused purchase hides the shop's overlay, which only the answer would have hidden, and keeps
// the request pipeline's own error popup.
void Refused(BusinessErrors error) {
    HideLoader();
    if (auto* popups = Network::Service::RequestServices::ErrorPopups) popups->ShowBusinessErrorPopupAndQuit(error);
}

// Caches the cage catalogue on first need and leaves it with the registry. The result can still be
// null after the attempt, so callers test it.
const ShopCageAsset* Cages() {
    if (!Util::Alias::Get<ShopCageAsset>()) Util::Alias::Cache<ShopCageAsset>();
    return Util::Alias::Get<ShopCageAsset>().get();
}

// The result points into the catalogue's own list, so use it at once rather than keep it; null
// means that no cage has this id.
const ShopCageData* CageById(int id) {
    const ShopCageAsset* cages = Cages();
    if (cages == nullptr) return nullptr;
    for (const ShopCageData& cage : cages->ShopCages) {
        if (cage.Id == id) return &cage;
    }
    return nullptr;
}

// Does nothing when the answer carries no content or when no rewards receiver is current.
void AddContent(const std::shared_ptr<POCO::Multiplayer::ChestContent>& content) {
    if (content && Players::IMultiplayerRewards::Current != nullptr) Players::IMultiplayerRewards::Current->AddNewContent(*content);
}

}  // namespace

// The views refer to string literals, so they stay valid after the call.
std::string_view MultiplayerShopGUIUtil::CurrencyTextureByType(Players::CurrencyType type) {
    switch (type) {
        case Players::CurrencyType::Soft: return "GOLD_STROKE";
        case Players::CurrencyType::Hard: return "RUBY_STROKE";
        case Players::CurrencyType::Money: return "$";
        case Players::CurrencyType::SoulStone: return "Icon-SoulStone";
        default: return "";
    }
}

// Only the free chest uses the callback; for the other kinds it is dropped unused. Kinds that are
// not listed return without a request.
void MultiplayerShopGUIUtil::OnBuyButton(int id, ShopItemType type, std::function<void()> callback) {
    switch (type) {
        case ShopItemType::CHESTS: BuyChest(id); return;
        case ShopItemType::SOUL_STONES: BuySoulStone(id); return;
        case ShopItemType::FREE_CHEST: CollectFreeChest(std::move(callback)); return;
        default: return;
    }
}

int MultiplayerShopGUIUtil::CagePrice(int id) {
    const ShopCageData* cage = CageById(id);
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    if (cage == nullptr) return 0;
    // Without a player or multiplayer data the price is worked out for league 0.
    const int league = player != nullptr && player->MultiplayerData ? player->MultiplayerData->League : 0;
    return Units::Items::ValuesUtil::GetCagePriceWithLeagueBonus(cage->HardCurrencyBasePrice, cage->PriceGrowthByLeague, league);
}

// The balance test here only spares a request that the player cannot pay for and offers the ruby
// section instead. Nothing is deducted until the answer arrives.
void MultiplayerShopGUIUtil::BuyChest(int id) {
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    auto* service = Assets::Scripts::Service::PlayerService::Instance();
    if (player == nullptr || service == nullptr) return;
    ShowLoader();
    // A balance equal to the price is enough: 100 rubies buy a cage at 100, while 99 open the
    // popup. The overlay is already up, so this branch has to take it down itself.
    if (player->HardCurrency() < CagePrice(id)) {
        HideLoader();
        if (UI::PopupHandler* popups = UI::PopupHandler::Instance()) {
            popups->OpenMultiplayerConfirmationPopup(
                [](bool confirmed, UI::GenericConfirmationPopup* popup) {
                    if (UI::PopupHandler* handler = UI::PopupHandler::Instance()) handler->ClosePopup(popup);
                    // The panel is tested when the player answers, not when the popup opens,
                    // because the shop may have closed in between.
                    if (confirmed && ShopPanelCached != nullptr) ShopPanelCached->OnFilterItem(FilterType::HARD_CURRENCY);
                },
                Text("WarningNotEnoughRuby"), Text("PopupAskBuyRuby"), Text("GenericYes"), Text("GenericNo"));
        }
        return;
    }
    service->BuyCage(
        player->Id, id,
        [id](const std::shared_ptr<POCO::Multiplayer::ChestContent>& content) {
            // Looked up afresh, since the pointer from the tap may no longer be the current player
            // when the answer comes.
            Players::Player* buyer = Players::PlayerHandler::CurrentPlayer();
            // The league may have moved since the tap: the price is taken again.
            const int price = CagePrice(id);
            const IMultiplayerShopServices* services = IMultiplayerShopServices::Current;
            const int points = services != nullptr ? services->ConvertHardCurrencyToVipPoints(price) : 0;
            // The second amount is the ruby change, hence the minus sign. The VIP points are
            // converted from the price charged and then given their bonus; without shop services
            // the conversion counts as 0.
            if (buyer != nullptr) buyer->GiveCurrencies(0, -price, 0, 0, 0, "", true, false, Units::Items::ValuesUtil::GetVipPointsWithBonus(points));
            AddContent(content);
            const ShopCageData* cage = CageById(id);
            // A cage priced at 0, or one the catalogue lacks, records no purchase event.
            if (price > 0 && cage != nullptr) MultiplayerAnalyticsDataUtil::SaveChestBoughtByLeague(cage->NameKey);
            // HideLoader is passed on to the reveal instead of being called here, so the overlay's
            // end is in the reveal's hands on this path.
            MultiplayerChestReveal::Open(content, cage != nullptr ? cage->ModelName : std::string(), &HideLoader);
        },
        &Refused);
}

// Unlike BuyChest, this raises the overlay only after the gold check, so the early return has
// nothing to hide. An unknown pack id ends the call before any request.
void MultiplayerShopGUIUtil::BuySoulStone(int id) {
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    auto* service = Assets::Scripts::Service::PlayerService::Instance();
    const std::optional<SoulStonePack> pack = GetSoulStonePackById(id);
    if (player == nullptr || service == nullptr || !pack) return;
    if (player->SoftCurrency() < pack->PriceSoft) {
        if (UI::PopupHandler* popups = UI::PopupHandler::Instance()) {
            popups->OpenMultiplayerInformationPopup(
                [](bool, UI::GenericConfirmationPopup* popup) {
                    if (UI::PopupHandler* handler = UI::PopupHandler::Instance()) handler->ClosePopup(popup);
                },
                Text("GenericErrorPopupTitle"), Text("WarningNotEnoughGold"), Text("GenericOk"));
        }
        return;
    }
    ShowLoader();
    // Copied out because the pack is a local that is gone by the time the answer arrives; the
    // lambda keeps both numbers by value.
    const int price = pack->PriceSoft;
    const int amount = pack->SoulStoneAmmount;
    service->BuySoulStonePack(
        player->Id, pack->Id,
        [price, amount](const std::shared_ptr<POCO::Multiplayer::ChestContent>& content) {
            // The pack's amount names the event, whatever the answer credits.
            MultiplayerAnalyticsDataUtil::SaveSoulStone(amount);
            HideLoader();
            Players::Player* buyer = Players::PlayerHandler::CurrentPlayer();
            // With no current player the event is already saved and the overlay already hidden;
            // only the currency changes are skipped.
            if (buyer == nullptr) return;
            // The soul stones are the answer's, whatever the pack says.
            if (content) buyer->GiveCurrencies(0, 0, 0, 0, 0, "", false, false, 0, 0, 0, content->Coins);
            // Gold is the first amount and is charged separately from the stones. For a pack
            // costing 500 whose answer holds 12 coins, the call above credits 12 soul stones and
            // this one takes 500 gold.
            buyer->GiveCurrencies(-price, 0, 0, 0, 0, "", true, false);
        },
        &Refused);
}

void MultiplayerShopGUIUtil::CollectFreeChest(std::function<void()> callback) {
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    auto* service = Assets::Scripts::Service::PlayerService::Instance();
    // The callback is tested here, before it is moved into the answer's handler, which calls it
    // without a further check.
    if (!callback || player == nullptr || service == nullptr) return;
    ShowLoader();
    service->FreeDailyCage(
        player->Id,
        [callback = std::move(callback)](const std::shared_ptr<POCO::Multiplayer::ChestContent>& content) {
            Players::Player* collector = Players::PlayerHandler::CurrentPlayer();
            if (collector != nullptr && collector->MultiplayerData) {
                // With no server clock the last collection time is left as it was, and the rest of
                // the answer is still handled.
                if (auto* clock = Util::Alias::Manager<Util::IServerClock>().Get()) {
                    collector->MultiplayerData->LastFreeChestCollected = clock->ServerDateSkewed();
                }
            }
            // Runs after the collection time is stamped, so a callback that reads that time finds
            // the new one.
            callback();
            AddContent(content);
            const ShopCageAsset* cages = Cages();
            // The free cage is a separate entry of the catalogue and is not searched for by id.
            // Without a catalogue the reveal gets an empty model name.
            MultiplayerChestReveal::Open(content, cages != nullptr ? cages->FreeCage.ModelName : std::string(), &HideLoader);
            MultiplayerAnalyticsDataUtil::SaveFreeChestCollectedByLeague();
        },
        &Refused);
}

// Without shop services the list is empty, which also makes each lookup by id come back empty.
std::vector<MultiplayerShopGUIUtil::SoulStonePack> MultiplayerShopGUIUtil::GetOrderedSoulStonePacks() {
    const IMultiplayerShopServices* services = IMultiplayerShopServices::Current;
    return services != nullptr ? services->OrderedSoulStonePacks() : std::vector<SoulStonePack>{};
}

// Returns a copy because the list searched is a temporary: a pointer into it would dangle once the
// loop ends.
std::optional<MultiplayerShopGUIUtil::SoulStonePack> MultiplayerShopGUIUtil::GetSoulStonePackById(int id) {
    for (const SoulStonePack& pack : GetOrderedSoulStonePacks()) {
        if (pack.Id == id) return pack;
    }
    return std::nullopt;
}

void MultiplayerShopGUIUtil::SetupCageItem(DefaultShopItem& item, const ShopCageData& cage) {
    DefaultShopItemData data;
    data.ItemType = ShopItemType::CHESTS;
    data.Id = cage.Id;
    data.NameKey = cage.NameKey;
    // A cage without a chest configuration keeps the default description.
    if (cage.ChestConfig) data.Description = MultiplayerUIUtils::SetupChestDescription(*cage.ChestConfig);
    data.ItemTextureName = cage.SpriteName;
    data.ItemTexturePath = SHOP_ITEM_ASSETBUNDLE_PATH;
    data.CurrencyType = Players::CurrencyType::Hard;
    // The price is looked up again by id, the same way the purchase does it, so the item and
    // BuyChest agree as long as the league stays the same. A cage that is not in the catalogue
    // would show 0.
    data.Price = static_cast<float>(CagePrice(cage.Id));
    // Shown from the base price; the points credited at the purchase come from the price charged.
    const IMultiplayerShopServices* services = IMultiplayerShopServices::Current;
    data.VipPointQuantity = services != nullptr ? services->ConvertHardCurrencyToVipPoints(cage.HardCurrencyBasePrice) : 0;
    item.OnUpdate(data);
}

// Id and price keep their defaults: OnBuyButton ignores the id for this kind, and the free cage
// has no price to show.
void MultiplayerShopGUIUtil::SetupFreeCageItem(DefaultShopItem& item, const FreeCageData& freeCage) {
    DefaultShopItemData data;
    data.ItemType = ShopItemType::FREE_CHEST;
    data.NameKey = freeCage.NameKey;
    data.Description = MultiplayerUIUtils::SetupChestDescription(freeCage);
    data.ItemTextureName = freeCage.SpriteName;
    data.ItemTexturePath = SHOP_ITEM_ASSETBUNDLE_PATH;
    item.OnUpdate(data);
}

// The price is shown as ready-made text, so the numeric Price stays at its default. OnBuyButton
// does nothing for this kind.
void MultiplayerShopGUIUtil::SetupRubyPackItem(DefaultShopItem& item, const IMultiplayerShopServices::RubyPack& pack) {
    DefaultShopItemData data;
    data.ItemType = ShopItemType::HARD_CURRENCY;
    data.Id = pack.Id;
    data.NameKey = pack.NameKey;
    data.FeaturedKey = pack.FeaturedKey;
    // An IconPath of "Pack1" gives the texture name "Icon-Shop-Pack1".
    data.ItemTextureName = "Icon-Shop-" + pack.IconPath;
    data.ItemTexturePath = SHOP_ITEM_ASSETBUNDLE_PATH;
    data.CurrencyType = Players::CurrencyType::Money;
    data.DiscountAmmount = pack.DiscountAmmount;
    data.Quantity = pack.Rubies;
    data.VipPointQuantity = pack.VipPoints;
    data.MoneyPriceText = pack.PriceText;
    item.OnUpdate(data);
}

// As with ruby packs, the real-money price travels as text and the numeric Price is not filled.
void MultiplayerShopGUIUtil::SetupOfferItem(OfferShopItem& item, const IMultiplayerShopServices::Offer& offer) {
    DefaultShopItemData data;
    data.ItemType = ShopItemType::OFFERS;
    data.Id = offer.Id;
    data.NameKey = offer.TitleNameKey;
    data.Description = offer.Description;
    data.ItemTextureName = offer.Description;
    data.CurrencyType = Players::CurrencyType::Money;
    data.DiscountAmmount = offer.DiscountPercentage;
    data.VipPointQuantity = offer.VipPoints;
    data.MoneyPriceText = offer.PriceText;
    item.OnUpdate(data);
}

// All packs go into one item, in the order received, together with the event's data. An empty list
// still reaches the item, as an update with no entries.
void MultiplayerShopGUIUtil::SetupSoulStonePackItem(ConverterShopItem& item, const std::vector<SoulStonePack>& packs,
                                                    const ShopEventData& eventData) {
    std::vector<DefaultShopItemData> data;
    data.reserve(packs.size());
    for (const SoulStonePack& pack : packs) {
        DefaultShopItemData entry;
        entry.ItemType = ShopItemType::SOUL_STONES;
        entry.Id = pack.Id;
        entry.CurrencyType = Players::CurrencyType::Soft;
        entry.Price = static_cast<float>(pack.PriceSoft);
        entry.Quantity = pack.SoulStoneAmmount;
        entry.NameKey = pack.NameKey;
        entry.FeaturedKey = pack.FeaturedKey;
        entry.ItemTextureName = "Icon-Shop-" + pack.IconPath;
        entry.DiscountAmmount = pack.DiscountAmmount;
        entry.ItemTexturePath = SHOP_ITEM_ASSETBUNDLE_PATH;
        data.push_back(entry);
    }
    item.OnUpdate(data, eventData);
}

}  // namespace Corvane::Multiplayer
