/*
 * Answers the mode shop's questions out of the game's own catalogues and rules. Packs and offers
 * are copied into plain records for display, with discounts and VIP bonuses already worked in, so
 * the shop does no arithmetic on them. A catalogue that is absent gives an empty list and not an
 * error. The class has no fields of its own: each list is built anew on each call and belongs to
 * the caller, so one kept for long does not follow later changes.
 */
#include "game/MultiplayerShopServices.h"

#include <algorithm>

#include "core/registry/ConfigAssetHolder.h"
#include "items/ItemsConfig.h"
#include "meta/HolderAssetRows.h"
#include "items/formulas/ValuesUtil.h"
#include "meta/offers/OfferClientUtil.h"
#include "meta/shop/ShopUtil.h"
#include "meta/vip/VIPClientUtil.h"
#include "net/records/vip_offers/OfferCurrencyRewardConfig.h"
#include "net/records/vip_offers/OfferRewardConfig.h"
#include "platform/text/Format.h"
#include "net/records/pvp/ChestContent.h"
#include "net/records/pvp/Tutorial.h"
#include "screens/map/chests/OpenChestPopup.h"
#include "ui/ITutorialProgress.h"

namespace Corvane::Game {

int MultiplayerShopServices::ConvertHardCurrencyToVipPoints(int hardCurrency) const {
    return VIP::VIPClientUtil::ConvertHardCurrencyToVipPoints(hardCurrency);
}

// Opens nothing by itself: it returns a fill that sets up an OpenChestPopup when it is run. The
// closure shares ownership of the content and has its own copy of the model name, because the
// caller's string may be gone by then.
UI::PopupFill MultiplayerShopServices::ChestOpening(std::shared_ptr<POCO::Multiplayer::ChestContent> content,
                                                    const std::string& modelName) const {
    return UI::PopupFill::For<GUI::Panels::OpenChestPopup>(
        [content = std::move(content), modelName](GUI::Panels::OpenChestPopup& popup) {
            popup.SetupChestRewards(content, modelName);
        });
}

std::vector<Multiplayer::IMultiplayerShopServices::SoulStonePack> MultiplayerShopServices::OrderedSoulStonePacks() const {
    std::vector<SoulStonePack> packs;
    Utils::ConfigAssetHolder* holder = Units::Items::ItemsConfig::Holder();
    // A missing holder and a missing catalogue end the same way, as a null pointer and an empty
    // list.
    const auto catalogue = holder != nullptr ? holder->Get<Shop::Slots::ShopSoulStonePack>() : nullptr;
    if (!catalogue) return packs;
    for (const auto& pack : *catalogue) {
        // The record is filled by position, so the order here must follow the order of
        // SoulStonePack's fields. A discount amount counts only with its flag: 20 stored with
        // `HasDiscount` false is shown as 0.
        packs.push_back({pack.Infos.Id, pack.Infos.PriceSoft, pack.SoulStoneAmmount, pack.StorePosition, pack.Infos.Name, pack.Infos.Featuring,
                         pack.Infos.ShopIconPath, pack.Infos.HasDiscount ? pack.Infos.DiscountAmmount : 0.0f});
    }
    // The sort is stable, so packs sharing a position keep their catalogue order: A at 2, B at 1
    // and C at 1 come out as B, C, A.
    std::stable_sort(packs.begin(), packs.end(), [](const SoulStonePack& a, const SoulStonePack& b) { return a.StorePosition < b.StorePosition; });
    return packs;
}

// Keeps the order in which ShopUtil hands the packs over; there is no sorting here, unlike for the
// soul stone packs.
std::vector<Multiplayer::IMultiplayerShopServices::RubyPack> MultiplayerShopServices::OrderedRubyPacks() const {
    using Units::Items::ValuesUtil;
    std::vector<RubyPack> packs;
    const std::vector<Shop::ShopRubyPackAsset>* catalogue = Shop::ShopUtil::GetOrderedRubyPacks();
    if (catalogue == nullptr) return packs;
    for (const Shop::ShopRubyPackAsset& pack : *catalogue) {
        RubyPack shown;
        shown.Id = pack.Infos.Id;
        shown.NameKey = pack.Infos.Name;
        shown.FeaturedKey = pack.Infos.Featuring;
        shown.IconPath = pack.Infos.ShopIconPath;
        // The bonuses are nested: the general one is applied to the pack's amount first, and the
        // VIP one to that result.
        shown.Rubies = ValuesUtil::GetHardCurrencyWithVipBonus(ValuesUtil::GetHardCurrencyWithBonus(pack.RubyAmmount));
        shown.DiscountAmmount = pack.Infos.HasDiscount ? pack.Infos.DiscountAmmount : 0.0f;
        shown.VipPoints = ValuesUtil::GetVipPointsWithBonus(pack.VipPointsAmmount);
        // The price is text made on the spot with a dollar sign, while the name and the featured
        // text stay keys.
        shown.PriceText = "$" + Platform::Format::Shortest(pack.Infos.PriceMoney);
        packs.push_back(std::move(shown));
    }
    return packs;
}

std::vector<Multiplayer::IMultiplayerShopServices::Offer> MultiplayerShopServices::MultiplayerOffers() const {
    std::vector<Offer> offers;
    // The callback writes to the local list by reference, which relies on its being run before
    // this call returns.
    Corvane::Offer::OfferClientUtil::GetAllAvailableOffersOrdered(POCO::Offer::OfferType::Multiplayer, [&offers](const auto& available) {
        for (const auto& offer : available) {
            // Empty entries and offers of another type are dropped even though the type was
            // already asked for.
            if (!offer || offer->OfferType != POCO::Offer::OfferType::Multiplayer) continue;
            Offer shown;
            shown.Id = offer->Id;
            shown.TitleNameKey = offer->TitleNameKey.value_or(std::string());
            // `Description` receives the offer's main texture path; an absent path becomes an
            // empty string.
            shown.Description = offer->MainTexturePath.value_or(std::string());
            shown.DiscountPercentage = offer->DiscountPercentage;
            // Both levels are optional. Without currencies among the rewards, `VipPoints` keeps
            // the value a new Offer starts with.
            if (offer->Rewards && offer->Rewards->Currencies) {
                shown.VipPoints = Units::Items::ValuesUtil::GetVipPointsWithBonus(offer->Rewards->Currencies->VipPoints);
            }
            offers.push_back(std::move(shown));
        }
    });
    return offers;
}

bool MultiplayerShopServices::FreeChestTutorialPlayed() const {
    UI::ITutorialProgress* tutorials = UI::ITutorialProgress::Current;
    // The null test comes first and guards the call after it. The interface takes the tutorial as
    // a number, hence the cast.
    return tutorials == nullptr || tutorials->HasBeenPlayedMultiplayer(static_cast<int>(POCO::Multiplayer::Tutorial::FreeChest));
}

}  // namespace Corvane::Game
