/*
 * Registers the VIP and offer types with a FormatterTable, one Add call per type. The rows come in
 * two sets, one for server records and one for requests, and the caller passes in the table to
 * fill. A container is a type of its own, so an array or list of records gets a row apart from the
 * record it holds.
 */
#include "net/records/vip_offers/VipOffersRecordRows.h"

#include "net/records/vip_offers/LuckyCharmRefillMode.h"
#include "net/records/vip_offers/OfferAvailabilityType.h"
#include "net/records/vip_offers/OfferBoughtData.h"
#include "net/records/vip_offers/OfferCollection.h"
#include "net/records/vip_offers/OfferConfig.h"
#include "net/records/vip_offers/OfferCurrencyRewardConfig.h"
#include "net/records/vip_offers/OfferData.h"
#include "net/records/vip_offers/OfferFragmentRewardConfig.h"
#include "net/records/vip_offers/OfferItemRewardConfig.h"
#include "net/records/vip_offers/OfferLootRewardConfig.h"
#include "net/records/vip_offers/OfferRewardConfig.h"
#include "net/records/vip_offers/OfferRewardQuantityConfig.h"
#include "net/records/vip_offers/OfferTimeSpan.h"
#include "net/records/vip_offers/OfferTriggersData.h"
#include "net/records/vip_offers/OfferType.h"
#include "net/records/vip_offers/RefillLuckyCharmTO.h"
#include "net/records/vip_offers/VipConfig.h"
#include "net/records/vip_offers/VipData.h"
#include "net/records/vip_offers/VipPermanentRewardBundle.h"
#include "net/records/vip_offers/VipRecurrentRewardBundle.h"
#include "net/records/vip_offers/VipTierConfig.h"

namespace Corvane::Network::Records {

// Covers the records of this folder that hang below OfferCollection and VipConfig, plus the
// player's offer and VIP state.
void AddVipOffersServerRecordRows(Wire::FormatterTable& table) {
    // One row serves potions, dynamic and static boosters, trinkets, minerals and mineral
    // fragments, since those members share this exact array type.
    table.Add<Wire::Array<std::shared_ptr<::POCO::Offer::OfferRewardQuantityConfig>>>();
    table.Add<Wire::Array<std::shared_ptr<::POCO::Offer::OfferItemRewardConfig>>>();
    table.Add<Wire::Array<std::shared_ptr<::POCO::Offer::OfferFragmentRewardConfig>>>();
    table.Add<Wire::Array<std::shared_ptr<::POCO::Offer::OfferConfig>>>();
    table.Add<Wire::Array<std::shared_ptr<::POCO::VIP::VipTierConfig>>>();
    // This one is a Wire::List, matching OfferData::OffersBoughtData; an Array row would name a
    // different type.
    table.Add<Wire::List<std::shared_ptr<::POCO::Offer::OfferBoughtData>>>();
    table.Add<::POCO::Offer::OfferType>();
    table.Add<::POCO::Offer::OfferAvailabilityType>();
    table.Add<::POCO::Offer::OfferTimeSpan>();
    table.Add<::POCO::Offer::OfferCurrencyRewardConfig>();
    table.Add<::POCO::Offer::OfferRewardQuantityConfig>();
    table.Add<::POCO::Offer::OfferItemRewardConfig>();
    table.Add<::POCO::Offer::OfferFragmentRewardConfig>();
    table.Add<::POCO::Offer::OfferLootRewardConfig>();
    table.Add<::POCO::Offer::OfferRewardConfig>();
    table.Add<::POCO::Offer::OfferConfig>();
    table.Add<::POCO::Offer::OfferTriggersData>();
    table.Add<::POCO::Offer::OfferBoughtData>();
    table.Add<::POCO::Offer::OfferData>();
    table.Add<::POCO::VIP::VipData>();
    table.Add<::POCO::Offer::OfferCollection>();
    table.Add<::POCO::VIP::VipRecurrentRewardBundle>();
    table.Add<::POCO::VIP::VipPermanentRewardBundle>();
    table.Add<::POCO::VIP::VipTierConfig>();
    table.Add<::POCO::VIP::VipConfig>();
}

// Overlaps the server set: OfferData, its triggers, its bought entries with their list, and
// VipData stand in both. LuckyCharmRefillMode and RefillLuckyCharmTO are added only here.
void AddVipOffersRequestRecordRows(Wire::FormatterTable& table) {
    table.Add<Wire::List<std::shared_ptr<::POCO::Offer::OfferBoughtData>>>();
    table.Add<::POCO::VIP::LuckyCharmRefillMode>();
    table.Add<::POCO::Offer::OfferTriggersData>();
    table.Add<::POCO::Offer::OfferData>();
    table.Add<::POCO::VIP::VipData>();
    table.Add<::POCO::Offer::OfferBoughtData>();
    table.Add<::TO::VIP::RefillLuckyCharmTO>();
}

}  // namespace Corvane::Network::Records
