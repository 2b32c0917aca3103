#include "game/MultiplayerShopServices.h"

#include <algorithm>

#include "core/registry/ConfigAssetHolder.h"
#include "items/ItemsConfig.h"
#include "meta/HolderAssetRows.h"
#include "meta/vip/VIPClientUtil.h"
#include "net/records/pvp/ChestContent.h"
#include "screens/map/chests/OpenChestPopup.h"

namespace Corvane::Game {

int MultiplayerShopServices::ConvertHardCurrencyToVipPoints(int hardCurrency) const {
    return VIP::VIPClientUtil::ConvertHardCurrencyToVipPoints(hardCurrency);
}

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
    const auto catalogue = holder != nullptr ? holder->Get<Shop::Slots::ShopSoulStonePack>() : nullptr;
    if (!catalogue) return packs;
    for (const auto& pack : *catalogue) {
        packs.push_back({pack.Infos.Id, pack.Infos.PriceSoft, pack.SoulStoneAmmount, pack.StorePosition});
    }
    std::stable_sort(packs.begin(), packs.end(), [](const SoulStonePack& a, const SoulStonePack& b) { return a.StorePosition < b.StorePosition; });
    return packs;
}

}  // namespace Corvane::Game
