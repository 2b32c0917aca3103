/*
 * Fills a formatter table with the shop's record types, one Add call for each type. One function
 * lists the records that describe the shop and its answers, the other the purchase and collection
 * requests together with a few shop records. Both write to the table the caller passes in and keep
 * no state of their own. A new shop record needs its row here as well as its own header.
 */
#include "net/records/shop/ShopRecordRows.h"

#include "net/records/inventory/Potion.h"
#include "net/records/shop/BoosterReward.h"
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
#include "net/records/shop/DynamicBooster.h"
#include "net/records/shop/DynamicShopConfiguration.h"
#include "net/records/shop/DynamicShopEvent.h"
#include "net/records/shop/HardCurrencyPack.h"
#include "net/records/shop/ItemsPack.h"
#include "net/records/shop/MultiplayerShopEvent.h"
#include "net/records/shop/OfferChest.h"
#include "net/records/shop/ShopCage.h"
#include "net/records/shop/ShopEventTO.h"
#include "net/records/shop/ShopEventType.h"
#include "net/records/shop/SoftCurrencyPack.h"
#include "net/records/shop/StaticBooster.h"
#include "net/records/shop/StaticShopBooster.h"

namespace Corvane::Network::Records {

// Adds 24 rows: nine for containers, then fifteen for single types. None of the TO request records
// is among them.
void AddShopServerRecordRows(Wire::FormatterTable& table) {
    // The row is for the exact container type, shared pointer included, and stands apart from the
    // row of the element type further down. The leading :: starts the lookup at the global
    // namespace, so a POCO nested in Corvane could not be picked instead.
    table.Add<Wire::Array<std::shared_ptr<::POCO::HardCurrencyPack>>>();
    table.Add<Wire::Array<std::shared_ptr<::POCO::SoftCurrencyPack>>>();
    table.Add<Wire::Array<std::shared_ptr<::POCO::DynamicBooster>>>();
    table.Add<Wire::Array<std::shared_ptr<::POCO::Potion>>>();
    table.Add<Wire::Array<std::shared_ptr<::POCO::Multiplayer::OfferChest>>>();
    table.Add<Wire::Array<std::shared_ptr<::POCO::DynamicShop::DynamicShopEvent>>>();
    table.Add<Wire::List<std::shared_ptr<::POCO::BoosterReward>>>();
    table.Add<Wire::List<std::shared_ptr<::POCO::Multiplayer::MultiplayerShopEvent>>>();
    // HardCurrencyPack has a list row here besides its array row above, because the two containers
    // are named as separate types.
    table.Add<Wire::List<std::shared_ptr<::POCO::HardCurrencyPack>>>();
    table.Add<::POCO::Multiplayer::ShopEventType>();
    table.Add<::POCO::HardCurrencyPack>();
    table.Add<::POCO::SoftCurrencyPack>();
    table.Add<::POCO::DynamicBooster>();
    table.Add<::POCO::Multiplayer::OfferChest>();
    table.Add<::POCO::DynamicShop::DynamicShopEvent>();
    table.Add<::POCO::DynamicShop::DynamicShopConfiguration>();
    table.Add<::POCO::StaticBooster>();
    table.Add<::POCO::StaticShopBooster>();
    table.Add<::POCO::BoosterReward>();
    table.Add<::POCO::Multiplayer::BuyCoinsResult>();
    table.Add<::POCO::Multiplayer::MultiplayerShopEvent>();
    table.Add<::POCO::Multiplayer::CoinsPack>();
    table.Add<::POCO::Multiplayer::ShopCage>();
    table.Add<::POCO::ItemsPack>();
}

// Seven of these rows also stand in AddShopServerRecordRows, so filling one table with both
// functions passes those seven types to Add twice.
void AddShopRequestRecordRows(Wire::FormatterTable& table) {
    table.Add<Wire::List<std::shared_ptr<::POCO::HardCurrencyPack>>>();
    table.Add<Wire::List<std::shared_ptr<::POCO::BoosterReward>>>();
    table.Add<Wire::List<std::shared_ptr<::POCO::Multiplayer::MultiplayerShopEvent>>>();
    table.Add<::POCO::Multiplayer::ShopEventType>();
    table.Add<::POCO::BoosterReward>();
    table.Add<::POCO::Multiplayer::MultiplayerShopEvent>();
    table.Add<::POCO::HardCurrencyPack>();
    // From here on come the nine request records.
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
