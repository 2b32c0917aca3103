#include "game/MultiplayerShopServices.h"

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

}  // namespace Corvane::Game
