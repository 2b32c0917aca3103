#include "net/records/vip_offers/VipOffersRecordRows.h"

#include "net/records/vip_offers/LuckyCharmRefillMode.h"
#include "net/records/vip_offers/OfferBoughtData.h"
#include "net/records/vip_offers/OfferData.h"
#include "net/records/vip_offers/OfferTriggersData.h"
#include "net/records/vip_offers/VipData.h"

namespace Corvane::Network::Records {

void AddVipOffersServerRecordRows(Wire::FormatterTable& table) {
    table.Add<Wire::List<std::shared_ptr<POCO::Offer::OfferBoughtData>>>();
    table.Add<POCO::Offer::OfferTriggersData>();
    table.Add<POCO::Offer::OfferBoughtData>();
    table.Add<POCO::Offer::OfferData>();
    table.Add<POCO::VIP::VipData>();
}

void AddVipOffersRequestRecordRows(Wire::FormatterTable& table) {
    table.Add<Wire::List<std::shared_ptr<POCO::Offer::OfferBoughtData>>>();
    table.Add<POCO::VIP::LuckyCharmRefillMode>();
    table.Add<POCO::Offer::OfferTriggersData>();
    table.Add<POCO::Offer::OfferData>();
    table.Add<POCO::VIP::VipData>();
    table.Add<POCO::Offer::OfferBoughtData>();
}

}  // namespace Corvane::Network::Records
