#include "net/records/shop/ShopRecordRows.h"

#include "net/records/shop/BuyBoosterTO.h"
#include "net/records/shop/BuyCageTO.h"
#include "net/records/shop/BuyCoinsResult.h"
#include "net/records/shop/BuyCoinsTO.h"
#include "net/records/shop/BuyItemPackTO.h"
#include "net/records/shop/BuySoftCurrencyTO.h"
#include "net/records/shop/BuyTicketTO.h"
#include "net/records/shop/CoinsPack.h"
#include "net/records/shop/CoinsPackTO.h"
#include "net/records/shop/CollectVideoRewardTO.h"
#include "net/records/shop/HardCurrencyPack.h"
#include "net/records/shop/MultiplayerShopEvent.h"
#include "net/records/shop/ShopEventTO.h"
#include "net/records/shop/ShopEventType.h"
#include "net/records/shop/SoftCurrencyPack.h"

namespace Corvane::Network::Records {

void AddShopServerRecordRows(Wire::FormatterTable& table) {
    table.Add<Wire::Array<std::shared_ptr<::POCO::HardCurrencyPack>>>();
    table.Add<Wire::Array<std::shared_ptr<::POCO::SoftCurrencyPack>>>();
    table.Add<Wire::List<std::shared_ptr<::POCO::HardCurrencyPack>>>();
    table.Add<::POCO::Multiplayer::ShopEventType>();
    table.Add<::POCO::HardCurrencyPack>();
    table.Add<::POCO::SoftCurrencyPack>();
    table.Add<::POCO::Multiplayer::BuyCoinsResult>();
    table.Add<::POCO::Multiplayer::MultiplayerShopEvent>();
    table.Add<::POCO::Multiplayer::CoinsPack>();
}

void AddShopRequestRecordRows(Wire::FormatterTable& table) {
    table.Add<Wire::List<std::shared_ptr<::POCO::HardCurrencyPack>>>();
    table.Add<::POCO::Multiplayer::ShopEventType>();
    table.Add<::POCO::Multiplayer::MultiplayerShopEvent>();
    table.Add<::POCO::HardCurrencyPack>();
    table.Add<::TO::Booster::BuyBoosterTO>();
    table.Add<::TO::Currencies::BuySoftCurrencyTO>();
    table.Add<::TO::ItemPack::BuyItemPackTO>();
    table.Add<::TO::Multiplayer::BuyCageTO>();
    table.Add<::TO::Multiplayer::BuyCoinsTO>();
    table.Add<::TO::Multiplayer::CoinsPackTO>();
    table.Add<::TO::ShopEvent::BuyTicketTO>();
    table.Add<::TO::ShopEvent::ShopEventTO>();
    table.Add<::TO::VideoReward::CollectVideoRewardTO>();
}

}  // namespace Corvane::Network::Records
