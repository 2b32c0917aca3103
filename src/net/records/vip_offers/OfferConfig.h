/*
 * Describes an offer as a keyed wire record: what it is, when it is on sale, what it grants and
 * how it is shown. WireKeys ties each member to a fixed key from 0 to 14, and those numbers, not
 * the declaration order, place a value in the record. AvailabilityType tells a reader which sale
 * rule applies, while the time span and the rewards hang off pointers that start null.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/Record.h"
#include "net/records/vip_offers/OfferAvailabilityType.h"
#include "net/records/vip_offers/OfferRewardConfig.h"
#include "net/records/vip_offers/OfferTimeSpan.h"
#include "net/records/vip_offers/OfferType.h"

namespace POCO::Offer {

// One special offer. Key 2 is reserved: always nil when written, skipped whatever it holds.
struct OfferConfig {
    std::int32_t Id = 0;
    // The type is written in full because the member has the same name and hides it inside the
    // struct; {} makes it SinglePlayer (0).
    POCO::Offer::OfferType OfferType{};
    Wire::Reserved Reserved2;
    // {} gives AbsoluteTimeSpan (0), so a default record names the fixed-window rule while its
    // window pointer is still null.
    OfferAvailabilityType AvailabilityType{};
    std::shared_ptr<OfferTimeSpan> AbsoluteTimeSpan;
    std::int32_t RelativeDurationInHours = 0;
    std::shared_ptr<OfferRewardConfig> Rewards;
    Wire::Text TitleNameKey;
    Wire::Text MenuItemTexturePath;
    Wire::Text MainTexturePath;
    Wire::Text LairIconTexturePath;
    Wire::Text BoosterModelPath;
    float DiscountPercentage = 0.0f;
    Wire::Text DroppedSpriteName;
    std::int32_t PlaythroughIndex = 0;

    static constexpr auto WireKeys = Wire::Keys<OfferConfig>(
        Wire::Key<0>(&OfferConfig::Id, "Id"),
        Wire::Key<1>(&OfferConfig::OfferType, "OfferType"),
        Wire::Key<2>(&OfferConfig::Reserved2, "Reserved2"),
        Wire::Key<3>(&OfferConfig::AvailabilityType, "AvailabilityType"),
        Wire::Key<4>(&OfferConfig::AbsoluteTimeSpan, "AbsoluteTimeSpan"),
        Wire::Key<5>(&OfferConfig::RelativeDurationInHours, "RelativeDurationInHours"),
        Wire::Key<6>(&OfferConfig::Rewards, "Rewards"),
        Wire::Key<7>(&OfferConfig::TitleNameKey, "TitleNameKey"),
        Wire::Key<8>(&OfferConfig::MenuItemTexturePath, "MenuItemTexturePath"),
        Wire::Key<9>(&OfferConfig::MainTexturePath, "MainTexturePath"),
        Wire::Key<10>(&OfferConfig::LairIconTexturePath, "LairIconTexturePath"),
        Wire::Key<11>(&OfferConfig::BoosterModelPath, "BoosterModelPath"),
        Wire::Key<12>(&OfferConfig::DiscountPercentage, "DiscountPercentage"),
        Wire::Key<13>(&OfferConfig::DroppedSpriteName, "DroppedSpriteName"),
        Wire::Key<14>(&OfferConfig::PlaythroughIndex, "PlaythroughIndex"));
};

using OfferConfigFormatter = Wire::Formatter<OfferConfig>;

}  // namespace POCO::Offer
